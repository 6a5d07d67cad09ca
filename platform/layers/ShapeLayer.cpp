#include "platform/layers/ShapeLayer.h"

namespace kibblet::layers {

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
