/*
 * Tests the monitor that keeps the dock's layout up to date. Notices from the fake screens and
 * dock lead to a delayed refresh, which reads the sources again and tells observers if the layout
 * differs. Virtual time makes the half-second delay exact, and the read counter of the screen
 * source shows when a refresh really ran.
 */
#include "stage/DockGeometryMonitor.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDockSource.h"
#include "platform/fake/FakeScreenSource.h"
#include "platform/fake/VirtualScheduler.h"

namespace kibblet {
namespace {

using layers::Rect;
using platform::ScreenFrames;

// The first has 80 points free at the bottom and the second 60 at the left. The 25 points at the
// top of both belong to no dock edge.
const ScreenFrames kDocked{{0, 0, 1440, 900}, {0, 80, 1440, 795}};
const ScreenFrames kLeftPanel{{0, 0, 1440, 900}, {60, 0, 1380, 875}};

class DockGeometryMonitorTest : public ::testing::Test {
 protected:
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  platform::FakeScreenSource screens;
  platform::FakeDockSource dock;
  DockPreferencesReader reader{dock};
  int notices = 0;

  DockGeometryMonitorTest() { screens.list = {kDocked}; }

  // Counts every change of the monitor's layout, re-arming after each.
  void follow(const DockGeometryMonitor& monitor) {
    // A tracked read reports one change and is then spent, so the callback starts the next one.
    // The monitor is held by reference and must outlive the changes being counted.
    platform::track([&] { (void)monitor.layout(); },
                    [this, &monitor] {
                      ++notices;
                      follow(monitor);
                    });
  }
};

TEST_F(DockGeometryMonitorTest, ComputesAtOnceAndWatches) {
  DockGeometryMonitor monitor(reader, screens, scheduler);
  ASSERT_TRUE(monitor.layout());
  EXPECT_EQ(monitor.layout()->dockRect, (Rect{0, 0, 1440, 80}))
      << "the work area's Dock spans its side";
  EXPECT_TRUE(screens.isWatched());
  EXPECT_TRUE(dock.isWatched());
  EXPECT_FALSE(monitor.hasPendingRefresh());
}

TEST_F(DockGeometryMonitorTest, ABurstOfNoticesGivesOneRefreshHalfASecondAfterTheLast) {
  DockGeometryMonitor monitor(reader, screens, scheduler);
  follow(monitor);
  const int readsBefore = screens.reads;

  // The notices come at 0, 0.3 and 0.6 s. Each restarts the half second, so there is still no read
  // at 1.09 s and exactly one at 1.1 s.
  screens.change({kLeftPanel});
  scheduler.advance(0.3);
  dock.fire();
  scheduler.advance(0.3);
  screens.fire();
  scheduler.advance(0.49);
  EXPECT_EQ(screens.reads, readsBefore) << "nothing yet: each notice put the refresh off";
  EXPECT_EQ(monitor.layout()->edge, DockEdge::bottom);

  scheduler.advance(0.01);
  EXPECT_EQ(screens.reads, readsBefore + 1);
  EXPECT_EQ(monitor.layout()->edge, DockEdge::left);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(monitor.hasPendingRefresh());
}

TEST_F(DockGeometryMonitorTest, OneNotificationPerRealChange) {
  DockGeometryMonitor monitor(reader, screens, scheduler);
  follow(monitor);

  // Called directly and then again through a notice: both paths must stay quiet when the result is
  // equal.
  monitor.refresh();
  dock.fire();
  scheduler.advance(1);
  EXPECT_EQ(notices, 0) << "an equal layout notifies nobody";

  dock.running = {"gedit", "vlc"};  // tiles do not matter to a panel spanning its side
  dock.fire();
  scheduler.advance(1);
  EXPECT_EQ(notices, 0);

  screens.change({});
  scheduler.advance(1);
  EXPECT_FALSE(monitor.layout());
  EXPECT_EQ(notices, 1) << "a layout and none differ";

  screens.change({kDocked});
  scheduler.advance(1);
  EXPECT_TRUE(monitor.layout());
  EXPECT_EQ(notices, 2);

  // The two applications set as running above now count as tiles, because Plank is measured by
  // them: 2 × 1.25 × 48 + 4 = 124 points.
  dock.plankSettings = platform::PlankSettings{"bottom", "auto", 48, 0, {}, {}, {}};
  dock.windows = {{"Plank", {0, 0, 1440, 100}, std::nullopt, 0, std::nullopt}};
  dock.fire();
  scheduler.advance(1);
  EXPECT_TRUE(monitor.layout()->autoHides);
  EXPECT_DOUBLE_EQ(monitor.layout()->dockRect.width(), 2 * 1.25 * 48 + 4)
      << "gedit and vlc, with no input shape to measure the dock by";
  EXPECT_EQ(notices, 3);
}

TEST_F(DockGeometryMonitorTest, AGoneMonitorStopsListeningAndRefreshesNothing) {
  auto monitor = std::make_unique<DockGeometryMonitor>(reader, screens, scheduler);
  // Leaves a refresh waiting when the monitor is destroyed. Without cancelling it, the advance
  // below would run it on a destroyed object.
  screens.fire();
  monitor.reset();
  EXPECT_FALSE(screens.isWatched());
  EXPECT_FALSE(dock.isWatched());
  const int reads = screens.reads;
  scheduler.advance(1);
  EXPECT_EQ(screens.reads, reads);
}

}  // namespace
}  // namespace kibblet
