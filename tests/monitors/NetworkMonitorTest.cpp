/*
 * Checks that NetworkMonitor shows offline only after the path has been unusable for a whole
 * delay, and that it counts a reconnection only when it leaves a shown offline state. Path updates
 * come from a fake source and time from a clock the tests move by hand, so both sides of the delay
 * can be hit exactly. The remaining tests cover a monitor that was never started, destruction in
 * the middle of a delay, and the mapping from Qt's reachability values to usable or not.
 */
#include "monitors/NetworkMonitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/MonotonicClock.h"
#include "platform/fake/FakeNetworkPathSource.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/linux/QtNetworkPathSource.h"

using kibblet::NetworkMonitor;
using namespace kibblet::platform;

namespace {
// The order of the members matters: the scheduler is built on the clock and the monitor on
// scheduler and path, and destruction runs the other way round. The monitor gets a delay of 10 and
// starts watching at once.
struct NetworkFixture {
  ManualClock clock{0};
  VirtualScheduler scheduler{clock};
  FakeNetworkPathSource path;
  NetworkMonitor monitor{scheduler, path, 10, true};
};
}  // namespace

// A usable path drops a running delay. In the case of the forgotten loss, the loss at 0 is dropped
// at 8 and the one at 9 starts a new delay, so 18.99 still shows online and 19 shows offline.
TEST(NetworkMonitor, DebouncesLossAndCountsEachReturn) {
  // Path updates at given times (usable or not); what the monitor shows at given times.
  struct Step {
    double at;
    std::optional<bool> send;  // none: only look
    bool offline;
    int64_t reconnected;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"a drop shorter than the delay goes unnoticed",
       {{0, false, false, 0}, {9, true, false, 0}, {30, std::nullopt, false, 0}}},
      {"offline after the delay, back once",
       {{0, false, false, 0},
        {9.99, std::nullopt, false, 0},
        {10, std::nullopt, true, 0},
        {20, true, false, 1},
        {21, true, false, 1}}},
      {"further losses neither restart nor extend the delay",
       {{0, false, false, 0}, {5, false, false, 0}, {10, std::nullopt, true, 0}}},
      {"losses while offline change nothing",
       {{0, false, false, 0}, {10, false, true, 0}, {50, false, true, 0}, {51, true, false, 1}}},
      {"a first usable path counts nothing", {{0, true, false, 0}, {1, true, false, 0}}},
      {"a forgotten loss starts afresh",
       {{0, false, false, 0},
        {8, true, false, 0},
        {9, false, false, 0},
        {18.99, std::nullopt, false, 0},
        {19, std::nullopt, true, 0}}},
      {"two spells count twice",
       {{0, false, false, 0},
        {10, true, false, 1},
        {11, false, false, 1},
        {21, std::nullopt, true, 1},
        {22, true, false, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkFixture f;
    for (const auto& s : c.steps) {
      // Steps hold absolute times, so they must not decrease within a case. Time moves before the
      // path update is sent, so a delay that ends at that moment runs out first: a loss at 0 and a
      // return at 10 count as one reconnection.
      f.scheduler.advance(s.at - f.clock.now());
      if (s.send) f.path.send(*s.send);
      f.scheduler.drain();
      EXPECT_EQ(f.monitor.isOffline(), s.offline) << "at " << s.at;
      EXPECT_EQ(f.monitor.reconnectedCount(), s.reconnected) << "at " << s.at;
    }
  }
}

TEST(NetworkMonitor, NotStartedNeverWatches) {
  ManualClock clock{0};
  VirtualScheduler scheduler{clock};
  FakeNetworkPathSource path;
  NetworkMonitor monitor(scheduler, path, 10, false);
  EXPECT_FALSE(path.isWatched());
  path.send(false);
  scheduler.advance(60);
  EXPECT_FALSE(monitor.isOffline());
  EXPECT_EQ(monitor.reconnectedCount(), 0);
}

TEST(NetworkMonitor, DestroyingStopsTheWatchAndTheDelay) {
  ManualClock clock{0};
  VirtualScheduler scheduler{clock};
  FakeNetworkPathSource path;
  auto monitor = std::make_unique<NetworkMonitor>(scheduler, path, 10, true);
  EXPECT_EQ(path.watches, 1);
  // Starts the delay, so the monitor is destroyed while a sleep is still pending.
  path.send(false);
  monitor.reset();
  EXPECT_FALSE(path.isWatched());
  scheduler.advance(60);  // the delay of a monitor that is gone runs nothing
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
}

TEST(QtNetworkPathSource, UsableBeyondTheLocalLink) {
  using R = QNetworkInformation::Reachability;
  EXPECT_FALSE(QtNetworkPathSource::isUsable(R::Disconnected));
  EXPECT_FALSE(QtNetworkPathSource::isUsable(R::Local));
  EXPECT_TRUE(QtNetworkPathSource::isUsable(R::Site));
  EXPECT_TRUE(QtNetworkPathSource::isUsable(R::Online));
  // A system that cannot tell its reachability counts as usable, so it is not shown as offline.
  EXPECT_TRUE(QtNetworkPathSource::isUsable(R::Unknown));
}
