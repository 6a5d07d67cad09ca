/*
 * Holds the setters of a path-drawing layer. Each stores its value and calls changed(); apart from
 * setPath, they first return early on an equal value, which then causes no redraw.
 */
#include "platform/layers/ShapeLayer.h"

#include "platform/layers/detail/Outline.h"

namespace kibblet::layers {

ShapeLayer::ShapeLayer() : Layer(Kind::shape) {}

// Defined here because destroying outline_ needs the complete Outline, which the header only
// declares.
ShapeLayer::~ShapeLayer() = default;

// Made on first use, which a const layer allows because outline_ is mutable.
detail::Outline& ShapeLayer::outline() const {
  if (!outline_) outline_ = std::make_unique<detail::Outline>();
  return *outline_;
}

void ShapeLayer::setPath(Path p) {
  path_ = std::move(p);
  changed();
}

void ShapeLayer::setFillColor(const std::optional<QColor>& c) {
  if (c == fillColor_) return;
  fillColor_ = c;
  changed();
}

void ShapeLayer::setStrokeColor(const std::optional<QColor>& c) {
  if (c == strokeColor_) return;
  strokeColor_ = c;
  changed();
}

void ShapeLayer::setLineWidth(double w) {
  if (w == lineWidth_) return;
  lineWidth_ = w;
  changed();
}

void ShapeLayer::setLineCap(LineCap c) {
  if (c == lineCap_) return;
  lineCap_ = c;
  changed();
}

void ShapeLayer::setLineJoin(LineJoin j) {
  if (j == lineJoin_) return;
  lineJoin_ = j;
  changed();
}

void ShapeLayer::setLineDashPattern(std::vector<double> pattern) {
  if (pattern == lineDashPattern_) return;
  lineDashPattern_ = std::move(pattern);
  changed();
}

}  // namespace kibblet::layers
