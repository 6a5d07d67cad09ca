#pragma once
// A small birthday cake with pink icing, sprinkles and one candle whose flame flickers, standing
// in front of the pet on its birthday while the pet is calm. State-driven, inside the sprite
// layer: rebuilt only when the sprite's bounds or the still flag change.
#include <memory>

#include "effects/RebuildKey.h"
#include "pet/PetStateSet.h"
#include "platform/layers/Layer.h"

namespace kibblet::effects {

// The states in which the pet counts as calm, so the cake or the lamp stands beside it.
inline constexpr PetStateSet calmStates = {
    PetState::idle,     PetState::sit,     PetState::sleepy,  PetState::sleep,
    PetState::curledUp, PetState::hot,     PetState::offline, PetState::leash,
    PetState::pose,     PetState::stretch, PetState::flinch,
};

class CakeEffect {
 public:
  CakeEffect();

  const std::shared_ptr<layers::Layer> layer;

  // On every frame: the cake over the sprite's bounds `rect`, its flame still when `still`.
  void update(bool show, bool still, const layers::Rect& rect);

  // Whether the pet view shows the cake: on the pet's birthday while it is calm.
  static bool shows(PetState state, bool isBirthday) {
    return isBirthday && calmStates.contains(state);
  }

 private:
  RebuildKey<> shown_;
};

}  // namespace kibblet::effects
