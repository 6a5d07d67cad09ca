#pragma once
// A layer filled with a gradient, clipped to its bounds rounded by the corner radius, with the
// border on top. Points are unit coordinates of the bounds, (0, 0) at the bottom left.
//
// Radial: centred on the start point; the end point gives the radii (|end - start| times the
// bounds' width and height), so start (0.5, 0.5) and end (1, 1) fill the ellipse inscribed in
// the bounds. Beyond the rim the last colour continues.
// Conic: centred on the start point; the first colour lies in the direction of the end point and
// the colours follow counter-clockwise around the centre, back to the start direction.
#include <QColor>
#include <vector>

#include "platform/layers/Layer.h"

namespace kibblet::layers {

enum class GradientType { radial, conic };

class GradientLayer : public Layer {
 public:
  GradientLayer() : Layer(Kind::gradient) {}

  GradientType type() const { return type_; }
  void setType(GradientType t);
  const std::vector<QColor>& colors() const { return colors_; }
  void setColors(std::vector<QColor> colors);
  // Positions of the colours from 0 to 1, rising; empty: evenly spread.
  const std::vector<double>& locations() const { return locations_; }
  void setLocations(std::vector<double> locations);
  Point startPoint() const { return startPoint_; }
  void setStartPoint(Point p);
  Point endPoint() const { return endPoint_; }
  void setEndPoint(Point p);

 private:
  GradientType type_ = GradientType::radial;
  std::vector<QColor> colors_;
  std::vector<double> locations_;
  Point startPoint_{0.5, 0.5};
  Point endPoint_{1, 1};
};

}  // namespace kibblet::layers
