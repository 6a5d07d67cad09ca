/*
 * Names the pet states and chooses the sound for each. One table serves listing, conversion to
 * text and lookup by text, while sound() is a separate switch over the same enum. A new state
 * therefore needs an enum case, a higher kPetStateCount, a row in the table and a place in the
 * switch, besides its fallback row in PetPack.cpp.
 */
#include "core/PetState.h"

namespace kibblet {

namespace {

constexpr auto kNames = rawNames<PetState>({
    {PetState::idle, u"idle"},
    {PetState::walk, u"walk"},
    {PetState::tiredWalk, u"tiredWalk"},
    {PetState::sit, u"sit"},
    {PetState::jump, u"jump"},
    {PetState::drum, u"drum"},
    {PetState::sleep, u"sleep"},
    {PetState::sleepy, u"sleepy"},
    {PetState::celebrate, u"celebrate"},
    {PetState::stuffed, u"stuffed"},
    {PetState::eat, u"eat"},
    {PetState::takeOutTrash, u"takeOutTrash"},
    {PetState::shakeOff, u"shakeOff"},
    {PetState::pose, u"pose"},
    {PetState::run, u"run"},
    {PetState::fastWalk, u"fastWalk"},
    {PetState::backflip, u"backflip"},
    {PetState::hot, u"hot"},
    {PetState::offline, u"offline"},
    {PetState::dance, u"dance"},
    {PetState::headphones, u"headphones"},
    {PetState::leash, u"leash"},
    {PetState::trotToBadge, u"trotToBadge"},
    {PetState::sniff, u"sniff"},
    {PetState::trotToBounce, u"trotToBounce"},
    {PetState::hopAtBounce, u"hopAtBounce"},
    {PetState::stalk, u"stalk"},
    {PetState::pounce, u"pounce"},
    {PetState::dig, u"dig"},
    {PetState::unearth, u"unearth"},
    {PetState::curledUp, u"curledUp"},
    {PetState::flinch, u"flinch"},
    {PetState::juggle, u"juggle"},
    {PetState::tiltAtBall, u"tiltAtBall"},
    {PetState::chaseBall, u"chaseBall"},
    {PetState::stretch, u"stretch"},
    {PetState::watchBall, u"watchBall"},
    {PetState::fetchBall, u"fetchBall"},
    {PetState::pickUpBall, u"pickUpBall"},
    {PetState::bringBall, u"bringBall"},
    {PetState::dropBall, u"dropBall"},
    {PetState::tug, u"tug"},
    {PetState::leanIn, u"leanIn"},
    {PetState::bellyRub, u"bellyRub"},
    {PetState::wave, u"wave"},
    {PetState::catchTreat, u"catchTreat"},
    {PetState::chew, u"chew"},
    {PetState::bath, u"bath"},
    {PetState::watchButterfly, u"watchButterfly"},
    {PetState::chaseButterfly, u"chaseButterfly"},
    {PetState::chaseTail, u"chaseTail"},
    {PetState::playDead, u"playDead"},
    {PetState::highFive, u"highFive"},
    {PetState::drinkWater, u"drinkWater"},
    {PetState::bedtime, u"bedtime"},
    {PetState::tiptoe, u"tiptoe"},
    {PetState::hide, u"hide"},
    {PetState::dragged, u"dragged"},
    {PetState::fall, u"fall"},
});

}  // namespace

// PetPack walks this list to check and cut a pack, so its order also decides which faulty
// animation is reported first.
const std::array<PetState, kPetStateCount>& allPetStates() { return kNames.cases(); }

// PetPack looks up a manifest's animations by this text. If a row were renamed, packs using the
// former key would still load, but the state would borrow its fallback's animation instead.
QString toString(PetState state) { return kNames.name(state); }

template <>
std::optional<PetState> fromString<PetState>(QStringView name) {
  return kNames.find(name);
}

// The sound follows the state itself, not the animation it may borrow: playDead stays silent even
// when it is drawn with bellyRub's frames, and highFive gives poke although it falls back to wave.
std::optional<PetSound> sound(PetState state) {
  // There is no default label, so a compiler that warns about unhandled enum values can point out
  // a state added without a decision here.
  switch (state) {
    case PetState::tiredWalk:
      return PetSound::lowBattery;
    case PetState::jump:
    case PetState::run:
    case PetState::dropBall:
    case PetState::catchTreat:
    case PetState::highFive:
      return PetSound::poke;
    case PetState::sleep:
      return PetSound::nap;
    case PetState::sleepy:
    case PetState::bedtime:
      return PetSound::yawn;
    case PetState::celebrate:
      return PetSound::celebrate;
    case PetState::stuffed:
      return PetSound::stuffed;
    case PetState::eat:
    case PetState::chew:
      return PetSound::munch;
    case PetState::takeOutTrash:
      return PetSound::trash;
    case PetState::pose:
      return PetSound::pose;
    // The names do not match for this state and the next: fastWalk plays plugIn and backflip plays
    // charged.
    case PetState::fastWalk:
      return PetSound::plugIn;
    case PetState::backflip:
      return PetSound::charged;
    case PetState::hot:
      return PetSound::pant;
    case PetState::offline:
      return PetSound::puzzled;
    case PetState::dance:
      return PetSound::dance;
    case PetState::headphones:
      return PetSound::headphones;
    case PetState::leash:
      return PetSound::leash;
    case PetState::sniff:
      return PetSound::sniff;
    case PetState::hopAtBounce:
      return PetSound::bounce;
    case PetState::dig:
      return PetSound::dig;
    case PetState::juggle:
      return PetSound::juggle;
    case PetState::stretch:
      return PetSound::stretch;
    case PetState::tug:
      return PetSound::growl;
    case PetState::bellyRub:
    case PetState::bath:
      return PetSound::bellyRub;
    case PetState::wave:
      return PetSound::wave;
    // Silent states are listed one by one, which shows that the silence is chosen and keeps the
    // switch complete.
    case PetState::idle:
    case PetState::walk:
    case PetState::sit:
    case PetState::drum:
    case PetState::shakeOff:
    case PetState::trotToBadge:
    case PetState::trotToBounce:
    case PetState::stalk:
    case PetState::pounce:
    case PetState::unearth:
    case PetState::curledUp:
    case PetState::flinch:
    case PetState::tiltAtBall:
    case PetState::chaseBall:
    case PetState::watchBall:
    case PetState::fetchBall:
    case PetState::pickUpBall:
    case PetState::bringBall:
    case PetState::leanIn:
    case PetState::watchButterfly:
    case PetState::chaseButterfly:
    case PetState::chaseTail:
    case PetState::playDead:
    case PetState::drinkWater:
    case PetState::tiptoe:
    case PetState::hide:
    case PetState::dragged:
    case PetState::fall:
      return std::nullopt;
  }
  // Reached only when `state` holds a value outside the enum; without it, such a value would run
  // off the end of the function.
  return std::nullopt;
}

}  // namespace kibblet
