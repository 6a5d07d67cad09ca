#include "platform/layers/detail/Outline.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>

namespace kibblet::layers::detail {

int scaleBucket(double devicePixelsPerPoint) {
  if (!(devicePixelsPerPoint > 0)) return 0;
  return static_cast<int>(std::ceil(std::log2(devicePixelsPerPoint) - 1e-9));
}

QPainterPath flattened(const QPainterPath& path, int bucket) {
  // Qt flattens to within half a unit of the mapped coordinates: map to eight units per device
  // pixel of the largest scale in the bucket (at least 1), flatten, and map back.
  const double k = 8 * std::ldexp(1.0, std::max(bucket, 0));
  QPainterPath out;
  out.setFillRule(path.fillRule());
  for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(k, k))) {
    if (polygon.isEmpty()) continue;
    out.moveTo(polygon[0] / k);
    for (qsizetype i = 1; i < polygon.size(); ++i) out.lineTo(polygon[i] / k);
  }
  return out;
}

QPainterPath strokeArea(const QPainterPath& path, const QPen& pen) {
  QPainterPathStroker stroker(pen);
  return stroker.createStroke(path);
}

}  // namespace kibblet::layers::detail
