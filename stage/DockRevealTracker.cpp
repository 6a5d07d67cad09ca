#include "stage/DockRevealTracker.h"

namespace kibblet {

bool DockRevealTracker::isAtEdge(const DockLayout& layout, layers::Point p) {
  const layers::Rect& s = layout.screenFrame;
  const layers::Rect& d = layout.dockRect;
  switch (layout.edge) {
    case DockEdge::bottom:
      return p.y <= s.minY() + 2 && d.minX() <= p.x && p.x <= d.maxX();
    case DockEdge::left:
      return p.x <= s.minX() + 2 && d.minY() <= p.y && p.y <= d.maxY();
    case DockEdge::right:
      return p.x >= s.maxX() - 2 && d.minY() <= p.y && p.y <= d.maxY();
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
