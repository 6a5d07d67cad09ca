#pragma once
// Coloured note glyphs rising and fading above the pet's head while it dances; counter-mirrored
// so they never read reversed. State-driven, inside the sprite layer.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class MusicNotesEffect {
 public:
  MusicNotesEffect();
  MusicNotesEffect(const MusicNotesEffect&) = delete;
  MusicNotesEffect& operator=(const MusicNotesEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  // `flipped`: the sprite is mirrored; `scale`: the window's backing scale.
  void update(bool show, bool still, bool flipped, const layers::Rect& rect, double scale);

 private:
  void draw(bool still, const layers::Rect& rect, double scale);

  effects::RebuildKey<double> shown_;      // the backing scale is part of the key
  std::shared_ptr<layers::Layer> holder_;  // carries the notes; none while hidden
};

}  // namespace kibblet
