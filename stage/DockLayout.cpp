/*
 * Works out where the dock lies and the two lines along it, in coordinates with y up. compute()
 * prefers a dock rectangle given in the preferences and otherwise estimates one from the screen's
 * inset, the tile size and the tile count. Either way place() turns the rectangle into the
 * finished layout.
 */
#include "stage/DockLayout.h"

#include <algorithm>

namespace kibblet {

using layers::Point;
using layers::Rect;

// The strip the visible frame leaves free at the given edge: a frame from y 0 with a visible frame
// from y 70 has a bottom inset of 70.
double DockLayout::inset(DockEdge edge, const ScreenFrames& screen) {
  const Rect& s = screen.frame;
  const Rect& v = screen.visibleFrame;
  switch (edge) {
    case DockEdge::bottom:
      return v.minY() - s.minY();
    case DockEdge::left:
      return v.minX() - s.minX();
    case DockEdge::right:
      return s.maxX() - v.maxX();
  }
  return 0;
}

std::optional<ScreenFrames> DockLayout::dockScreen(DockEdge edge,
                                                   const std::vector<ScreenFrames>& screens) {
  if (screens.empty()) return std::nullopt;
  const ScreenFrames* best = &screens.front();
  double bestInset = inset(edge, *best);
  for (const ScreenFrames& s : screens) {
    const double i = inset(edge, s);
    // The strict comparison keeps the earlier screen when insets are equal.
    if (i > bestInset) {
      best = &s;
      bestInset = i;
    }
  }
  // When no inset exceeds the threshold, as with a dock that reserves no space, the first screen
  // is taken.
  return bestInset > kInsetThreshold ? *best : screens.front();
}

double DockLayout::dockLength(bool vertical, int64_t tileCount, double tileSize,
                              const Rect& screenFrame) {
  const double available = vertical ? screenFrame.height() : screenFrame.width();
  // An unknown or zero count is treated as a dock that fills the whole edge.
  if (tileCount <= 0) return available;
  const double n = static_cast<double>(tileCount);
  // Ten tiles of 50 give 550 + 15 = 565; forty give 2215, which a 1440 wide screen cuts to 1440.
  return std::min(available, n * tileSize * 1.1 + tileSize * 0.3);
}

namespace {
// The first screen whose frame holds `p`, borders included.
const ScreenFrames* screenHolding(const std::vector<ScreenFrames>& screens, layers::Point p) {
  for (const ScreenFrames& s : screens)
    if (p.x >= s.frame.minX() && p.x <= s.frame.maxX() && p.y >= s.frame.minY() &&
        p.y <= s.frame.maxY())
      return &s;
  return nullptr;
}
}  // namespace

std::optional<DockLayout> DockLayout::compute(const DockPreferences& prefs,
                                              const std::vector<ScreenFrames>& screens) {
  if (prefs.dockRect) {
    const Rect& d = *prefs.dockRect;
    // The rectangle's centre picks the screen, so a dock that slightly overlaps a neighbour stays
    // with the screen holding its middle. On a shared border the earlier screen wins.
    if (const ScreenFrames* holder = screenHolding(screens, {d.midX(), d.midY()}))
      return place(prefs, holder->frame, d);
  }
  const std::optional<ScreenFrames> screen = dockScreen(prefs.edge, screens);
  if (!screen) return std::nullopt;
  // A known rectangle whose centre is on no screen is still used as it is, paired with the screen
  // dockScreen() picks.
  if (prefs.dockRect) return place(prefs, screen->frame, *prefs.dockRect);
  const Rect& s = screen->frame;
  const double t = prefs.tileSize;
  const double in = inset(prefs.edge, *screen);
  // Without a usable inset the thickness is estimated from the tiles: size 50 gives 65.
  const double thickness = in > kInsetThreshold ? in : 1.3 * t;
  const double length = dockLength(isVertical(prefs.edge), prefs.tileCount, t, s);
  switch (prefs.edge) {
    case DockEdge::bottom:
      return place(prefs, s, {s.midX() - 0.5 * length, s.minY(), length, thickness});
    case DockEdge::left:
      return place(prefs, s, {s.minX(), s.midY() - 0.5 * length, thickness, length});
    case DockEdge::right:
      return place(prefs, s, {s.maxX() - thickness, s.midY() - 0.5 * length, thickness, length});
  }
  return std::nullopt;
}

// The edge walkway runs along the dock's outer side: the screen's edge, or the top of a panel the
// dock sits on.
DockLayout DockLayout::place(const DockPreferences& prefs, const Rect& s, const Rect& d) {
  DockLayout out;
  out.edge = prefs.edge;
  out.autoHides = prefs.autoHides;
  out.revealDelay = prefs.revealDelay;
  out.screenFrame = s;
  out.dockRect = d;
  switch (prefs.edge) {
    case DockEdge::bottom:
      // The dock walkway follows the side facing the screen's middle: for a left dock from x 0 to
      // 65 it runs at x 65, and the edge walkway at x 0. Both start at the lower coordinate.
      out.dockWalkway = {Point{d.minX(), d.maxY()}, Point{d.maxX(), d.maxY()}};
      out.screenEdgeWalkway = {Point{d.minX(), d.minY()}, Point{d.maxX(), d.minY()}};
      break;
    case DockEdge::left:
      out.dockWalkway = {Point{d.maxX(), d.minY()}, Point{d.maxX(), d.maxY()}};
      out.screenEdgeWalkway = {Point{d.minX(), d.minY()}, Point{d.minX(), d.maxY()}};
      break;
    case DockEdge::right:
      out.dockWalkway = {Point{d.minX(), d.minY()}, Point{d.minX(), d.maxY()}};
      out.screenEdgeWalkway = {Point{d.maxX(), d.minY()}, Point{d.maxX(), d.maxY()}};
      break;
  }
  return out;
}

}  // namespace kibblet
