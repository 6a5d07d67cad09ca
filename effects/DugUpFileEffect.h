#pragma once
// A tilted paper document with text lines and dirt specks held up in front of the pet, with two
// clumps of dirt dropping off it once per drawing. State-driven, inside the sprite layer.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class DugUpFileEffect {
 public:
  DugUpFileEffect();
  DugUpFileEffect(const DugUpFileEffect&) = delete;
  DugUpFileEffect& operator=(const DugUpFileEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  void update(bool show, bool still, const layers::Rect& rect);

 private:
  void draw(bool still, const layers::Rect& rect);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
