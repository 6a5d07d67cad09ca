#pragma once
// A soft white flash over the pet after a screenshot: one kept radial-gradient layer in the pet
// view's root layer, animated again at every flash. Its own opacity stays 0, so nothing is left
// behind; a flash before the last has ended replaces it at the new place.
#include <memory>

#include "platform/layers/GradientLayer.h"
#include "platform/layers/Layer.h"

namespace kibblet::effects {

class CameraFlash {
 public:
  static constexpr double kDuration = 0.45;

  CameraFlash();

  // The flash itself.
  const std::shared_ptr<layers::GradientLayer> layer;

  // One flash over a rectangle of the root layer: a square 1.4 times its larger side, centred
  // on it.
  void flash(const layers::Rect& over);

 private:
};

}  // namespace kibblet::effects
