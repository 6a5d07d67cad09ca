#pragma once
// The drawn extras of two tricks: crossed-out eyes while the pet plays dead, and a star that pops
// once at the raised paw during a high five. State-driven by the mode; the still flag only
// decides whether a new high five pops.
#include <memory>
#include <optional>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class TrickEffect {
 public:
  enum class Mode { deadEyes, highFive };

  TrickEffect();
  TrickEffect(const TrickEffect&) = delete;
  TrickEffect& operator=(const TrickEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  void update(std::optional<Mode> mode, bool still, const layers::Rect& rect);

 private:
  void drawDeadEyes(const layers::Rect& rect);
  void playHighFive(bool animate, const layers::Rect& rect);

  effects::RebuildKey<Mode> shown_;  // keyed on the mode and the rectangle only
};

}  // namespace kibblet
