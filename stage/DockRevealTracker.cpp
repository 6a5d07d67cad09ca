#include "stage/DockRevealTracker.h"

namespace kibblet {

// The edge is the dock's outer side: the screen's edge, or the top of a panel the dock sits on.
// There the pointer must come within 2 points of it; at the screen's edge anywhere beyond counts.
bool DockRevealTracker::isAtEdge(const DockLayout& layout, layers::Point p) {
  const layers::Rect& s = layout.screenFrame;
  const layers::Rect& d = layout.dockRect;
  auto near = [](double distanceIn, bool atScreenEdge) {
    return distanceIn <= 2 && (atScreenEdge || distanceIn >= -2);
  };
  switch (layout.edge) {
    case DockEdge::bottom:
      return near(p.y - d.minY(), d.minY() <= s.minY()) && d.minX() <= p.x && p.x <= d.maxX();
    case DockEdge::left:
      return near(p.x - d.minX(), d.minX() <= s.minX()) && d.minY() <= p.y && p.y <= d.maxY();
    case DockEdge::right:
      return near(d.maxX() - p.x, d.maxX() >= s.maxX()) && d.minY() <= p.y && p.y <= d.maxY();
  }
  return false;
}

bool DockRevealTracker::isInDock(const DockLayout& layout, layers::Point p) {
  const layers::Rect area = layout.dockRect.insetBy(-4, -4);
  return area.minX() <= p.x && p.x <= area.maxX() && area.minY() <= p.y && p.y <= area.maxY();
}

std::optional<double> DockRevealTracker::update(const std::optional<DockLayout>& layout,
                                                std::optional<layers::Point> p, double now) {
  if (!layout || !layout->autoHides) {
    isRevealed = false;
    waitingSince.reset();
    return std::nullopt;
  }
  const bool inDock = p && isInDock(*layout, *p);
  if (isRevealed) {
    if (!inDock) isRevealed = false;
    return std::nullopt;
  }
  if ((p && isAtEdge(*layout, *p)) || (waitingSince && inDock)) {
    const double since = waitingSince.value_or(now);
    if (now - since >= layout->revealDelay) {
      isRevealed = true;
      waitingSince.reset();
      return std::nullopt;
    }
    waitingSince = since;
    return since + layout->revealDelay;
  }
  waitingSince.reset();
  return std::nullopt;
}

}  // namespace kibblet
