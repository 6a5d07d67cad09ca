#pragma once
// The Mac offline, by the pet: an unplugged cable on the ground in front of it, its plug turned
// toward the pet, and a yellow question mark bobbing above its head, counter-mirrored so it
// always reads the right way round. State-driven, inside the sprite layer.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class OfflineEffect {
 public:
  OfflineEffect();
  OfflineEffect(const OfflineEffect&) = delete;
  OfflineEffect& operator=(const OfflineEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  // The state-driven protocol, with the backing scale as part of the rebuild key; then the
  // question mark is mirrored back when the sprite is `mirrored`.
  void update(bool show, bool still, const layers::Rect& rect, double scale, bool mirrored);

  // Adds the cable and the plug to `layer`.
  void makeCable(const layers::Rect& rect, double lineWidth);
  // Adds the question mark in a new holder to `layer`.
  void makeQuestionMark(bool still, const layers::Rect& rect, double scale);

 private:
  effects::RebuildKey<double> shown_;
  std::shared_ptr<layers::Layer> questionHolder_;  // none while hidden
};

}  // namespace kibblet
