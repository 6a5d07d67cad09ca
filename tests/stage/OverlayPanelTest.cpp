/*
 * Checks the overlay panel's geometry, which spans from the screen edge past the Dock by a given
 * headroom, and how the panel passes its frame and input region on to the window it owns.
 */
#include "stage/OverlayPanel.h"

#include <gtest/gtest.h>

#include "platform/panel/FakePanelWindow.h"

namespace kibblet {
namespace {

using layers::Rect;

DockLayout layoutOn(DockEdge edge, Rect screen, Rect dock) {
  DockLayout l;
  l.edge = edge;
  l.screenFrame = screen;
  l.dockRect = dock;
  return l;
}

// Along the edge the frame keeps the Dock's span; across it, the gap to the screen edge is
// included. Bottom: 4 + 62.4 + 128 = 194.4. Right: the frame starts at 1800 - 192 = 1608 and is
// 1920 - 1608 = 312 wide.
TEST(OverlayPanel, FrameCoversTheDockFromTheScreenEdgeAndTheHeadroomBeyond) {
  const Rect screen(0, 0, 1920, 1080);
  struct Case {
    DockEdge edge;
    Rect dock;
    double headroom;
    Rect frame;
  } cases[] = {
      {DockEdge::bottom, {396, 4, 648, 62.4}, 128, {396, 0, 648, 194.4}},
      {DockEdge::left, {0, 216, 70, 648}, 192, {0, 216, 262, 648}},
      // The right edge case from the dock at x = 1800 with 192 points of headroom.
      {DockEdge::right, {1800, 216, 120, 648}, 192, {1608, 216, 312, 648}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OverlayPanel::panelFrame(layoutOn(c.edge, screen, c.dock), c.headroom), c.frame);
}

TEST(OverlayPanel, KeepsWholePointFramesAndTellsTheWindowOfRegionChangesOnly) {
  auto window = std::make_unique<platform::FakePanelWindow>();
  // Taken before the move, as the panel owns the window afterwards; valid only while the panel
  // lives.
  platform::FakePanelWindow& fake = *window;
  OverlayPanel panel(std::move(window));
  EXPECT_TRUE(panel.ignoresMouseEvents());
  // Later counts are compared with this one, so reports made during construction do not matter.
  const int initial = fake.regionChanges;

  // Rounded outwards: the right side 396.2 + 648 = 1044.2 becomes 1045, hence the width 649.
  panel.setFrame({396.2, 0, 648, 194.4});
  EXPECT_EQ(panel.frame(), Rect(396, 0, 649, 195));
  EXPECT_EQ(fake.frame, panel.frame());

  EXPECT_TRUE(panel.setInputRegion({{10, 0, 40, 30}}));
  EXPECT_FALSE(panel.ignoresMouseEvents());
  EXPECT_FALSE(panel.setInputRegion({{10, 0, 40, 30}}));
  EXPECT_EQ(fake.regionChanges, initial + 1);
  EXPECT_TRUE(panel.setInputRegion({}));
  EXPECT_TRUE(panel.ignoresMouseEvents());
  EXPECT_TRUE(fake.region.empty());
}

}  // namespace
}  // namespace kibblet
