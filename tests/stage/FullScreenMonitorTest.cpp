/*
 * Checks how the Dock's screen is judged to be covered by another application's full-screen
 * window. FullScreenMonitor::covers() decides from a screen frame, a top inset and a window list;
 * the monitor calls for fresh windows and screens on refresh(), on a changed screen frame and on
 * window list notices. A notice that counts leads to one pass at once and another 0.4 seconds
 * later, for desktops that settle late. The fakes count reads and watchers, which lets the tests
 * see passes that leave the answer unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/MonotonicClock.h"
#include "platform/fake/FakeScreenSource.h"
#include "platform/fake/FakeWindowList.h"
#include "platform/fake/VirtualScheduler.h"
#include "stage/FullScreenMonitor.h"

namespace kibblet {
namespace {

using layers::Rect;
using platform::WindowInfo;
using platform::WindowListChange;

// Differs from the process numbers 7 and 9 used for other applications' windows, so that only
// windows given this number are skipped as the application's own.
constexpr int64_t kOwnPid = 4242;

// The defaults describe an ordinary window of another application: layer 0 and no word on its
// full-screen state, which leaves the decision to its size.
WindowInfo window(Rect bounds, std::optional<int64_t> pid = 7, int layer = 0,
                  std::optional<bool> fullScreen = std::nullopt) {
  return WindowInfo{bounds, layer, pid, fullScreen};
}

// A window must reach all four sides of the screen, with one point of slack on each. Rect(1, 1,
// 1438, 898) ends at 1439 and 899 and still covers 1440 by 900, while a side that is 2 points
// short does not. The top inset lowers only the upper limit: 982 - 32 = 950, so a window ending at
// 948 misses it even with the slack.
TEST(FullScreenCover, Cases) {
  const Rect screen(0, 0, 1440, 900);
  const Rect second(1440, 100, 1920, 1080);
  struct Case {
    const char* name;
    Rect screen;
    double inset;
    std::vector<WindowInfo> windows;
    bool covers;
  };
  // Size is not enough in three situations: the window belongs to this application, it lies on a
  // layer other than 0, or its full-screen state is known to be false. An unknown state or an
  // unknown process does not rule a window out. In the list of several, the second window is
  // skipped as the application's own and the third one covers.
  const Case cases[] = {
      {"another application's window of the screen's size", screen, 0, {window(screen)}, true},
      {"within the one-point slack", screen, 0, {window(Rect(1, 1, 1438, 898))}, true},
      {"this application's window", screen, 0, {window(screen, kOwnPid)}, false},
      {"a window naming no process counts", screen, 0, {window(screen, std::nullopt)}, true},
      {"two points narrower on the left", screen, 0, {window(Rect(2, 0, 1438, 900))}, false},
      {"two points narrower on the right", screen, 0, {window(Rect(0, 0, 1438, 900))}, false},
      {"two points short at the top", screen, 0, {window(Rect(0, 0, 1440, 898))}, false},
      {"two points short at the bottom", screen, 0, {window(Rect(0, 2, 1440, 898))}, false},
      {"a panel's layer", screen, 0, {window(screen, 7, 1)}, false},
      {"the window manager's full-screen state", screen, 0, {window(screen, 7, 0, true)}, true},
      {"a maximised window as large as the screen, with no panel reserving room",
       screen,
       0,
       {window(screen, 7, 0, false)},
       false},
      {"a window larger than the screen", screen, 0, {window(Rect(-10, -10, 1460, 920))}, true},
      {"the top inset lets the window start below the camera housing",
       Rect(0, 0, 1512, 982),
       32,
       {window(Rect(0, 0, 1512, 950))},
       true},
      {"but not a point further",
       Rect(0, 0, 1512, 982),
       32,
       {window(Rect(0, 0, 1512, 948))},
       false},
      {"a full-screen window on another screen", second, 0, {window(screen)}, false},
      {"the second screen's full-screen window",
       second,
       0,
       {window(Rect(1440, 100, 1920, 1080))},
       true},
      {"one of several",
       screen,
       0,
       {window(Rect(10, 10, 300, 200)), window(screen, kOwnPid), window(screen, 9)},
       true},
      {"no windows", screen, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FullScreenMonitor::covers(c.screen, c.inset, c.windows, kOwnPid), c.covers);
  }
}

class FullScreenMonitorTest : public testing::Test {
 protected:
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  platform::FakeWindowListSource windows;
  // Two screens side by side without a top inset. The list is declared before the monitor, whose
  // callback reads it.
  std::vector<FullScreenMonitor::ListedScreen> screens{{Rect(0, 0, 1440, 900), 0},
                                                       {Rect(1440, 0, 1920, 1080), 0}};
  // The callback returns the list as it is at the time of the call, so a test can change screens
  // and have the next refresh() use it.
  FullScreenMonitor monitor{windows, scheduler, [this] { return screens; }, kOwnPid};
};

TEST_F(FullScreenMonitorTest, FullScreenOnlyOnTheDockScreen) {
  // The window fills the second screen only, so the answer has to follow the frame that is set,
  // though the window list stays the same throughout.
  windows.list = std::vector<WindowInfo>{window(Rect(1440, 0, 1920, 1080))};
  monitor.setScreenFrame(Rect(0, 0, 1440, 900));
  EXPECT_FALSE(monitor.isFullScreen());
  monitor.setScreenFrame(Rect(1440, 0, 1920, 1080));  // the Dock moved to the other screen
  EXPECT_TRUE(monitor.isFullScreen());
  monitor.setScreenFrame(std::nullopt);
  EXPECT_FALSE(monitor.isFullScreen());
}

TEST_F(FullScreenMonitorTest, NothingToCompareWith) {
  windows.list = std::vector<WindowInfo>{window(Rect(0, 0, 1440, 900))};
  monitor.refresh();  // no screen frame yet
  EXPECT_FALSE(monitor.isFullScreen());
  monitor.setScreenFrame(Rect(0, 0, 1440, 900));
  ASSERT_TRUE(monitor.isFullScreen());
  // The window still fills the last frame, so the empty screen list alone must turn the answer to
  // false.
  screens.clear();  // the system lists no screen
  monitor.refresh();
  EXPECT_FALSE(monitor.isFullScreen());
  // The screen is put back so that the unreadable window list is the only reason left for a false
  // answer.
  screens = {{Rect(0, 0, 1440, 900), 0}};
  windows.list = std::nullopt;  // an unreadable window list
  monitor.refresh();
  EXPECT_FALSE(monitor.isFullScreen());
}

TEST_F(FullScreenMonitorTest, TopInsetComesFromTheMatchingScreen) {
  screens = {{Rect(0, 0, 1512, 982), 32}};
  windows.list = std::vector<WindowInfo>{window(Rect(0, 0, 1512, 950))};
  // The window ends at 950 and the screen at 982, so it covers only thanks to the inset of 32.
  monitor.setScreenFrame(Rect(0, 0, 1512, 982));
  EXPECT_TRUE(monitor.isFullScreen());
  // The monitor keeps its 982-point frame, and a listed height of 983 is not taken as the same
  // screen. Without the inset the window is 32 points short.
  screens = {{Rect(0, 0, 1512, 983), 32}};  // no listed screen matches: no inset
  monitor.refresh();
  EXPECT_FALSE(monitor.isFullScreen());
}

TEST_F(FullScreenMonitorTest, SameFrameDoesNotRefresh) {
  monitor.setScreenFrame(Rect(0, 0, 1440, 900));
  // Taken after the first call, which may read the list itself; only the repeated frame is
  // measured.
  const int reads = windows.reads;
  monitor.setScreenFrame(Rect(0, 0, 1440, 900));
  EXPECT_EQ(windows.reads, reads);
}

// Three kinds of notice cause two reads, one at once and one after 0.4 seconds; a clientList
// notice causes none. The steps of 0.39 and 0.01 check both sides of that moment, and the last 5
// seconds show that the later pass does not repeat.
TEST_F(FullScreenMonitorTest, NoticesRefreshAtOnceAndAgainLater) {
  monitor.setScreenFrame(Rect(0, 0, 1440, 900));
  struct Case {
    WindowListChange change;
    int readsAtOnce;
  };
  const Case cases[] = {{WindowListChange::currentDesktop, 1},
                        {WindowListChange::activeWindow, 1},
                        {WindowListChange::activeWindowState, 1},
                        {WindowListChange::clientList, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.change));
    // Read anew for each case, as the source's count keeps growing over the loop.
    const int reads = windows.reads;
    windows.announce(c.change);
    EXPECT_EQ(windows.reads, reads + c.readsAtOnce);
    scheduler.advance(0.39);
    EXPECT_EQ(windows.reads, reads + c.readsAtOnce);
    scheduler.advance(0.01);
    EXPECT_EQ(windows.reads, reads + 2 * c.readsAtOnce);
    scheduler.advance(5);
    EXPECT_EQ(windows.reads, reads + 2 * c.readsAtOnce);
  }
}

TEST_F(FullScreenMonitorTest, SecondPassSeesTheSettledWorkspace) {
  monitor.setScreenFrame(Rect(0, 0, 1440, 900));
  windows.announce(WindowListChange::currentDesktop);
  EXPECT_FALSE(monitor.isFullScreen());
  // The list changes without a notice, so only the pass already booked by the earlier one can find
  // the window.
  windows.list = std::vector<WindowInfo>{window(Rect(0, 0, 1440, 900))};
  scheduler.advance(0.4);
  EXPECT_TRUE(monitor.isFullScreen());
}

// The notices come at 0 and 0.2 and cause one read each at once. The later pass moves from 0.4 to
// 0.6, so at 0.5 there are still two reads and at 0.6 a third.
TEST_F(FullScreenMonitorTest, ABurstLeavesOneLaterPass) {
  monitor.setScreenFrame(Rect(0, 0, 1440, 900));
  const int reads = windows.reads;
  windows.announce(WindowListChange::activeWindow);
  scheduler.advance(0.2);
  windows.announce(WindowListChange::currentDesktop);
  EXPECT_EQ(windows.reads, reads + 2);
  scheduler.advance(0.3);  // the first later pass was replaced
  EXPECT_EQ(windows.reads, reads + 2);
  scheduler.advance(0.1);
  EXPECT_EQ(windows.reads, reads + 3);
}

TEST(FullScreenMonitor, ScreensFromTheScreenSource) {
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  platform::FakeWindowListSource windows;
  platform::FakeScreenSource screens;
  // The frame counts, not the visible frame that panels leave.
  screens.list = {{Rect(0, 0, 1440, 900), Rect(0, 80, 1440, 790)}};
  windows.list = std::vector<WindowInfo>{window(Rect(0, 0, 1440, 900))};
  FullScreenMonitor monitor{windows, scheduler, FullScreenMonitor::screensOf(screens), kOwnPid};
  monitor.setScreenFrame(Rect(0, 0, 1440, 900));
  EXPECT_TRUE(monitor.isFullScreen());
  // 20 points short of the top. If the 30 points above the visible frame were taken as an inset,
  // this window would count as covering.
  windows.list = std::vector<WindowInfo>{window(Rect(0, 0, 1440, 880))};  // no inset to allow for
  monitor.refresh();
  EXPECT_FALSE(monitor.isFullScreen());
  windows.list = std::vector<WindowInfo>{window(Rect(0, 0, 1440, 900))};
  // Clearing the source after the monitor was built must still show, so the screens have to be
  // read again on a refresh and not kept from the start. The window fills the frame again, which
  // leaves the missing screen as the only cause.
  screens.list.clear();
  monitor.refresh();
  EXPECT_FALSE(monitor.isFullScreen());
}

TEST(FullScreenMonitor, StopsWatchingWhenGone) {
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  platform::FakeWindowListSource windows;
  {
    FullScreenMonitor monitor{
        windows, scheduler,
        [] {
          return std::vector<FullScreenMonitor::ListedScreen>{{Rect(0, 0, 100, 100), 0}};
        },
        kOwnPid};
    monitor.setScreenFrame(Rect(0, 0, 100, 100));
    // Books a later pass that is still waiting when the monitor goes at the end of this scope.
    windows.announce(WindowListChange::activeWindow);
    EXPECT_EQ(windows.watcherCount(), 1u);
  }
  EXPECT_EQ(windows.watcherCount(), 0u);
  // Taken after the monitor is gone, so a read by the leftover pass at 0.4 seconds would be
  // noticed.
  const int reads = windows.reads;
  scheduler.advance(1);  // the pending later pass does nothing
  EXPECT_EQ(windows.reads, reads);
}

}  // namespace
}  // namespace kibblet
