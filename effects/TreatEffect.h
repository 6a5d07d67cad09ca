#pragma once
// The treat the user gives the pet: a small bone dropping on an arc from above and ahead of the
// pet's head into its mouth, spinning as it falls. Inside the sprite layer; its caller places it
// anew on every frame, and it keeps no animation of its own.
#include <memory>
#include <optional>

#include "platform/layers/Geometry.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class TreatEffect {
 public:
  TreatEffect();
  TreatEffect(const TreatEffect&) = delete;
  TreatEffect& operator=(const TreatEffect&) = delete;

  // The effect's layer, hosted in the sprite layer.
  const std::shared_ptr<layers::Layer> layer;

  // Called on every frame: `progress` runs from 0 at the throw towards 1 at the mouth (none
  // hides the bone), `mouth` is in fractions of the sprite's bounds `rect`.
  void update(std::optional<double> progress, layers::Point mouth, const layers::Rect& rect);

  // The bone's holder; its position and rotation change every frame.
  const layers::Layer& bone() const { return *bone_; }

 private:
  // Replaces the bone drawing with one of the given length.
  void drawBone(double length);

  std::shared_ptr<layers::Layer> bone_;
  double drawnLength_ = 0;
};

}  // namespace kibblet
