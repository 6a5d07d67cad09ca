/*
 * Works out bounding boxes and affine maps for the layer geometry. Rectangles are mapped through
 * their corners and boxed again, so the result is axis-aligned even after a rotation.
 */
#include "platform/layers/Geometry.h"

#include <algorithm>
#include <cmath>

namespace kibblet::layers {

Rect Rect::united(const Rect& o) const {
  if (o.size.width <= 0 && o.size.height <= 0) return *this;
  if (size.width <= 0 && size.height <= 0) return o;
  const double x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
  const double x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

AffineTransform AffineTransform::rotation(double radians) {
  const double s = std::sin(radians), c = std::cos(radians);
  return {c, s, -s, c, 0, 0};
}

// The inverse translation is the inverted linear part applied to (tx, ty), negated. For a scale of
// 2 with tx = 6, ia is 0.5 and the new tx is -3.
AffineTransform AffineTransform::inverted() const {
  const double det = determinant();
  if (det == 0 || !std::isfinite(det)) return {};
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect AffineTransform::apply(const Rect& r) const {
  // Under rotation or shear a different corner can become the extreme one, so all four are mapped.
  const Point p[4] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                      apply(Point{r.maxX(), r.maxY()}), apply(Point{r.minX(), r.maxY()})};
  double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Point& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace kibblet::layers
