/*
 * Ties each pet sound to its raw name in a single table that listing, naming and lookup all read,
 * so a new sound needs an enum case, a row here and a higher kPetSoundCount.
 */
#include "core/PetSound.h"

namespace kibblet {

namespace {

constexpr auto kNames = rawNames<PetSound>({
    {PetSound::poke, u"poke"},
    {PetSound::nap, u"nap"},
    {PetSound::yawn, u"yawn"},
    {PetSound::celebrate, u"celebrate"},
    {PetSound::charged, u"charged"},
    {PetSound::plugIn, u"plugIn"},
    {PetSound::lowBattery, u"lowBattery"},
    {PetSound::stuffed, u"stuffed"},
    {PetSound::munch, u"munch"},
    {PetSound::trash, u"trash"},
    {PetSound::sniff, u"sniff"},
    {PetSound::dig, u"dig"},
    {PetSound::stretch, u"stretch"},
    {PetSound::bounce, u"bounce"},
    {PetSound::juggle, u"juggle"},
    {PetSound::pose, u"pose"},
    {PetSound::pant, u"pant"},
    {PetSound::puzzled, u"puzzled"},
    {PetSound::dance, u"dance"},
    {PetSound::headphones, u"headphones"},
    {PetSound::leash, u"leash"},
    {PetSound::meeting, u"meeting"},
    {PetSound::growl, u"growl"},
    {PetSound::bellyRub, u"bellyRub"},
    {PetSound::wave, u"wave"},
});

}  // namespace

const std::array<PetSound, kPetSoundCount>& allPetSounds() { return kNames.cases(); }

// The sound player finds its recording by this name, so changing a row's text means renaming the
// recording as well.
QString toString(PetSound sound) { return kNames.name(sound); }

template <>
std::optional<PetSound> fromString<PetSound>(QStringView name) {
  return kNames.find(name);
}

}  // namespace kibblet
