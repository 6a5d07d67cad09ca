#pragma once
// Keeps pet sounds from piling up or repeating: at least 0.5 s between any two sounds, and 2 s
// (300 s for the long-gap sounds) before the same sound plays again.
#include "core/PetSound.h"

#include <map>
#include <optional>

namespace kibblet {

struct SoundThrottle {
  std::optional<double> lastAny;    // when the last sound played, in seconds
  std::map<PetSound, double> last;  // when each sound last played

  static bool isLongGapSound(PetSound sound);

  // Whether `sound` may play at `now`; when it may, records it. A refused sound is not recorded.
  bool allows(PetSound sound, double now);
};

}  // namespace kibblet
