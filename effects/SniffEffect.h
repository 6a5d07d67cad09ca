#pragma once
// Three curved marks flickering in front of the pet's nose while it sniffs. State-driven,
// inside the sprite layer.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class SniffEffect {
 public:
  SniffEffect();
  SniffEffect(const SniffEffect&) = delete;
  SniffEffect& operator=(const SniffEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  void update(bool show, bool still, const layers::Rect& rect);

 private:
  void draw(bool still, const layers::Rect& rect);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
