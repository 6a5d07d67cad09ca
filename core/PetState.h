#pragma once
// The behaviour states of a pet. The raw name is the case name; it is also the animation key of a
// pet pack, so the names are a file format and case-sensitive.
#include <array>
#include <cstddef>
#include <optional>

#include "core/PetSound.h"
#include "core/RawName.h"

namespace kibblet {

enum class PetState {
  idle,
  walk,
  tiredWalk,
  sit,
  jump,
  drum,
  sleep,
  sleepy,
  celebrate,
  stuffed,
  eat,
  takeOutTrash,
  shakeOff,
  pose,
  run,
  fastWalk,
  backflip,
  hot,
  offline,
  dance,
  headphones,
  leash,
  trotToBadge,
  sniff,
  trotToBounce,
  hopAtBounce,
  stalk,
  pounce,
  dig,
  unearth,
  curledUp,
  flinch,
  juggle,
  tiltAtBall,
  chaseBall,
  stretch,
  watchBall,
  fetchBall,
  pickUpBall,
  bringBall,
  dropBall,
  tug,
  leanIn,
  bellyRub,
  wave,
  catchTreat,
  chew,
  bath,
  watchButterfly,
  chaseButterfly,
  chaseTail,
  playDead,
  highFive,
  drinkWater,
  bedtime,
  tiptoe,
  hide,
  dragged,
  fall,
};

inline constexpr std::size_t kPetStateCount = 59;

// Every state in declared order (the order of the transition weight lists).
const std::array<PetState, kPetStateCount>& allPetStates();

QString toString(PetState state);
template <>
std::optional<PetState> fromString<PetState>(QStringView name);

// The sound the pet makes on entering `state`, if any.
std::optional<PetSound> sound(PetState state);

}  // namespace kibblet
