// Typing, Caps Lock, away, late night and the break and water nudges, on fake input and virtual
// time.
#include <gtest/gtest.h>

#include "monitors/ActivityMonitor.h"
#include "platform/fake/FakeActivitySource.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/monitors/Changes.h"
#include "tests/monitors/FollowingWallClock.h"

using namespace kibblet;
using kibblet::testing::Changes;
using kibblet::testing::FollowingWallClock;

namespace {

// Drives an ActivityMonitor over a fake input source, with a wall clock that follows the same
// virtual clock as the scheduler. Tests either call tick directly, to check one reading, or start
// the monitor and advance the scheduler, to check when polls happen and what they add up to. The
// break and water rules are also tested apart from the monitor, by feeding WorkStreak and
// WaterClock hand-made times and idle spans. A started monitor needs one advance by zero before
// its first poll has run.
const QTimeZone kBerlin("Europe/Berlin");

// The day lies in Berlin's winter time, one hour ahead of UTC, so 22:59:30 here is 21:59:30 UTC.
QDateTime berlin(int h, int m = 0, int s = 0) {
  return QDateTime(QDate(2026, 3, 10), QTime(h, m, s), kBerlin);
}

// The order of the members matters: the scheduler, input and wall clock are built on `clock`, and
// the monitor on those three, so each must be declared after what it refers to.
struct ActivityMonitorTest : ::testing::Test {
  platform::ManualClock clock{0};
  platform::VirtualScheduler scheduler{clock};
  platform::FakeActivitySource input{clock};
  FollowingWallClock wall{clock, berlin(9), kBerlin};
  ActivityMonitor monitor{input, wall, scheduler};

  void startAndPoll() {
    monitor.setIsRunning(true);
    scheduler.advance(0);
  }
};

// Goes through milliseconds so that fractions of a second survive: 0.5 becomes 500 ms after nine
// o'clock.
QDateTime at(double seconds) { return berlin(9).addMSecs(qint64(seconds * 1000)); }

}  // namespace

TEST_F(ActivityMonitorTest, TypingAndCapsLockFollowTheKeysOnlyWhileWatched) {
  struct Case {
    bool watches;
    double keyAge;
    bool caps;
    bool typing, capsOn;
  } const cases[] = {
      {true, 0.29, false, true, false}, {true, 0.3, false, false, false},
      {true, 0.0, true, true, true},    {true, 5.0, true, false, true},
      {false, 0.0, true, false, false}, {false, 0.29, false, false, false},
  };
  // One monitor goes through all the rows, so a state must also switch off again: Caps Lock is on
  // after the fourth row and has to read off in the fifth, where typing is no longer watched. The
  // limit for typing is exclusive: a key 0.29 s old counts, one 0.3 s old doesn't.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "watches " << c.watches << " age " << c.keyAge);
    monitor.setWatchesTyping(c.watches);
    input.capsLock = c.caps;
    input.pressKeyAgo(c.keyAge);
    monitor.tick();
    EXPECT_EQ(monitor.isTyping(), c.typing);
    EXPECT_EQ(monitor.isCapsLockOn(), c.capsOn);
  }
}

TEST_F(ActivityMonitorTest, CapsLockIsNotReadWhileTypingIsNotWatched) {
  monitor.setWatchesTyping(false);
  input.capsLock = true;
  monitor.tick();
  EXPECT_EQ(input.capsReads, 0);
  // tick returns the delay until the next poll, which is how the loop slows down while typing
  // isn't watched.
  EXPECT_EQ(monitor.tick(), ActivityMonitor::kSlowPoll);
  monitor.setWatchesTyping(true);
  EXPECT_EQ(monitor.tick(), ActivityMonitor::kFastPoll);
}

TEST_F(ActivityMonitorTest, AwayFromFiveIdleMinutesCheckedOncePerSecond) {
  // Each idle time gets a fresh monitor, because one that had just read the idle time would not
  // read it again within the same second. The limit is inclusive: 300.0 s is away, 299.9 s isn't.
  for (const auto& [idle, away] : {std::pair(299.9, false), std::pair(300.0, true)}) {
    platform::ManualClock clock{0};
    platform::VirtualScheduler scheduler{clock};
    platform::FakeActivitySource input{clock};
    FollowingWallClock wall{clock, berlin(9), kBerlin};
    ActivityMonitor monitor{input, wall, scheduler};
    input.setIdle(idle);
    monitor.tick();
    EXPECT_EQ(monitor.isAway(), away) << idle;
  }

  // The first poll reads the idle time at 0 s, so the change made next goes unseen at 0.1 s and is
  // found by 1.1 s.
  startAndPoll();
  EXPECT_FALSE(monitor.isAway());
  input.setIdle(300);
  scheduler.advance(0.1);  // the next poll, within the same second
  EXPECT_FALSE(monitor.isAway()) << "the idle time is re-read only once a second";
  scheduler.advance(1.0);  // past the next check
  EXPECT_TRUE(monitor.isAway());
  input.touch();
  scheduler.advance(1.2);
  EXPECT_FALSE(monitor.isAway());
  const int reads = input.idleReads;
  scheduler.advance(10);
  EXPECT_NEAR(input.idleReads - reads, 10, 1) << "100 polls, about 10 idle readings";
}

TEST_F(ActivityMonitorTest, LateNightByTheLocalHour) {
  struct Case {
    int hour;
    bool late;
  } const cases[] = {{22, false}, {23, true}, {0, true}, {4, true}, {5, false}, {12, false}};
  // Late night runs from 23:00 up to 5:00. At half a minute before the full hour, 22:59:30 is
  // still too early and 4:59:30 is still late.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    platform::ManualClock clock;
    platform::VirtualScheduler scheduler{clock};
    platform::FakeActivitySource input{clock};
    // 21:59:30 UTC is 22:59:30 in Berlin: the zone, not UTC, decides.
    FollowingWallClock wall{clock, berlin(c.hour, 59, 30), kBerlin};
    ActivityMonitor monitor{input, wall, scheduler};
    monitor.tick();
    EXPECT_EQ(monitor.isLateNight(), c.late);
  }
}

TEST_F(ActivityMonitorTest, OneKeyPressCallPerPollThatSawNewKeysAndNoneAtTheFirstPoll) {
  int calls = 0;
  monitor.setOnKeyPress([&] { ++calls; });
  // This key went down before the monitor started, so the first poll must take it as the starting
  // point and not report it.
  input.pressKeyAgo(0.05);
  startAndPoll();
  EXPECT_EQ(calls, 0) << "the first poll after a start";
  scheduler.advance(0.1);
  EXPECT_EQ(calls, 0) << "the same key-down, seen before";
  // The time is now 0.15 s, between the polls at 0.1 and 0.2. Two keys go down here and a third at
  // 0.17, and the poll at 0.2 reports them with one call.
  scheduler.advance(0.05);
  input.pressKey();
  input.pressKey();
  scheduler.advance(0.02);
  input.pressKey();
  scheduler.advance(0.05);  // past the poll at +0.2
  EXPECT_EQ(calls, 1) << "three keys between two polls";
  scheduler.advance(0.5);
  EXPECT_EQ(calls, 1);

  monitor.setWatchesTyping(false);
  scheduler.advance(0.1);  // the poll that sees watchesTyping off
  input.pressKey();
  scheduler.advance(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(monitor.isTyping());
  // Polls now come a second apart.
  const int reads = input.keyReads;
  // The key age is still read while typing isn't watched, once per slow poll, but no call follows.
  scheduler.advance(3);
  EXPECT_EQ(input.keyReads - reads, 3);
}

// The first nudge comes 5400 s into a streak and the next ones 1800 s apart, so 5400 is followed
// by 7200 and 7140 is too early. An idle time of 299 s keeps the streak, 300 s ends it. The
// reading at 7380 starts a new one, whose first nudge is due at 7380 + 5400 = 12780.
TEST(WorkStreakTest, BreakRule) {
  struct Step {
    double at, idle;
    bool nudge;
  } const steps[] = {
      {0, 0, false},    {5340, 10, false}, {5400, 10, true},   {5460, 0, false},
      {7140, 0, false}, {7200, 0, true},   {7260, 299, false}, {7320, 300, false},
      {7380, 0, false}, {12720, 0, false}, {12780, 0, true},
  };
  WorkStreak streak;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.at);
    EXPECT_EQ(streak.update(at(s.at), s.idle), s.nudge);
  }
  // The new streak counts from the first active reading, not from the idle one at 7320 that ended
  // the old.
  EXPECT_EQ(streak.start, at(7380));
}

TEST(WaterClockTest, WaterRule) {
  struct Step {
    double at, idle;
    bool nudge;
    double activeAfter;
  } const steps[] = {
      {0, 0, false, 0},                              // the first reading only records
      {400, 0, false, 0},                            // a gap over 300 s counts nothing
      {700, 0, false, 300},                          // a gap of exactly 300 s counts
      {760, 300, false, 300},                        // idle: nothing counted, the reading moves
      {820, 0, false, 360},   {820, 0, false, 360},  // no gap
  };
  WaterClock water;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.at);
    EXPECT_EQ(water.update(at(s.at), s.idle), s.nudge);
    EXPECT_DOUBLE_EQ(water.activeTime, s.activeAfter);
    // The reading moves even when nothing is counted. Otherwise the step at 820 would add 120 s,
    // counted from 700, instead of 60.
    EXPECT_EQ(water.lastReading, at(s.at));
  }
  // Set by hand to get near the limit without two hours of readings. The last reading was at 820,
  // so the one at 1020 adds 200 s.
  water.activeTime = 7100;
  EXPECT_TRUE(water.update(at(1020), 0)) << "7100 + 200 reaches 7200";
  EXPECT_EQ(water.activeTime, 0) << "the excess is dropped";
  EXPECT_FALSE(water.update(at(1080), 0));
  EXPECT_EQ(water.activeTime, 60);
}

TEST_F(ActivityMonitorTest, NudgesWhileWorkingWithTheStreakLengthWrittenFirst) {
  Changes<std::pair<int64_t, double>> walks{
      [this] { return std::pair(monitor.walkNudgeCount(), monitor.workedFor()); }};
  monitor.setWatchesTyping(false);
  startAndPoll();
  // The user keeps working: some input every 30 s for three hours.
  for (int i = 0; i < 360; ++i) {
    input.touch();
    scheduler.advance(30);
  }
  ASSERT_GE(walks.count(), 3u);
  // The counter's observer sees the new length together with the new count.
  std::vector<std::pair<int64_t, double>> rises;
  int64_t last = 0;
  // The observer may also fire when just the length has changed, so this keeps the first pair seen
  // for each new count.
  for (const auto& seen : walks.seen())
    if (seen.first != last) {
      rises.push_back(seen);
      last = seen.first;
    }
  ASSERT_EQ(rises.size(), 4u);
  const double expected[] = {5400, 7200, 9000, 10800};
  for (size_t i = 0; i < rises.size(); ++i) {
    EXPECT_EQ(rises[i].first, int64_t(i + 1));
    EXPECT_NEAR(rises[i].second, expected[i], 60);
  }
  // Two hours of counted activity between clock checks give one water nudge, three hours one.
  EXPECT_EQ(monitor.waterNudgeCount(), 1);
}

TEST_F(ActivityMonitorTest, StartingTwiceMakesOneLoopAndStopKeepsTheCounters) {
  startAndPoll();
  monitor.setIsRunning(true);
  scheduler.advance(0);
  EXPECT_EQ(scheduler.pendingSleeps(), 1u);
  const int reads = input.keyReads;
  // Polls at 0.1 to 1.0 s make ten reads; a second loop would double them. The extra 0.05 s keeps
  // the end of the span away from a poll.
  scheduler.advance(1.05);
  EXPECT_EQ(input.keyReads - reads, 10);

  input.pressKey();
  scheduler.advance(0.1);
  EXPECT_TRUE(monitor.isTyping());
  monitor.setIsRunning(false);
  EXPECT_FALSE(monitor.isTyping());
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
  const int stoppedReads = input.keyReads;
  scheduler.advance(5);
  EXPECT_EQ(input.keyReads, stoppedReads);
}

TEST_F(ActivityMonitorTest, AStopAsLongAsAnAwaySpellEndsTheWorkStreak) {
  struct Case {
    double stopped;
    bool kept;
  } const cases[] = {{299, true}, {300, false}, {3600, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stopped);
    platform::ManualClock clock;
    platform::VirtualScheduler scheduler{clock};
    platform::FakeActivitySource input{clock};
    FollowingWallClock wall{clock, berlin(9), kBerlin};
    ActivityMonitor monitor{input, wall, scheduler};
    monitor.setIsRunning(true);
    scheduler.advance(0);
    // An input every 60 s keeps the streak going up to the stop.
    for (int i = 0; i < 60; ++i) {  // an hour of work
      input.touch();
      scheduler.advance(60);
    }
    ASSERT_TRUE(monitor.streak().start.has_value());
    const QDateTime began = *monitor.streak().start;
    monitor.setIsRunning(false);  // the screen locks
    scheduler.advance(c.stopped);
    // The last input was 60 s before the stop, so after a stop of 299 s it would be 359 s old.
    // This touch leaves the length of the stop as what decides.
    input.touch();  // the user unlocks
    monitor.setIsRunning(true);
    scheduler.advance(0);
    ASSERT_TRUE(monitor.streak().start.has_value());
    // A streak that ended is replaced by one with a later start, so comparing the starts tells the
    // two outcomes apart.
    EXPECT_EQ(*monitor.streak().start == began, c.kept);
  }
}
