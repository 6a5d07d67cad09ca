#pragma once
// A lavender pillow under the pet's head at bedtime, slowly breathing. State-driven, inside the
// sprite layer; the pillow layer is kept for the effect's whole life.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class PillowEffect {
 public:
  PillowEffect();
  PillowEffect(const PillowEffect&) = delete;
  PillowEffect& operator=(const PillowEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;
  // Holds the pillow drawing and carries the breathing; a sublayer of `layer`.
  const std::shared_ptr<layers::Layer> pillow;

  void update(bool show, bool still, const layers::Rect& rect);

 private:
  void drawPillow(bool still, const layers::Rect& rect);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
