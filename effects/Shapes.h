#pragma once
// Small builders for the shape layers and paths the drawings are made of.
#include <QColor>
#include <memory>
#include <optional>

#include "platform/layers/Path.h"
#include "platform/layers/ShapeLayer.h"

namespace kibblet::effects {

// A shape layer filled with `fill` (none: unfilled) and stroked `width` wide in `stroke` (none
// or width 0: unstroked).
std::shared_ptr<layers::ShapeLayer> makeShape(const layers::Path& path,
                                              const std::optional<QColor>& fill,
                                              const std::optional<QColor>& stroke = std::nullopt,
                                              double width = 0);
// The same with round line caps and joins.
std::shared_ptr<layers::ShapeLayer> makeRoundShape(
    const layers::Path& path, const std::optional<QColor>& fill,
    const std::optional<QColor>& stroke = std::nullopt, double width = 0);

// A plain layer without a drawing of its own, to hold and move others.
std::shared_ptr<layers::Layer> makeHolder(layers::Point position = {});

// Paths of a single primitive.
layers::Path ellipsePath(const layers::Rect& r);
layers::Path rectPath(const layers::Rect& r);
layers::Path roundedRectPath(const layers::Rect& r, double radius);
// A closed polygon through the points in order.
layers::Path polygonPath(std::initializer_list<layers::Point> points);
// A ten-cornered star about `center`: corners alternate between the outer and inner radius,
// starting straight up at 90° and going on in steps of 36°.
layers::Path starPath(layers::Point center, double outer, double inner);

}  // namespace kibblet::effects
