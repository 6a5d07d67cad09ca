#pragma once
// A blue water bowl in front of the pet while it drinks, with ripples spreading on the water and
// drops splashing up. State-driven, inside the sprite layer.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class WaterBowlEffect {
 public:
  WaterBowlEffect();
  WaterBowlEffect(const WaterBowlEffect&) = delete;
  WaterBowlEffect& operator=(const WaterBowlEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  void update(bool show, bool still, const layers::Rect& rect);

 private:
  void drawBowl(bool still, const layers::Rect& rect);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
