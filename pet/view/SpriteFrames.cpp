/*
 * Resolves each pet state to its own non-empty animation or else the one PetPack::animation finds,
 * then stores its frames as shared images.
 */
#include "pet/view/SpriteFrames.h"

#include <unordered_map>

namespace kibblet {

SpriteFrames::SpriteFrames(const PetPack& pack) {
  // Frames copied between animations share their pixels, and so their cache key.
  std::unordered_map<qint64, std::shared_ptr<const QImage>> shared;
  for (PetState state : allPetStates()) {
    const auto own = pack.animations.find(state);
    const std::optional<SpriteAnimation> source =
        own != pack.animations.end() && !own->second.frames.empty()
            ? std::optional<SpriteAnimation>(own->second)
            : PetPack::animation(state, pack.animations);
    // The state's slot stays unset, so animation() returns null rather than an empty frame list.
    if (!source || source->frames.empty()) continue;
    Animation animation;
    animation.fps = source->fps;
    animation.frames.reserve(source->frames.size());
    for (const QImage& frame : source->frames) {
      // A new key yields a null pointer, filled once: two states showing the same 4 distinct
      // frames hold 8 pointers to 4 images.
      auto& image = shared[frame.cacheKey()];
      if (!image) image = std::make_shared<const QImage>(frame);
      animation.frames.push_back(image);
    }
    byState_[static_cast<size_t>(state)] = std::move(animation);
  }
}

}  // namespace kibblet
