/*
 * Tests the shared 0.5 s gap first and the sound's own gap second, then stamps both times
 * together; a gap of exactly the limit already passes.
 */
#include "pet/SoundThrottle.h"

namespace kibblet {

bool SoundThrottle::isLongGapSound(PetSound sound) {
  switch (sound) {
    case PetSound::nap:
    case PetSound::yawn:
    case PetSound::lowBattery:
    case PetSound::stuffed:
    case PetSound::juggle:
    case PetSound::pant:
    case PetSound::puzzled:
    case PetSound::dance:
      return true;
    default:
      return false;
  }
}

bool SoundThrottle::allows(PetSound sound, double now) {
  if (lastAny && now - *lastAny < 0.5) return false;
  // A sound absent from the map meets no gap of its own.
  if (auto it = last.find(sound); it != last.end()) {
    const double gap = isLongGapSound(sound) ? 300.0 : 2.0;
    if (now - it->second < gap) return false;
  }
  lastAny = now;
  last[sound] = now;
  return true;
}

}  // namespace kibblet
