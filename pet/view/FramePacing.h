#pragma once
// How often a pet view's frame loop wakes, by the pet's state. Every state is in exactly one
// class: lively states wake every 1/30 s, walking states every 1/15 s, and the rest (poses,
// sleep, calm states) sleep until their next sprite frame or the state's end.
#include "pet/PetStateSet.h"

namespace kibblet {

enum class FramePacing { lively, walking, framePaced };

inline constexpr PetStateSet livelyStates = {
    PetState::jump,        PetState::celebrate,   PetState::run,           PetState::fastWalk,
    PetState::backflip,    PetState::dance,       PetState::headphones,    PetState::sniff,
    PetState::hopAtBounce, PetState::pounce,      PetState::unearth,       PetState::tiltAtBall,
    PetState::chaseBall,   PetState::watchBall,   PetState::fetchBall,     PetState::pickUpBall,
    PetState::tug,         PetState::leanIn,      PetState::bellyRub,      PetState::wave,
    PetState::catchTreat,  PetState::chew,        PetState::watchButterfly, PetState::chaseButterfly,
    PetState::chaseTail,   PetState::highFive,    PetState::hide,          PetState::dragged,
    PetState::fall,
};

inline constexpr PetStateSet pacedWalkingStates = {
    PetState::walk,         PetState::tiredWalk,    PetState::takeOutTrash, PetState::trotToBadge,
    PetState::trotToBounce, PetState::stalk,        PetState::bringBall,    PetState::tiptoe,
};

constexpr FramePacing framePacing(PetState state) {
  if (livelyStates.contains(state)) return FramePacing::lively;
  if (pacedWalkingStates.contains(state)) return FramePacing::walking;
  return FramePacing::framePaced;
}

}  // namespace kibblet
