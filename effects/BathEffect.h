#pragma once
// The bath: a light blue tub on two feet with foam on top and soap bubbles rising out of it
// while the pet is bathed, and golden sparkles twinkling around the clean pet afterwards.
// State-driven, inside the sprite layer.
#include <memory>
#include <optional>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"

namespace kibblet {

class BathEffect {
 public:
  enum class Mode { tub, sparkles };

  BathEffect();
  BathEffect(const BathEffect&) = delete;
  BathEffect& operator=(const BathEffect&) = delete;

  // The effect's layer, hosted in the sprite layer.
  const std::shared_ptr<layers::Layer> layer;

  // Shows `mode` in `rect` (the sprite's bounds), still under reduced motion; no mode hides.
  void update(std::optional<Mode> mode, bool still, const layers::Rect& rect);

 private:
  void drawTub(bool still, const layers::Rect& rect);
  void drawSparkles(bool still, const layers::Rect& rect);
  // A four-pointed sparkle `size` across, centred on the origin.
  static layers::Path sparklePath(double size);

  effects::RebuildKey<Mode> shown_;
};

}  // namespace kibblet
