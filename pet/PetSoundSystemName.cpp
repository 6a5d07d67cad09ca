/*
 * Maps the 25 pet sounds onto 14 system sound names, so several sounds share one name. SoundPlayer
 * asks for a name here only after it has failed to get a clip from a resource file.
 */
#include "pet/PetSoundSystemName.h"

namespace kibblet {

QString systemSoundName(PetSound sound) {
  switch (sound) {
    // With no file for either, poke and munch both end at "Pop" and sound alike.
    case PetSound::poke:
    case PetSound::munch:
    case PetSound::sniff:
      return QStringLiteral("Pop");
    case PetSound::nap:
      return QStringLiteral("Submarine");
    case PetSound::yawn:
      return QStringLiteral("Blow");
    case PetSound::celebrate:
    case PetSound::charged:
    case PetSound::dance:
      return QStringLiteral("Hero");
    case PetSound::plugIn:
      return QStringLiteral("Frog");
    case PetSound::lowBattery:
      return QStringLiteral("Morse");
    case PetSound::stuffed:
      return QStringLiteral("Funk");
    case PetSound::trash:
    case PetSound::juggle:
      return QStringLiteral("Bottle");
    case PetSound::dig:
    case PetSound::wave:
      return QStringLiteral("Tink");
    case PetSound::stretch:
    case PetSound::pant:
    case PetSound::growl:
    case PetSound::bellyRub:
      return QStringLiteral("Purr");
    case PetSound::bounce:
    case PetSound::headphones:
      return QStringLiteral("Ping");
    case PetSound::pose:
      return QStringLiteral("Glass");
    case PetSound::puzzled:
      return QStringLiteral("Basso");
    case PetSound::leash:
    case PetSound::meeting:
      return QStringLiteral("Sosumi");
  }
  // No default label above, so compilers that check enum switches can report a sound left out; an
  // unlisted value yields a null name.
  return {};
}

}  // namespace kibblet
