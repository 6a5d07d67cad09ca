#include "platform/ScreenCoordinates.h"

namespace kibblet::platform {

layers::Rect toModelRect(const QRectF& r, const QRectF& primary) {
  const double primaryBottom = primary.y() + primary.height();
  return {r.x() - primary.x(), primaryBottom - (r.y() + r.height()), r.width(), r.height()};
}

}  // namespace kibblet::platform
