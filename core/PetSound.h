#pragma once
// The short sounds a pet makes. The raw name is the case name; the sound player looks up its
// recording by it.
#include <array>
#include <optional>

#include "core/RawName.h"

namespace kibblet {

enum class PetSound {
  poke,
  nap,
  yawn,
  celebrate,
  charged,
  plugIn,
  lowBattery,
  stuffed,
  munch,
  trash,
  sniff,
  dig,
  stretch,
  bounce,
  juggle,
  pose,
  pant,
  puzzled,
  dance,
  headphones,
  leash,
  meeting,
  growl,
  bellyRub,
  wave,
};

inline constexpr std::size_t kPetSoundCount = 25;

// Every sound in declared order.
const std::array<PetSound, kPetSoundCount>& allPetSounds();

QString toString(PetSound sound);
template <>
std::optional<PetSound> fromString<PetSound>(QStringView name);

}  // namespace kibblet
