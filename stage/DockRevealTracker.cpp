#include "stage/DockRevealTracker.h"

namespace kibblet {

bool DockRevealTracker::isAtEdge(const DockRevealZone& zone, layers::Point p) {
  const layers::Rect& s = zone.screenFrame;
  const layers::Rect& d = zone.dockRect;
  switch (zone.edge) {
    case DockRevealZone::Edge::bottom:
      return p.y <= s.minY() + 2 && d.minX() <= p.x && p.x <= d.maxX();
    case DockRevealZone::Edge::left:
      return p.x <= s.minX() + 2 && d.minY() <= p.y && p.y <= d.maxY();
    case DockRevealZone::Edge::right:
      return p.x >= s.maxX() - 2 && d.minY() <= p.y && p.y <= d.maxY();
  }
  return false;
}

bool DockRevealTracker::isInDock(const DockRevealZone& zone, layers::Point p) {
  const layers::Rect area = zone.dockRect.insetBy(-4, -4);
  return area.minX() <= p.x && p.x <= area.maxX() && area.minY() <= p.y && p.y <= area.maxY();
}

std::optional<double> DockRevealTracker::update(const std::optional<DockRevealZone>& zone,
                                                std::optional<layers::Point> p, double now) {
  if (!zone || !zone->autoHides) {
    isRevealed = false;
    waitingSince.reset();
    return std::nullopt;
  }
  const bool inDock = p && isInDock(*zone, *p);
  if (isRevealed) {
    if (!inDock) isRevealed = false;
    return std::nullopt;
  }
  if ((p && isAtEdge(*zone, *p)) || (waitingSince && inDock)) {
    const double since = waitingSince.value_or(now);
    if (now - since >= zone->revealDelay) {
      isRevealed = true;
      waitingSince.reset();
      return std::nullopt;
    }
    waitingSince = since;
    return since + zone->revealDelay;
  }
  waitingSince.reset();
  return std::nullopt;
}

}  // namespace kibblet
