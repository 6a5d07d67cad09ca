#pragma once
// Four short rays pulsing above the pet's head while the user types with Caps Lock on. Hiding
// keeps the rays (and their pulse); they are moved to the head on every shown frame.
#include <memory>
#include <optional>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class ShoutEffect {
 public:
  ShoutEffect();
  ShoutEffect(const ShoutEffect&) = delete;
  ShoutEffect& operator=(const ShoutEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;
  // Holds the rays; a sublayer of `layer`.
  const std::shared_ptr<layers::Layer> burst;

  // `crown`: the top of the head in the shown sprite frame, as fractions of the sprite's bounds,
  // if known.
  void update(bool show, std::optional<layers::Point> crown, bool still, const layers::Rect& rect);

  // Where the rays sit: just above the crown, or above (0.61, 0.83) when none is known.
  static layers::Point burstPosition(std::optional<layers::Point> crown, const layers::Rect& rect);

 private:
  void addLines(bool still, double height);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
