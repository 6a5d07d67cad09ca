/*
 * Flips y about the bottom edge of the primary screen and shifts x by its left edge.
 */
#include "platform/ScreenCoordinates.h"

namespace kibblet::platform {

layers::Rect toModelRect(const QRectF& r, const QRectF& primary) {
  // With a primary of height 1080 at y 0, a rect at y 100 of height 50 gets 1080 - 150 = 930.
  const double primaryBottom = primary.y() + primary.height();
  return {r.x() - primary.x(), primaryBottom - (r.y() + r.height()), r.width(), r.height()};
}

QRectF fromModelRect(const layers::Rect& r, const QRectF& primary) {
  const double primaryBottom = primary.y() + primary.height();
  return {r.minX() + primary.x(), primaryBottom - r.maxY(), r.width(), r.height()};
}

layers::Point flipInWindow(const QPointF& p, double height) { return {p.x(), height - p.y()}; }

}  // namespace kibblet::platform
