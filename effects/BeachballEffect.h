#pragma once
// The spinning rainbow beach ball standing in front of the pet while it tilts its head at it or
// chases it. State-driven, inside the sprite layer; with reduced motion it stands still.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Geometry.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class BeachballEffect {
 public:
  BeachballEffect();
  BeachballEffect(const BeachballEffect&) = delete;
  BeachballEffect& operator=(const BeachballEffect&) = delete;

  // The effect's layer, hosted in the sprite layer.
  const std::shared_ptr<layers::Layer> layer;

  // Called on every frame with whether the ball shows, the still flag and the sprite's bounds.
  void update(bool show, bool still, const layers::Rect& rect);

 private:
  void build(bool still, const layers::Rect& rect);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
