#pragma once
// Memory running low, on the pet: three coloured balls circling above its head and two sweat
// drops flicking off it. State-driven, inside the sprite layer.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class JuggleEffect {
 public:
  JuggleEffect();
  JuggleEffect(const JuggleEffect&) = delete;
  JuggleEffect& operator=(const JuggleEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  void update(bool show, bool still, const layers::Rect& rect);

 private:
  void draw(bool still, const layers::Rect& rect);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
