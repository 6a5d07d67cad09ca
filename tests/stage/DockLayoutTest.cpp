/*
 * Tests the geometry that turns dock preferences and screen frames into a dock rectangle and two
 * walkways, one on the dock and one along the screen edge. The layout first picks the screen with
 * the widest inset at the dock's edge, then takes the thickness from that inset and the length
 * from the tiles. Coordinates have their origin at the bottom left, so a bottom dock starts at y
 * 0.
 */
#include "stage/DockLayout.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace kibblet {
namespace {

using layers::Point;
using layers::Rect;

const Rect kScreen{0, 0, 1440, 900};

// The last field stays empty, so the layout has to work out the dock's rectangle from tile count,
// tile size and inset.
DockPreferences prefs(DockEdge edge, int64_t tiles, double tileSize = 48, bool autoHides = false) {
  return DockPreferences{edge, autoHides, tiles, tileSize, 0.5, std::nullopt};
}

TEST(DockLayout, EachEdgeGivesItsRectAndWalkways) {
  struct Case {
    const char* name;
    DockEdge edge;
    Rect visible;
    int64_t tiles;
    Rect dock;
    Walkway onDock;
    Walkway onScreenEdge;
  };
  // 12 tiles of 48: 12 × 48 × 1.1 + 48 × 0.3 = 648 points long.
  const Case cases[] = {
      {"bottom, 80 inset",
       DockEdge::bottom,
       {0, 80, 1440, 795},
       12,
       {396, 0, 648, 80},
       {{396, 80}, {1044, 80}},
       {{396, 0}, {1044, 0}}},
      {"left, 70 inset",
       DockEdge::left,
       {70, 0, 1370, 875},
       12,
       {0, 126, 70, 648},
       {{70, 126}, {70, 774}},
       {{0, 126}, {0, 774}}},
      {"right, 70 inset",
       DockEdge::right,
       {0, 0, 1370, 875},
       12,
       {1370, 126, 70, 648},
       {{1370, 126}, {1370, 774}},
       {{1440, 126}, {1440, 774}}},
      {"bottom, too many tiles: the whole width",
       DockEdge::bottom,
       {0, 80, 1440, 795},
       40,
       {0, 0, 1440, 80},
       {{0, 80}, {1440, 80}},
       {{0, 0}, {1440, 0}}},
      {"left, too many tiles: the whole height",
       DockEdge::left,
       {70, 0, 1370, 875},
       20,
       {0, 0, 70, 900},
       {{70, 0}, {70, 900}},
       {{0, 0}, {0, 900}}},
      {"no tiles: the whole width",
       DockEdge::bottom,
       {0, 80, 1440, 795},
       0,
       {0, 0, 1440, 80},
       {{0, 80}, {1440, 80}},
       {{0, 0}, {1440, 0}}},
  };
  for (const Case& c : cases) {
    // The dock is centred on the full screen, not on the work area: (1440 − 648) / 2 = 396 at the
    // bottom and (900 − 648) / 2 = 126 at the sides. Forty tiles would need 2126.4 points and
    // twenty 1070.4, more than the side offers, so the length stops at the whole side. With no
    // tiles the whole side is used too.
    const auto layout = DockLayout::compute(prefs(c.edge, c.tiles), {{kScreen, c.visible}});
    ASSERT_TRUE(layout) << c.name;
    EXPECT_EQ(layout->edge, c.edge) << c.name;
    EXPECT_EQ(layout->screenFrame, kScreen) << c.name;
    EXPECT_EQ(layout->dockRect, c.dock) << c.name;
    EXPECT_EQ(layout->dockWalkway, c.onDock) << c.name;
    EXPECT_EQ(layout->screenEdgeWalkway, c.onScreenEdge) << c.name;
  }
}

TEST(DockLayout, ASmallInsetMeansAHiddenDockOfOnePointThreeTiles) {
  struct Case {
    DockEdge edge;
    Rect visible;
    double thickness;
  };
  // An inset above 8 is taken as the thickness itself. At 8 or less it says nothing about the
  // dock, and 1.3 × 48 = 62.4 is used instead. The left and right cases have no inset at their own
  // edge; the 25 points at the top must not count.
  const Case cases[] = {
      {DockEdge::bottom, {0, 4, 1440, 871}, 1.3 * 48},  // auto-hidden: inset 4
      {DockEdge::bottom, {0, 8, 1440, 867}, 1.3 * 48},  // exactly 8 is not more than 8
      {DockEdge::bottom, {0, 9, 1440, 866}, 9},
      {DockEdge::left, {0, 0, 1440, 875}, 1.3 * 48},
      {DockEdge::right, {0, 0, 1440, 875}, 1.3 * 48},
  };
  for (const Case& c : cases) {
    const auto layout = DockLayout::compute(prefs(c.edge, 12, 48, true), {{kScreen, c.visible}});
    ASSERT_TRUE(layout);
    // Thickness runs across the dock's edge, so it is the width at the left and right and the
    // height at the bottom.
    const double thickness =
        isVertical(c.edge) ? layout->dockRect.width() : layout->dockRect.height();
    EXPECT_DOUBLE_EQ(thickness, c.thickness) << toString(c.edge).toStdString();
    EXPECT_TRUE(layout->autoHides);
  }
  const auto right = DockLayout::compute(prefs(DockEdge::right, 12), {{kScreen, kScreen}});
  EXPECT_DOUBLE_EQ(right->dockRect.minX(), 1440 - 62.4) << "a right Dock hugs the right edge";
}

TEST(DockLayout, TheDockScreenIsTheOneWithTheWidestInset) {
  const ScreenFrames plain{kScreen, {0, 0, 1440, 875}};
  const ScreenFrames docked{{1440, 0, 1920, 1080}, {1440, 80, 1920, 1000}};
  // Its bottom inset of 6 is wider than the 0 of the plain screen but does not pass 8, so it must
  // not win over the first screen.
  const ScreenFrames slightlyDocked{{1440, 0, 1920, 1080}, {1440, 6, 1920, 1074}};
  const ScreenFrames alsoDocked{{-1920, 0, 1920, 1080}, {-1920, 80, 1920, 1000}};
  struct Case {
    const char* name;
    std::vector<ScreenFrames> screens;
    std::optional<ScreenFrames> expected;
  };
  const Case cases[] = {
      {"the second screen has the Dock", {plain, docked}, docked},
      {"both at most 8: the first", {plain, slightlyDocked}, plain},
      {"a tie: the earlier", {docked, alsoDocked}, docked},
      {"no screens", {}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DockLayout::dockScreen(DockEdge::bottom, c.screens), c.expected) << c.name;

  const auto layout = DockLayout::compute(prefs(DockEdge::bottom, 12), {plain, docked});
  // The middle of the second screen is 1440 + 960 = 2400, and half the dock's length is 324, so
  // the dock starts at 2076.
  EXPECT_EQ(layout->dockRect, (Rect{1440 + 960 - 324, 0, 648, 80}));
  EXPECT_FALSE(DockLayout::compute(prefs(DockEdge::bottom, 12), {}));
}

TEST(DockLayout, EqualityIsMemberwise) {
  const std::vector<ScreenFrames> screens{{kScreen, {0, 80, 1440, 795}}};
  DockPreferences p = prefs(DockEdge::bottom, 12);
  const auto a = DockLayout::compute(p, screens);
  EXPECT_EQ(a, DockLayout::compute(p, screens));
  // The delay does not move the dock, yet it must make the layouts differ; otherwise a changed
  // delay would look like no change.
  p.revealDelay = 0.25;
  EXPECT_NE(a, DockLayout::compute(p, screens));
  // The inset is still 80, so the rectangle is the same as before and the hiding flag alone has to
  // tell the two apart.
  p = prefs(DockEdge::bottom, 12, 48, true);
  EXPECT_NE(a, DockLayout::compute(p, screens));
}

TEST(DockEdge, RawNamesRoundTripAndHash) {
  // Using the edge as a key needs a hash for it, so this also checks that one exists; three
  // entries mean that no two edges compare equal.
  std::unordered_set<DockEdge> seen;
  for (DockEdge e : {DockEdge::bottom, DockEdge::left, DockEdge::right}) {
    EXPECT_EQ(dockEdgeFromString(toString(e)), e);
    seen.insert(e);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(toString(DockEdge::left), "left");
  EXPECT_FALSE(dockEdgeFromString("top"));
}

}  // namespace
}  // namespace kibblet
