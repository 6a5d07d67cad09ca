#pragma once
// A pair of headphones on the pet's head: a band arching over it and the near ear cup. Standing
// (dancing) or sitting, which lies a little further back. State-driven, never animated.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class HeadphonesEffect {
 public:
  enum class Pose { standing, sitting };

  HeadphonesEffect();
  HeadphonesEffect(const HeadphonesEffect&) = delete;
  HeadphonesEffect& operator=(const HeadphonesEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  void update(bool show, Pose pose, const layers::Rect& rect);

 private:
  void draw(Pose pose, const layers::Rect& rect);
  void makeEarCup(layers::Point centre, double size, double lineWidth);

  effects::RebuildKey<Pose> shown_;
};

}  // namespace kibblet
