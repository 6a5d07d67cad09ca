// The focus-session countdown on virtual time.
#include <gtest/gtest.h>

#include <limits>

#include "monitors/FocusTimer.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/monitors/Changes.h"

using namespace kibblet;
using kibblet::testing::Changes;

namespace {

using EndDate = std::optional<QDateTime>;

struct FocusTimerTest : ::testing::Test {
  const QDateTime nine{QDate(2024, 3, 4), QTime(9, 0), QTimeZone::utc()};
  platform::ManualClock monotonic{500.0};
  platform::VirtualScheduler scheduler{monotonic};
  platform::FixedWallClock wall{nine, QTimeZone::utc()};
  FocusTimer timer{scheduler, wall};
  Changes<EndDate> ends{[this] { return timer.endDate(); }};
  Changes<int64_t> completions{[this] { return timer.completedCount(); }};

  // Moves both clocks, as time passing does.
  void pass(double seconds) {
    wall.advance(seconds);
    scheduler.advance(seconds);
  }
};

}  // namespace

TEST_F(FocusTimerTest, ASessionThatRunsOutCountsOnceAndEndsIdle) {
  using State = std::pair<int64_t, bool>;  // count, session running
  Changes<State> state{[this] {
    return State{timer.completedCount(), timer.endDate().has_value()};
  }};
  EXPECT_EQ(timer.endDate(), std::nullopt);
  EXPECT_EQ(timer.completedCount(), 0);

  ASSERT_TRUE(timer.start(25));
  EXPECT_EQ(timer.endDate(), nine.addSecs(25 * 60));
  pass(25 * 60 - 0.001);
  EXPECT_EQ(timer.completedCount(), 0);
  EXPECT_TRUE(timer.endDate().has_value());

  pass(0.001);
  EXPECT_EQ(timer.completedCount(), 1);
  EXPECT_EQ(timer.endDate(), std::nullopt);
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
  EXPECT_EQ(ends.seen(), (std::vector<EndDate>{nine.addSecs(1500), std::nullopt}));
  // endDate is cleared before the count rises, so a completion observer sees an idle timer.
  EXPECT_EQ(state.seen(), (std::vector<State>{{0, true}, {0, false}, {1, false}}));
  EXPECT_EQ(completions.seen(), std::vector<int64_t>{1});

  pass(3 * 3600);
  EXPECT_EQ(timer.completedCount(), 1);

  // A second session counts again.
  ASSERT_TRUE(timer.start(50));
  pass(50 * 60);
  EXPECT_EQ(completions.seen(), (std::vector<int64_t>{1, 2}));
}

TEST_F(FocusTimerTest, StoppingEndsTheSessionWithoutCounting) {
  timer.stop();  // nothing runs: nothing changes, nobody wakes
  EXPECT_EQ(ends.count(), 0u);
  EXPECT_EQ(scheduler.pendingPosts(), 0u);

  timer.start(50);
  pass(600);
  timer.stop();
  EXPECT_EQ(timer.endDate(), std::nullopt);
  pass(50 * 60);
  EXPECT_EQ(timer.completedCount(), 0);
  EXPECT_EQ(completions.count(), 0u);
  EXPECT_EQ(ends.seen(), (std::vector<EndDate>{nine.addSecs(3000), std::nullopt}));

  timer.stop();
  EXPECT_EQ(ends.count(), 2u);
}

TEST_F(FocusTimerTest, ARestartReplacesTheSessionThroughNoneAndOnlyItCounts) {
  timer.start(50);
  pass(60);
  timer.start(25);
  const QDateTime restartEnd = nine.addSecs(60 + 25 * 60);
  EXPECT_EQ(ends.seen(), (std::vector<EndDate>{nine.addSecs(3000), std::nullopt, restartEnd}));
  EXPECT_EQ(scheduler.pendingSleeps(), 1u);

  pass(25 * 60 - 1);
  EXPECT_EQ(timer.completedCount(), 0);
  pass(1);
  EXPECT_EQ(timer.completedCount(), 1);
  // The replaced 50-minute session's end passes without a count.
  pass(3600);
  EXPECT_EQ(completions.seen(), std::vector<int64_t>{1});

  // Restarting with the same length still restarts the countdown from now.
  timer.start(25);
  pass(600);
  timer.start(25);
  pass(25 * 60 - 1);
  EXPECT_EQ(timer.completedCount(), 1);
  pass(1);
  EXPECT_EQ(timer.completedCount(), 2);
}

TEST_F(FocusTimerTest, AStopAfterTheSleepRanOutButBeforeTheTaskRanDoesNotCount) {
  timer.start(25);
  monotonic.advance(25 * 60 + 5);  // the deadline has passed; the task has not run yet
  timer.stop();
  scheduler.advance(60);
  EXPECT_EQ(timer.completedCount(), 0);
  EXPECT_EQ(timer.endDate(), std::nullopt);
}

TEST_F(FocusTimerTest, TheCountdownAloneDecidesTheEnd) {
  timer.start(25);
  // The wall clock jumps back an hour (a time-zone or clock change): neither the published end nor
  // the finish moves.
  wall.advance(-3600);
  scheduler.advance(25 * 60 - 1);
  EXPECT_EQ(timer.endDate(), nine.addSecs(1500));
  EXPECT_EQ(timer.completedCount(), 0);
  scheduler.advance(1);
  EXPECT_EQ(timer.completedCount(), 1);

  // A suspend that sleeps past the end finishes the session at the next turn after wake.
  timer.start(25);
  scheduler.advance(8 * 3600);
  EXPECT_EQ(timer.completedCount(), 2);
}

TEST_F(FocusTimerTest, SessionLengthsFromOneToOneHundredEightyMinutes) {
  struct Case {
    int64_t minutes;
    bool accepted;
  } const cases[] = {
      {1, true},
      {25, true},
      {180, true},
      {0, false},
      {-25, false},
      {181, false},
      {std::numeric_limits<int64_t>::max(), false},
      {std::numeric_limits<int64_t>::min(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minutes);
    platform::ManualClock clock{0};
    platform::VirtualScheduler tasks{clock};
    platform::FixedWallClock date{nine, QTimeZone::utc()};
    FocusTimer t{tasks, date};
    t.start(10);  // a running session, which a refused length leaves alone
    tasks.advance(60);
    Changes<EndDate> changes{[&] { return t.endDate(); }};

    EXPECT_EQ(t.start(c.minutes), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(changes.count(), 0u);
      EXPECT_EQ(t.endDate(), nine.addSecs(600));
      tasks.advance(540);
      EXPECT_EQ(t.completedCount(), 1);
      continue;
    }
    const int64_t seconds = c.minutes * 60;
    EXPECT_EQ(t.endDate(), nine.addSecs(seconds));
    tasks.advance(double(seconds) - 0.5);
    EXPECT_EQ(t.completedCount(), 0);
    tasks.advance(0.5);
    EXPECT_EQ(t.completedCount(), 1);
  }
}
