/*
 * Drives SystemMonitor with fake sources and a clock moved by hand. Power, screen lock and reduced
 * motion report their changes to the monitor, while heat, memory, disk space and display sleep are
 * read by loops that run as the scheduler advances. The threshold rules are static functions,
 * checked on tables of values just above and below each limit. The other tests set up the sources,
 * call start(), and then follow flags and counts through later changes. What the first reading
 * should see has to be in place before start().
 */
#include "monitors/SystemMonitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/MonotonicClock.h"
#include "platform/fake/FakeSystemSources.h"
#include "platform/fake/VirtualScheduler.h"

using kibblet::SystemMonitor;
using namespace kibblet::platform;

namespace {

// The monitor is the last member, so it is destroyed first, while the scheduler and the sources it
// uses still exist.
struct SystemFixture {
  ManualClock clock;
  VirtualScheduler scheduler{clock};
  FakePowerSource power;
  FakeThermalSource thermal;
  FakeMemorySource memory;
  FakeDiskSpaceSource disk;
  FakeScreenLockSource lock;
  FakeDisplaySleepSource display;
  FakeReduceMotionSource motion;
  std::unique_ptr<SystemMonitor> monitor;

  // Building the monitor here rather than with the fixture leaves a test time to fill the sources.
  // The returned reference is good until the monitor is reset or start() is called again.
  SystemMonitor& start() {
    monitor = std::make_unique<SystemMonitor>(
        scheduler, SystemMonitor::Sources{power, thermal, memory, disk, lock, display, motion});
    return *monitor;
  }
};

// Temperatures are in thousandths of a degree, so 90'000 is 90 degrees.
ThermalZone zone(int64_t milli, std::vector<TripPoint> trips) {
  return ThermalZone{"zone", milli, std::move(trips)};
}

// A battery in use, with its raw amounts set freely: the maximum need not be 100, and either
// amount may be absent.
PowerSourceInfo rawBattery(std::optional<int64_t> current, std::optional<int64_t> max) {
  PowerSourceInfo b = FakePowerSource::battery(0, true, false);
  b.currentCapacity = current;
  b.maxCapacity = max;
  return b;
}

}  // namespace

// Two neighbouring readings are compared. Going from battery to external power counts as plugging
// in. A full charge counts when the battery newly reports charged, or when charging stops at 80 or
// more while on power: 79 charging, then 80 not charging, counts once with 80 percent, but a stop
// at 79 counts nothing. Only the moment of the stop matters, so a later rise to 85 adds nothing.
TEST(SystemMonitorBattery, EdgesBetweenReadings) {
  struct Reading {
    int percent;
    // When onBattery is false the machine is on external power, even if it is not charging.
    bool onBattery, charging, charged;
  };
  struct Case {
    const char* name;
    std::vector<Reading> readings;
    int64_t pluggedIn, fullyCharged;
    // Stays at its initial 100 until a full charge is counted, and then holds the percentage of
    // that moment.
    int chargedPercent;
  } cases[] = {
      {"plugging in while charging",
       {{50, true, false, false}, {60, false, true, false}},
       1,
       0,
       100},
      {"charge stops at 80", {{79, false, true, false}, {80, false, false, false}}, 0, 1, 80},
      {"charge stops at 79 without the charged report",
       {{75, false, true, false}, {79, false, false, false}},
       0,
       0,
       100},
      {"stopped below 80 then rising without charging",
       {{75, false, true, false}, {75, false, false, false}, {85, false, false, false}},
       0,
       0,
       100},
      {"reported charged below 80", {{60, false, true, false}, {60, false, false, true}}, 0, 1, 60},
      {"the first reading counts nothing", {{100, false, false, true}}, 0, 0, 100},
      {"the first reading on power after none", {{40, false, true, false}}, 0, 0, 100},
      {"unplugging while charging",
       {{90, false, true, false}, {90, true, false, false}},
       0,
       0,
       100},
      // The charged report must not count again on every later reading on power.
      {"repeated charged readings count once",
       {{70, false, true, false},
        {100, false, false, true},
        {100, false, false, true},
        {100, false, false, true}},
       0,
       1,
       100},
      {"each plug-in counts",
       {{50, true, false, false},
        {50, false, false, false},
        {50, true, false, false},
        {50, false, true, false}},
       2,
       0,
       100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SystemFixture f;
    f.power.list =
        std::vector{FakePowerSource::battery(c.readings[0].percent, c.readings[0].onBattery,
                                             c.readings[0].charging, c.readings[0].charged)};
    auto& m = f.start();  // reads the first one
    // Reading 0 was the baseline taken by start(), so a case with a single reading sends no change
    // at all.
    for (size_t i = 1; i < c.readings.size(); ++i) {
      const auto& r = c.readings[i];
      f.power.change(
          std::vector{FakePowerSource::battery(r.percent, r.onBattery, r.charging, r.charged)});
    }
    EXPECT_EQ(m.pluggedInCount(), c.pluggedIn);
    EXPECT_EQ(m.fullyChargedCount(), c.fullyCharged);
    EXPECT_EQ(m.chargedPercent(), c.chargedPercent);
  }
}

// Low means below 20 percent while on battery: 19 is low, 20 is not, and 5 on external power is
// not. The percentage is cut off, not rounded: 999 of 5000 is 19.98, which becomes 19 and is low.
// A missing amount, a maximum of 0 or no reading at all gives false.
TEST(SystemMonitorBattery, LowBatteryAndPercent) {
  struct Case {
    std::optional<std::vector<PowerSourceInfo>> sources;
    bool low;
  } cases[] = {
      {std::vector{FakePowerSource::battery(19, true, false)}, true},
      {std::vector{FakePowerSource::battery(20, true, false)}, false},
      {std::vector{FakePowerSource::battery(5, false, true)}, false},
      {std::vector{rawBattery(999, 5000)}, true},    // 19 %
      {std::vector{rawBattery(1000, 5000)}, false},  // 20 %
      {std::vector{rawBattery(100, 0)}, false},      // no usable capacity
      {std::vector{rawBattery(std::nullopt, 100)}, false},
      {std::nullopt, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    SystemFixture f;
    f.power.list = cases[i].sources;
    EXPECT_EQ(f.start().isLowBattery(), cases[i].low);
  }
}

TEST(SystemMonitorBattery, ReadingTakesTheFirstUsableInternalBattery) {
  PowerSourceInfo mouse = FakePowerSource::battery(3, true, false);
  mouse.isInternalBattery = false;
  PowerSourceInfo broken = rawBattery(50, 0);
  // 99.98 percent, which is cut off to 99.
  PowerSourceInfo main = rawBattery(4999, 5000);
  main.isCharging = true;
  PowerSourceInfo second = FakePowerSource::battery(10, true, false);
  // The order of the list decides. The mouse is passed over because it is not an internal battery
  // and the next one because its maximum is 0; then the third is taken, and the last is ignored
  // although it is lower.
  const auto r = SystemMonitor::readBattery(std::vector{mouse, broken, main, second});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->percent, 99);
  EXPECT_TRUE(r->isCharging);
  EXPECT_FALSE(r->isCharged);
  EXPECT_FALSE(SystemMonitor::readBattery(std::vector{mouse}));
  EXPECT_FALSE(SystemMonitor::readBattery(std::nullopt));
}

TEST(SystemMonitorBattery, MissingReadingKeepsTheEdgeState) {
  SystemFixture f;
  f.power.list = std::vector{FakePowerSource::battery(10, true, false)};
  auto& m = f.start();
  EXPECT_TRUE(m.isLowBattery());
  // The low flag goes off because there is nothing to judge by, but the last real reading is kept
  // for comparison.
  f.power.change(std::nullopt);  // the battery vanished for a moment
  EXPECT_FALSE(m.isLowBattery());
  f.power.change(std::vector{FakePowerSource::battery(10, false, true)});
  EXPECT_EQ(m.pluggedInCount(), 1);  // still compared with the reading before the gap
}

TEST(SystemMonitorBattery, ChargedPercentIsWrittenBeforeTheCount) {
  SystemFixture f;
  f.power.list = std::vector{FakePowerSource::battery(85, false, true)};
  auto& m = f.start();
  int seen = -1;
  // The second function runs at the moment the count changes. Going from 85 charging to 86 not
  // charging is a full charge; if the count were written first, the observer would still see the
  // old 100.
  track([&] { (void)m.fullyChargedCount(); }, [&] { seen = m.chargedPercent(); });
  f.power.change(std::vector{FakePowerSource::battery(86, false, false)});
  EXPECT_EQ(seen, 86);
}

TEST(SystemMonitorBattery, PollsOnlyASourceThatCannotNotify) {
  for (bool canWatch : {true, false}) {
    SCOPED_TRACE(canWatch);
    SystemFixture f;
    f.power.canWatch = canWatch;
    f.power.list = std::vector{FakePowerSource::battery(50, true, false)};
    auto& m = f.start();
    EXPECT_EQ(f.power.reads, 1);
    // Assigned directly instead of through change(), so nobody is told and only a poll can find
    // the new state.
    f.power.list = std::vector{FakePowerSource::battery(50, false, true)};
    // Stops just short of the interval and then completes it, to show that the poll comes neither
    // early nor late.
    f.scheduler.advance(SystemMonitor::kPowerPollInterval - 0.01);
    EXPECT_EQ(m.pluggedInCount(), 0);
    f.scheduler.advance(0.01);
    EXPECT_EQ(m.pluggedInCount(), canWatch ? 0 : 1);
    EXPECT_EQ(f.power.reads, canWatch ? 1 : 2);
  }
}

// The limit is a tenth of the total, but at most 15 GB, and the space must be strictly below it.
// For 500 GB a tenth would be 50 GB, so the cap applies; for 100 GB the limit is 10 GB, and
// exactly 10 GB free is still enough. A total of 0 or less gives false.
TEST(SystemMonitorDisk, Rule) {
  struct Case {
    int64_t available, total;
    bool nearlyFull;
  } cases[] = {
      {14'999'999'999, 500'000'000'000, true},  // capped at 15 GB
      {15'000'000'000, 500'000'000'000, false},
      {10'000'000'000, 100'000'000'000, false},  // 10 %, strictly less needed
      {9'999'999'999, 100'000'000'000, true},
      {0, 0, false},
      {0, -1, false},
      {9, 100, true},  // 10 of 100
      {10, 100, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SystemMonitor::isDiskNearlyFull(c.available, c.total), c.nearlyFull)
        << c.available << " of " << c.total;
}

TEST(SystemMonitorDisk, ChecksAtOnceThenEveryTenMinutesAndKeepsTheValueOnFailure) {
  SystemFixture f;
  f.disk.space = DiskSpace{1, 100};
  auto& m = f.start();
  EXPECT_EQ(f.disk.reads, 0);  // the loop's first turn is still to come
  // Advancing by 0 runs what is due now without moving the clock.
  f.scheduler.advance(0);
  EXPECT_EQ(f.disk.reads, 1);
  EXPECT_TRUE(m.isDiskNearlyFull());

  f.disk.space = std::nullopt;
  // The failed read still takes its turn: the flag keeps its value and the loop goes on, so the
  // next turn comes one interval later.
  f.scheduler.advance(SystemMonitor::kDiskInterval);
  EXPECT_EQ(f.disk.reads, 2);
  EXPECT_TRUE(m.isDiskNearlyFull());

  f.disk.space = DiskSpace{50, 100};
  f.scheduler.advance(SystemMonitor::kDiskInterval - 1);
  EXPECT_TRUE(m.isDiskNearlyFull());
  f.scheduler.advance(1);
  EXPECT_FALSE(m.isDiskNearlyFull());
}

// The limit of a zone is its lowest passive or hot trip; with neither, it is 10 degrees below the
// critical one, so 105 gives 95. Active trips, which drive fans, and trips set to 0 are ignored.
// One hot zone is enough. Once hot, the limit is 5 degrees lower: with a trip at 90 the state
// holds at 85 and ends at 84.999. Without any zone the result is false, even if it was hot before.
TEST(SystemMonitorThermal, HotAtTheThrottlingTripWithHysteresis) {
  const TripPoint passive{TripKind::passive, 90'000}, hot{TripKind::hot, 95'000};
  const TripPoint critical{TripKind::critical, 105'000}, active{TripKind::active, 50'000};
  const TripPoint off{TripKind::passive, 0};
  struct Case {
    const char* name;
    std::vector<ThermalZone> zones;
    bool wasHot, hot;
  } cases[] = {
      {"below passive", {zone(89'999, {passive, critical})}, false, false},
      {"at passive", {zone(90'000, {passive, critical})}, false, true},
      {"lowest of passive and hot", {zone(90'000, {hot, passive})}, false, true},
      {"hot trip alone", {zone(94'999, {hot, critical})}, false, false},
      {"fans are not heat", {zone(80'000, {active, critical})}, false, false},
      {"critical only, 10 below", {zone(95'000, {critical})}, false, true},
      {"critical only, just under", {zone(94'999, {critical})}, false, false},
      {"a switched-off trip is ignored", {zone(95'000, {off})}, false, false},
      {"no trips", {zone(120'000, {})}, false, false},
      {"any zone", {zone(40'000, {passive}), zone(91'000, {passive})}, false, true},
      {"stays hot 5 below", {zone(85'000, {passive})}, true, true},
      {"cools below that", {zone(84'999, {passive})}, true, false},
      {"no zones", {}, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SystemMonitor::isRunningHot(c.zones, c.wasHot), c.hot) << c.name;
}

TEST(SystemMonitorThermal, ReadAtCreationThenPolled) {
  SystemFixture f;
  f.thermal.list = std::vector{zone(95'000, {{TripKind::passive, 90'000}})};
  auto& m = f.start();
  // True without advancing the scheduler: heat is read during construction, unlike disk space and
  // memory.
  EXPECT_TRUE(m.isRunningHot());
  // 86 degrees is under the trip at 90 but above the 85 at which the state ends.
  f.thermal.list = std::vector{zone(86'000, {{TripKind::passive, 90'000}})};
  f.scheduler.advance(SystemMonitor::kThermalInterval);
  EXPECT_TRUE(m.isRunningHot());  // within the hysteresis
  f.thermal.list = std::nullopt;  // unreadable: keeps the state
  f.scheduler.advance(SystemMonitor::kThermalInterval);
  EXPECT_TRUE(m.isRunningHot());
  f.thermal.list = std::vector{zone(60'000, {{TripKind::passive, 90'000}})};
  f.scheduler.advance(SystemMonitor::kThermalInterval - 0.5);
  EXPECT_TRUE(m.isRunningHot());
  f.scheduler.advance(0.5);
  EXPECT_FALSE(m.isRunningHot());
}

// Pressure makes memory tight when some reaches 10 or full reaches 5, and it stays tight while
// some is at least 5 or full at least 2.5. Without pressure figures the share of available memory
// decides: below 10 percent is tight, and it ends at 15 percent, so 1'499 of 10'000 keeps the
// state and 1'500 ends it. When neither kind of figure can be used, the cases expect the earlier
// state.
TEST(SystemMonitorMemory, TightRule) {
  auto psi = [](double some, double full) {
    MemoryReading r;
    r.someAvg10 = some;
    r.fullAvg10 = full;
    // 1 of 100 available would be tight by itself, so the cases expecting false would fail if the
    // amounts were used.
    r.availableKiB = 1;  // pressure figures win over the amounts
    r.totalKiB = 100;
    return r;
  };
  auto amounts = [](int64_t available, int64_t total) {
    MemoryReading r;
    r.availableKiB = available;
    r.totalKiB = total;
    return r;
  };
  struct Case {
    MemoryReading reading;
    bool wasTight, tight;
  } cases[] = {
      {psi(9.99, 4.99), false, false},
      {psi(10, 0), false, true},
      {psi(0, 5), false, true},
      {psi(5, 0), true, true},
      {psi(4.99, 2.49), true, false},
      {psi(0, 2.5), true, true},
      {amounts(999, 10'000), false, true},
      {amounts(1'000, 10'000), false, false},
      {amounts(1'499, 10'000), true, true},
      {amounts(1'500, 10'000), true, false},
      {amounts(0, 0), true, true},
      {MemoryReading{}, false, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(SystemMonitor::isMemoryTight(cases[i].reading, cases[i].wasTight), cases[i].tight)
        << "case " << i;
}

TEST(SystemMonitorMemory, StartsFalseAndFollowsPolls) {
  SystemFixture f;
  MemoryReading tight;
  // One figure over its limit is enough.
  tight.someAvg10 = 30;
  f.memory.reading = tight;
  auto& m = f.start();
  // The source already reports pressure, but memory is first read when the loop gets its first
  // turn.
  EXPECT_FALSE(m.isMemoryTight());
  f.scheduler.advance(0);
  EXPECT_TRUE(m.isMemoryTight());
  MemoryReading normal;
  normal.someAvg10 = 0;
  normal.fullAvg10 = 0;
  f.memory.reading = normal;
  f.scheduler.advance(SystemMonitor::kMemoryInterval);
  EXPECT_FALSE(m.isMemoryTight());
}

TEST(SystemMonitorSession, LockDisplayAndReduceMotion) {
  SystemFixture f;
  f.motion.value = true;
  f.display.asleep = true;
  auto& m = f.start();
  EXPECT_TRUE(m.reducesMotion());  // read at creation
  EXPECT_FALSE(m.isScreenLocked());
  EXPECT_FALSE(m.isDisplayAsleep());  // until the first poll
  f.scheduler.advance(0);
  EXPECT_TRUE(m.isDisplayAsleep());

  // Lock changes are pushed to the monitor and show at once, with no turn of the scheduler in
  // between.
  f.lock.send(true);
  EXPECT_TRUE(m.isScreenLocked());
  f.lock.send(false);
  EXPECT_FALSE(m.isScreenLocked());

  f.display.asleep = std::nullopt;  // cannot ask: keeps the state
  f.scheduler.advance(SystemMonitor::kDisplayInterval);
  EXPECT_TRUE(m.isDisplayAsleep());
  f.display.asleep = false;
  f.scheduler.advance(SystemMonitor::kDisplayInterval);
  EXPECT_FALSE(m.isDisplayAsleep());

  f.motion.set(false);
  EXPECT_FALSE(m.reducesMotion());
}

TEST(SystemMonitorSession, DestroyingStopsEveryInput) {
  SystemFixture f;
  f.start();
  // Gives the loops their first turn, so that they are asleep and waiting when the monitor is
  // destroyed.
  f.scheduler.advance(0);
  // Shows that a callback was installed, without which its absence after the reset would prove
  // nothing.
  EXPECT_TRUE(f.lock.changed);
  f.monitor.reset();
  EXPECT_FALSE(f.lock.changed);
  EXPECT_FALSE(f.motion.changed);
  EXPECT_FALSE(f.power.changed);
  f.scheduler.advance(10'000);  // no loop polls a monitor that is gone
  // A loop that had survived would have gone back to sleep after its turn and would be counted
  // here.
  EXPECT_EQ(f.scheduler.pendingSleeps(), 0u);
}
