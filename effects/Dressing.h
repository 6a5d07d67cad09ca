#pragma once
// What the pet view dresses the pet in on a frame: the hat style, the outfit piece and the shades.
// Pure rules of the pet's state, the day and the wardrobe, shared by the pet view and its tests.
#include <optional>

#include "core/Holiday.h"
#include "core/Outfit.h"
#include "effects/HolidayHatEffect.h"
#include "pet/PetStateSet.h"

namespace kibblet::effects {

// The states in which the pet wears its outfit, a holiday hat, the shades and the Valentine's
// hearts.
inline constexpr PetStateSet dressableStates = {
    PetState::idle,
    PetState::walk,
    PetState::tiredWalk,
    PetState::run,
    PetState::fastWalk,
    PetState::trotToBadge,
    PetState::trotToBounce,
    PetState::chaseBall,
    PetState::tiltAtBall,
    PetState::dance,
    PetState::stalk,
    PetState::pounce,
    PetState::jump,
    PetState::celebrate,
    PetState::backflip,
    PetState::fall,
    PetState::dragged,
    PetState::takeOutTrash,
    PetState::shakeOff,
    PetState::unearth,
    PetState::sniff,
    PetState::hopAtBounce,
    PetState::watchBall,
    PetState::fetchBall,
    PetState::pickUpBall,
    PetState::bringBall,
    PetState::tug,
    PetState::catchTreat,
    PetState::leanIn,
    PetState::watchButterfly,
    PetState::chaseButterfly,
    PetState::tiptoe,
    PetState::hide,
    PetState::sit,
    PetState::hot,
    PetState::offline,
    PetState::leash,
    PetState::drum,
    PetState::pose,
    PetState::dropBall,
    PetState::wave,
    PetState::chew,
    PetState::bath,
    PetState::highFive,
};

// The hat an outfit puts on the pet; none for the outfits that are not hats.
std::optional<HolidayHatEffect::Style> hatStyle(Outfit outfit);

// What decides the hat of a frame.
struct HatOccasion {
  PetState state = PetState::idle;
  bool headphonesShown = false;  // the headphones effect shows this frame
  bool isBirthday = false;       // the pet's birthday
  std::optional<Holiday> holiday;
  std::optional<Outfit> outfit;  // what the pet wears today
};

// The hat style of a frame: none outside the dressable states or under headphones; the party hat
// on the birthday; the holiday's hat at Christmas, Halloween, Thanksgiving and Easter; otherwise
// the outfit's hat, if it is one.
std::optional<HolidayHatEffect::Style> hatStyle(const HatOccasion& occasion);

// The outfit the outfit piece is given: the day's outfit while the pet is dressed. (The piece
// itself stays empty for hat outfits, which the hat draws.)
std::optional<Outfit> outfitPieceOutfit(PetState state, std::optional<Outfit> outfit);

// The outfit the shades are given: sunglasses while the pet squints and is dressed, unless it
// already wears sunglasses as its outfit.
std::optional<Outfit> shadesOutfit(PetState state, bool isSquinting, std::optional<Outfit> outfit);

}  // namespace kibblet::effects
