#pragma once
// A red leash clipped to the pet's collar, running down to a hand loop at its front.
// State-driven, never animated.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"

namespace kibblet {

class LeashEffect {
 public:
  LeashEffect();
  LeashEffect(const LeashEffect&) = delete;
  LeashEffect& operator=(const LeashEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  void update(bool show, const layers::Rect& rect);

 private:
  void draw(const layers::Rect& rect);
  // One red stroke `width` wide along `path`, over an outline `lineWidth` wider on each side.
  void strokeLine(const layers::Path& path, double width, double lineWidth);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
