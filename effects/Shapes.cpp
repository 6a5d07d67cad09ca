/*
 * Builds the shape layers, holder layers and paths that the effects draw with. The functions share
 * no state: a call returns a new layer or a path by value, which the caller then adjusts and puts
 * into its own layer tree.
 */
#include "effects/Shapes.h"

#include <cmath>
#include <numbers>

namespace kibblet::effects {

using layers::Path;
using layers::Point;
using layers::Rect;
using layers::ShapeLayer;

std::shared_ptr<ShapeLayer> makeShape(const Path& path, const std::optional<QColor>& fill,
                                      const std::optional<QColor>& stroke, double width) {
  auto shape = std::make_shared<ShapeLayer>();
  shape->setPath(path);
  shape->setFillColor(fill);
  shape->setStrokeColor(stroke);
  // Without a stroke colour the width becomes 0 whatever was passed, so a width of 3 with no
  // stroke gives 0.
  shape->setLineWidth(stroke ? width : 0);
  return shape;
}

std::shared_ptr<ShapeLayer> makeRoundShape(const Path& path, const std::optional<QColor>& fill,
                                           const std::optional<QColor>& stroke, double width) {
  auto shape = makeShape(path, fill, stroke, width);
  shape->setLineCap(layers::LineCap::round);
  shape->setLineJoin(layers::LineJoin::round);
  return shape;
}

std::shared_ptr<layers::Layer> makeHolder(Point position) {
  auto holder = std::make_shared<layers::Layer>();
  holder->setPosition(position);
  return holder;
}

Path ellipsePath(const Rect& r) {
  Path p;
  p.addEllipse(r);
  return p;
}

Path rectPath(const Rect& r) {
  Path p;
  p.addRect(r);
  return p;
}

Path roundedRectPath(const Rect& r, double radius) {
  Path p;
  p.addRoundedRect(r, radius, radius);
  return p;
}

Path polygonPath(std::initializer_list<Point> points) {
  Path p;
  bool first = true;
  for (Point q : points) {
    // Only the first point opens the subpath. Closing it after the loop draws the edge from the
    // last point back, so callers need not repeat the first.
    if (first) {
      p.moveTo(q);
      first = false;
    } else {
      p.lineTo(q);
    }
  }
  p.closeSubpath();
  return p;
}

Path starPath(Point center, double outer, double inner) {
  Path p;
  for (int k = 0; k < 10; ++k) {
    const double r = k % 2 == 0 ? outer : inner;
    // Even k are tips and odd k notches: k = 0 lies at 90° on the outer radius, k = 1 at 126° on
    // the inner one. The last, k = 9 at 414° (the same as 54°), is joined to the top by closing
    // the path.
    const double a = (90.0 + 36.0 * k) * std::numbers::pi / 180;
    const Point q{center.x + r * std::cos(a), center.y + r * std::sin(a)};
    if (k == 0) {
      p.moveTo(q);
    } else {
      p.lineTo(q);
    }
  }
  p.closeSubpath();
  return p;
}

}  // namespace kibblet::effects
