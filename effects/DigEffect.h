#pragma once
// A dirt mound in front of the pet with clods of earth flicked up and away while it digs.
// State-driven, inside the sprite layer.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class DigEffect {
 public:
  DigEffect();
  DigEffect(const DigEffect&) = delete;
  DigEffect& operator=(const DigEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  void update(bool show, bool still, const layers::Rect& rect);

 private:
  void draw(bool still, const layers::Rect& rect);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
