#pragma once
// The frames of a pet pack, one shared image object per distinct frame, so that the view can
// tell frames apart by identity: a borrowed animation shares its lender's images, and the same
// frame shown twice is the same object. Built once per pack.
#include <QImage>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/PetPack.h"
#include "core/PetState.h"

namespace kibblet {

class SpriteFrames {
 public:
  struct Animation {
    std::vector<std::shared_ptr<const QImage>> frames;  // never empty
    double fps = 0;
  };

  SpriteFrames() = default;
  explicit SpriteFrames(const PetPack& pack);

  // The animation shown for `state` (its own or the one it borrows); none without frames.
  const Animation* animation(PetState state) const {
    const auto& a = byState_[static_cast<size_t>(state)];
    return a ? &*a : nullptr;
  }

 private:
  std::array<std::optional<Animation>, kPetStateCount> byState_;
};

}  // namespace kibblet
