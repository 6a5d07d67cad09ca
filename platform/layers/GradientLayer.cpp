/*
 * Stores the gradient's parameters. Each setter ignores an equal value, since changed() marks the
 * layer as altered and notifies the engine; locations are stored as given, without checking their
 * order or range against the colours.
 */
#include "platform/layers/GradientLayer.h"

namespace kibblet::layers {

void GradientLayer::setType(GradientType t) {
  if (t == type_) return;
  type_ = t;
  changed();
}

void GradientLayer::setColors(std::vector<QColor> colors) {
  if (colors == colors_) return;
  colors_ = std::move(colors);
  changed();
}

void GradientLayer::setLocations(std::vector<double> locations) {
  if (locations == locations_) return;
  locations_ = std::move(locations);
  changed();
}

void GradientLayer::setStartPoint(Point p) {
  if (p == startPoint_) return;
  startPoint_ = p;
  changed();
}

void GradientLayer::setEndPoint(Point p) {
  if (p == endPoint_) return;
  endPoint_ = p;
  changed();
}

}  // namespace kibblet::layers
