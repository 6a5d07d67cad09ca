/*
 * Checks when a hidden Dock counts as revealed, first as pure geometry and state, then driven by
 * time. DockRevealTracker is fed a layout, a pointer position and a time; it keeps whether the
 * Dock is revealed and since when the pointer has waited, and returns the time at which a wait
 * falls due. DockRevealMonitor supplies those inputs from a pointer source and a clock, and books
 * a recheck with the scheduler so that a resting pointer still reveals the Dock. The fixture runs
 * on virtual time, so a test sets the pointer first and then calls setLayout() or update(), or
 * lets the clock reach the recheck.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/MonotonicClock.h"
#include "platform/fake/FakeWindowList.h"
#include "platform/fake/VirtualScheduler.h"
#include "stage/DockRevealMonitor.h"
#include "stage/DockRevealTracker.h"

namespace kibblet {
namespace {

using layers::Point;
using layers::Rect;
using Edge = DockEdge;

// The screen (0, 0, 1440, 900) with a 648-point Dock in the middle of the given edge.
DockLayout zone(Edge edge, bool autoHides = true, double delay = 0.5) {
  DockLayout z;
  z.edge = edge;
  z.screenFrame = Rect(0, 0, 1440, 900);
  // Points are measured from the bottom left, so the bottom Dock starts at y = 0. The rectangles
  // are centred: 396 + 648 + 396 = 1440 along the bottom and 126 + 648 + 126 = 900 along the
  // sides. The right Dock ends at the screen's border, 1377.6 + 62.4 = 1440.
  switch (edge) {
    case Edge::bottom:
      z.dockRect = Rect(396, 0, 648, 62.4);
      break;
    case Edge::left:
      z.dockRect = Rect(0, 126, 62.4, 648);
      break;
    case Edge::right:
      z.dockRect = Rect(1377.6, 126, 62.4, 648);
      break;
  }
  z.autoHides = autoHides;
  z.revealDelay = delay;
  return z;
}

// Two areas with different reach: the edge strip is 2 points deep and only as long as the Dock,
// while the Dock area is the Dock's rectangle grown by 4 points on its sides. For the bottom Dock
// the grown area ends at 62.4 + 4 = 66.4 and starts at 396 - 4 = 392. On the right the strip
// starts at 1440 - 2 = 1438 and the area at 1377.6 - 4 = 1373.6. Points exactly on a border count
// as inside.
TEST(DockRevealTracker, EdgeAndDockAreaBorders) {
  struct Case {
    Edge edge;
    Point p;
    bool atEdge;
    bool inDock;
  };
  const Case cases[] = {
      {Edge::bottom, {700, 2}, true, true},       {Edge::bottom, {700, 2.01}, false, true},
      {Edge::bottom, {396, 0}, true, true},      // the Dock's span includes its ends
      {Edge::bottom, {395.9, 0}, false, true},   // outside the span, inside the grown area
      {Edge::bottom, {392, 66.4}, false, true},  // the grown area's corner counts
      {Edge::bottom, {391.9, 30}, false, false},  {Edge::bottom, {700, 66.5}, false, false},
      {Edge::left, {2, 500}, true, true},         {Edge::left, {2, 125}, false, true},
      {Edge::left, {66.4, 500}, false, true},     {Edge::left, {66.5, 500}, false, false},
      {Edge::right, {1438, 774}, true, true},     {Edge::right, {1437.9, 500}, false, true},
      {Edge::right, {1373.6, 500}, false, true},  {Edge::right, {1373.5, 500}, false, false},
      {Edge::right, {1440, 778.1}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.edge) << " " << c.p.x << "," << c.p.y);
    EXPECT_EQ(DockRevealTracker::isAtEdge(zone(c.edge), c.p), c.atEdge);
    EXPECT_EQ(DockRevealTracker::isInDock(zone(c.edge), c.p), c.inDock);
  }
}

// The strip is measured from the Dock's own lower side, not from the screen's border. With that
// side at y = 30 it reaches 2 points both ways, from 28 to 32, so the pointer at y = 0 is too low
// to start a reveal.
TEST(DockRevealTracker, ADockAboveAPanelHidesIntoThePanelsTop) {
  DockLayout z = zone(Edge::bottom);
  z.dockRect = Rect(568, 30, 304, 60);  // on a 30-point panel
  struct Case {
    Point p;
    bool atEdge;
  };
  const Case cases[] = {
      {{700, 30}, true}, {{700, 32}, true},  {{700, 32.1}, false},
      {{700, 28}, true}, {{700, 27.9}, false}, {{700, 0}, false},  // over the panel
      {{567, 30}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DockRevealTracker::isAtEdge(z, c.p), c.atEdge) << c.p.x << "," << c.p.y;
}

// A pointer path and what the tracker holds after each step.
struct Step {
  double now;
  // No value stands for a pointer position that could not be read.
  std::optional<Point> p;
  bool revealed;
  // Set only during a wait; a reveal clears it just as leaving does.
  std::optional<double> waitingSince;
  // What update() has to return: waitingSince plus the layout's delay, or nothing when no recheck
  // is needed.
  std::optional<double> due;
};

TEST(DockRevealTracker, Sequences) {
  struct Case {
    const char* name;
    std::optional<DockLayout> zone;
    std::vector<Step> steps;
  };
  // One point for each situation: in the 2-point strip, in the Dock but off the strip, on the last
  // height that still counts (62.4 + 4), and beyond it.
  const Point edge{700, 1};
  const Point dock{700, 40};
  const Point grownBorder{700, 66.4};
  const Point above{700, 70};
  // Only the strip can start a wait, but the larger Dock area is enough to keep a wait or a reveal
  // going. In the right edge case x = 1439 starts the wait at 5 with a delay of 1, so it is due at
  // 6, and x = 1400 is off the strip yet still reveals then. After a reveal has ended, coming back
  // to the Dock area alone does not bring it back.
  const Case cases[] = {
      {"never revealed without auto-hide",
       zone(Edge::bottom, false),
       {{10, edge, false, {}, {}}, {11, edge, false, {}, {}}, {12, dock, false, {}, {}}}},
      {"never revealed without a layout",
       std::nullopt,
       {{10, edge, false, {}, {}}, {11, edge, false, {}, {}}}},
      {"waits at the edge, then reveals",
       zone(Edge::bottom),
       {{10, edge, false, 10, 10.5}, {10.3, edge, false, 10, 10.5}, {10.5, edge, true, {}, {}}}},
      {"leaving the edge ends the wait",
       zone(Edge::bottom),
       {{10, edge, false, 10, 10.5}, {10.2, above, false, {}, {}}, {10.6, above, false, {}, {}}}},
      {"moving from the edge into the Dock keeps waiting, up to the grown border",
       zone(Edge::bottom),
       {{10, edge, false, 10, 10.5},
        {10.1, dock, false, 10, 10.5},
        {10.2, grownBorder, false, 10, 10.5},
        {10.5, grownBorder, true, {}, {}}}},
      {"the Dock area alone does not start a wait",
       zone(Edge::bottom),
       {{10, dock, false, {}, {}}, {11, dock, false, {}, {}}}},
      {"a delay of 0 reveals at once", zone(Edge::bottom, true, 0), {{10, edge, true, {}, {}}}},
      {"revealed stays while in the Dock area and hides above it",
       zone(Edge::bottom, true, 0),
       {{10, edge, true, {}, {}},
        {11, dock, true, {}, {}},
        {12, grownBorder, true, {}, {}},
        {13, above, false, {}, {}},
        {14, dock, false, {}, {}}}},
      {"an unreadable pointer counts as away",
       zone(Edge::bottom, true, 0),
       {{10, edge, true, {}, {}}, {11, std::nullopt, false, {}, {}}}},
      {"right edge",
       zone(Edge::right, true, 1),
       {{5, Point{1439, 400}, false, 5, 6}, {6, Point{1400, 400}, true, {}, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tracker for each case, because the steps build on the state that earlier steps left.
    DockRevealTracker t;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(testing::Message() << "at " << s.now);
      // update() has to come first: it moves the state on, and the two checks below read the
      // result.
      EXPECT_EQ(t.update(c.zone, s.p, s.now), s.due);
      EXPECT_EQ(t.isRevealed, s.revealed);
      EXPECT_EQ(t.waitingSince, s.waitingSince);
    }
  }
}

TEST(DockRevealTracker, LosingAutoHideForgetsEverything) {
  DockRevealTracker t;
  // A delay of 0 gets to the revealed state in one call. The pointer then stays at the edge, so
  // the lost auto-hide is the only cause of the reset.
  t.update(zone(Edge::bottom, true, 0), Point{700, 1}, 1);
  ASSERT_TRUE(t.isRevealed);
  EXPECT_EQ(t.update(zone(Edge::bottom, false), Point{700, 1}, 2), std::nullopt);
  EXPECT_EQ(t, DockRevealTracker{});
}

class DockRevealMonitorTest : public testing::Test {
 protected:
  // Starting at 100 instead of 0 shows that the monitor counts time from its own creation: the
  // tests expect 0.5 or 10.5, not 100.5 or 110.5.
  platform::ManualClock clock{100};
  platform::VirtualScheduler scheduler{clock};
  platform::FakePointerSource pointer;
  // Declared last because it is built from the three members above; it is also destroyed before
  // them.
  DockRevealMonitor monitor{pointer, scheduler, clock};

  // Moves virtual time to `t` seconds after the monitor's creation.
  void advanceTo(double t) { scheduler.advance(t - (clock.now() - 100)); }
};

TEST_F(DockRevealMonitorTest, FirstLayoutWithThePointerAtTheEdgeStartsTheWait) {
  pointer.point = Point{700, 1};
  monitor.setLayout(zone(Edge::bottom));  // a new layout updates at once, at time 0
  EXPECT_FALSE(monitor.isRevealed());
  EXPECT_EQ(monitor.recheckTime(), 0.5);
  advanceTo(0.5);  // no movement: the recheck alone reveals
  EXPECT_TRUE(monitor.isRevealed());
  EXPECT_EQ(monitor.recheckTime(), std::nullopt);
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
}

TEST_F(DockRevealMonitorTest, WaitFromTenRevealsAtTenAndAHalf) {
  pointer.point = Point{700, 500};
  // At y = 500 the pointer is far from the Dock, so this first layout starts no wait and the one
  // below begins at 10, not at 0.
  monitor.setLayout(zone(Edge::bottom));
  advanceTo(10);
  pointer.point = Point{700, 1};
  monitor.update();
  EXPECT_EQ(monitor.tracker().waitingSince, 10);
  EXPECT_EQ(monitor.recheckTime(), 10.5);
  advanceTo(10.49);
  EXPECT_FALSE(monitor.isRevealed());
  advanceTo(10.5);
  EXPECT_TRUE(monitor.isRevealed());
}

TEST_F(DockRevealMonitorTest, LeavingCancelsTheRecheck) {
  pointer.point = Point{700, 500};
  monitor.setLayout(zone(Edge::bottom));
  advanceTo(10);
  pointer.point = Point{700, 1};
  monitor.update();
  advanceTo(10.2);
  pointer.point = Point{700, 500};
  monitor.update();
  EXPECT_EQ(monitor.recheckTime(), std::nullopt);
  // Goes past 10.5, when the dropped recheck would have been due.
  advanceTo(11);
  EXPECT_FALSE(monitor.isRevealed());
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
}

TEST_F(DockRevealMonitorTest, MovesWhileWaitingKeepTheSameRecheck) {
  pointer.point = Point{700, 500};
  monitor.setLayout(zone(Edge::bottom));
  advanceTo(10);
  pointer.point = Point{700, 1};
  monitor.update();
  for (double t : {10.1, 10.2, 10.3}) {
    advanceTo(t);
    // y = 30 is off the strip but inside the Dock area, so the wait from 10 goes on. The updates
    // must neither push the due time past 10.5 nor add a second sleep.
    pointer.point = Point{700 + t, 30};
    monitor.update();
  }
  EXPECT_EQ(scheduler.pendingSleeps(), 1u);
  advanceTo(10.5);
  EXPECT_TRUE(monitor.isRevealed());
}

TEST_F(DockRevealMonitorTest, NoAutoHideNeverRevealsNorSchedules) {
  int changes = 0;
  // Counts changes along the way, since the final isRevealed() check alone would miss a reveal
  // that had already ended.
  platform::track([&] { (void)monitor.isRevealed(); }, [&] { ++changes; });
  pointer.point = Point{700, 1};
  monitor.setLayout(zone(Edge::bottom, false));
  for (int i = 1; i <= 5; ++i) {
    advanceTo(i);
    monitor.update();
  }
  EXPECT_FALSE(monitor.isRevealed());
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
  EXPECT_EQ(changes, 0);
}

TEST_F(DockRevealMonitorTest, LayoutChangesUpdateOnlyWhenDifferent) {
  pointer.point = Point{700, 1};
  monitor.setLayout(zone(Edge::bottom, true, 0));
  EXPECT_TRUE(monitor.isRevealed());
  // Pointer reads stand in for updates: an equal layout must add none, and a removed layout must
  // add exactly one.
  const int reads = pointer.reads;
  monitor.setLayout(zone(Edge::bottom, true, 0));
  EXPECT_EQ(pointer.reads, reads);
  monitor.setLayout(std::nullopt);  // the layout going away hides the Dock
  EXPECT_FALSE(monitor.isRevealed());
  EXPECT_EQ(pointer.reads, reads + 1);
}

TEST_F(DockRevealMonitorTest, LosingTheLayoutWhileWaitingCancelsTheRecheck) {
  pointer.point = Point{700, 1};
  monitor.setLayout(zone(Edge::bottom));
  ASSERT_EQ(monitor.recheckTime(), 0.5);
  monitor.setLayout(std::nullopt);
  EXPECT_EQ(monitor.recheckTime(), std::nullopt);
  // recheckTime() is empty right after the layout goes, while the sleeps are counted only after
  // the scheduler has been drained.
  scheduler.drain();
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
}

// The inner scope ends the monitor while its recheck for 0.5 is still booked. Advancing by 1
// passes that time, and an unchanged read count shows that the recheck no longer reaches the
// pointer source, which outlives the monitor here.
TEST(DockRevealMonitor, RecheckAfterDestructionDoesNothing) {
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  platform::FakePointerSource pointer;
  pointer.point = Point{700, 1};
  {
    DockRevealMonitor monitor{pointer, scheduler, clock};
    monitor.setLayout(zone(Edge::bottom));
  }
  const int reads = pointer.reads;
  scheduler.advance(1);
  EXPECT_EQ(pointer.reads, reads);
}

}  // namespace
}  // namespace kibblet
