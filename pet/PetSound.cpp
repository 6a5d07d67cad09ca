/*
 * Holds the list of pet sounds and the text name of each. The table behind allPetSounds feeds the
 * name lookup in fromString, while SoundPlayer builds resource names from toString, so the
 * spelling used here also decides which sound file is looked for.
 */
#include "pet/PetSound.h"

namespace kibblet {

const std::array<PetSound, kPetSoundCount>& allPetSounds() {
  using enum PetSound;
  // The size comes from kPetSoundCount, not from the entries. Too many entries fail to compile,
  // but too few leave the tail filled with the enumerator of value zero, so a new sound must be
  // added here when the count grows.
  static constexpr std::array<PetSound, kPetSoundCount> all = {
      poke,  nap,        yawn,  celebrate, charged, plugIn,   lowBattery, stuffed, munch,
      trash, sniff,      dig,   stretch,   bounce,  juggle,   pose,       pant,    puzzled,
      dance, headphones, leash, meeting,   growl,   bellyRub, wave,
  };
  return all;
}

// For munch this gives "munch", and SoundPlayer then searches for "dog-munch"; a changed string
// needs its sound file renamed with it.
QString toString(PetSound sound) {
  switch (sound) {
    case PetSound::poke:
      return QStringLiteral("poke");
    case PetSound::nap:
      return QStringLiteral("nap");
    case PetSound::yawn:
      return QStringLiteral("yawn");
    case PetSound::celebrate:
      return QStringLiteral("celebrate");
    case PetSound::charged:
      return QStringLiteral("charged");
    case PetSound::plugIn:
      return QStringLiteral("plugIn");
    case PetSound::lowBattery:
      return QStringLiteral("lowBattery");
    case PetSound::stuffed:
      return QStringLiteral("stuffed");
    case PetSound::munch:
      return QStringLiteral("munch");
    case PetSound::trash:
      return QStringLiteral("trash");
    case PetSound::sniff:
      return QStringLiteral("sniff");
    case PetSound::dig:
      return QStringLiteral("dig");
    case PetSound::stretch:
      return QStringLiteral("stretch");
    case PetSound::bounce:
      return QStringLiteral("bounce");
    case PetSound::juggle:
      return QStringLiteral("juggle");
    case PetSound::pose:
      return QStringLiteral("pose");
    case PetSound::pant:
      return QStringLiteral("pant");
    case PetSound::puzzled:
      return QStringLiteral("puzzled");
    case PetSound::dance:
      return QStringLiteral("dance");
    case PetSound::headphones:
      return QStringLiteral("headphones");
    case PetSound::leash:
      return QStringLiteral("leash");
    case PetSound::meeting:
      return QStringLiteral("meeting");
    case PetSound::growl:
      return QStringLiteral("growl");
    case PetSound::bellyRub:
      return QStringLiteral("bellyRub");
    case PetSound::wave:
      return QStringLiteral("wave");
  }
  // Reached only by a value that matches no enumerator; the result is a null QString.
  return {};
}

template <>
std::optional<PetSound> fromString<PetSound>(QStringView name) {
  // Searches the table above, so a sound absent from it is not offered to the lookup.
  return caseNamed(allPetSounds(), name);
}

}  // namespace kibblet
