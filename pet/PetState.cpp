/*
 * Gives pet states their list, their text names and the sound that goes with each. The table
 * behind allPetStates serves both fromString here and PetStateSet::members, so its content and
 * order matter outside this code. The sound mapping is a separate switch that yields a PetSound or
 * nothing; it plays nothing itself. A new state therefore has to be entered in three places: the
 * table, toString and sound.
 */
#include "pet/PetState.h"

namespace kibblet {

// Hands out a reference to one constant with static storage, so callers may hold on to it and no
// copy is made.
const std::array<PetState, kPetStateCount>& allPetStates() {
  using enum PetState;
  // Lists 59 states. PetStateSet::members walks this order, so moving an entry reorders its
  // result. A list shorter than kPetStateCount still compiles and fills the rest with the
  // enumerator of value zero, which would then turn up more than once.
  static constexpr std::array<PetState, kPetStateCount> all = {
      idle,           walk,           tiredWalk,  sit,        jump,        drum,
      sleep,          sleepy,         celebrate,  stuffed,    eat,         takeOutTrash,
      shakeOff,       pose,           run,        fastWalk,   backflip,    hot,
      offline,        dance,          headphones, leash,      trotToBadge, sniff,
      trotToBounce,   hopAtBounce,    stalk,      pounce,     dig,         unearth,
      curledUp,       flinch,         juggle,     tiltAtBall, chaseBall,   stretch,
      watchBall,      fetchBall,      pickUpBall, bringBall,  dropBall,    tug,
      leanIn,         bellyRub,       wave,       catchTreat, chew,        bath,
      watchButterfly, chaseButterfly, chaseTail,  playDead,   highFive,    drinkWater,
      bedtime,        tiptoe,         hide,       dragged,    fall,
  };
  return all;
}

// Each string equals its enumerator's spelling. Renaming an enumerator does not change the text,
// and changing the text alters what callers get without any compile error.
QString toString(PetState state) {
  switch (state) {
    case PetState::idle:
      return QStringLiteral("idle");
    case PetState::walk:
      return QStringLiteral("walk");
    case PetState::tiredWalk:
      return QStringLiteral("tiredWalk");
    case PetState::sit:
      return QStringLiteral("sit");
    case PetState::jump:
      return QStringLiteral("jump");
    case PetState::drum:
      return QStringLiteral("drum");
    case PetState::sleep:
      return QStringLiteral("sleep");
    case PetState::sleepy:
      return QStringLiteral("sleepy");
    case PetState::celebrate:
      return QStringLiteral("celebrate");
    case PetState::stuffed:
      return QStringLiteral("stuffed");
    case PetState::eat:
      return QStringLiteral("eat");
    case PetState::takeOutTrash:
      return QStringLiteral("takeOutTrash");
    case PetState::shakeOff:
      return QStringLiteral("shakeOff");
    case PetState::pose:
      return QStringLiteral("pose");
    case PetState::run:
      return QStringLiteral("run");
    case PetState::fastWalk:
      return QStringLiteral("fastWalk");
    case PetState::backflip:
      return QStringLiteral("backflip");
    case PetState::hot:
      return QStringLiteral("hot");
    case PetState::offline:
      return QStringLiteral("offline");
    case PetState::dance:
      return QStringLiteral("dance");
    case PetState::headphones:
      return QStringLiteral("headphones");
    case PetState::leash:
      return QStringLiteral("leash");
    case PetState::trotToBadge:
      return QStringLiteral("trotToBadge");
    case PetState::sniff:
      return QStringLiteral("sniff");
    case PetState::trotToBounce:
      return QStringLiteral("trotToBounce");
    case PetState::hopAtBounce:
      return QStringLiteral("hopAtBounce");
    case PetState::stalk:
      return QStringLiteral("stalk");
    case PetState::pounce:
      return QStringLiteral("pounce");
    case PetState::dig:
      return QStringLiteral("dig");
    case PetState::unearth:
      return QStringLiteral("unearth");
    case PetState::curledUp:
      return QStringLiteral("curledUp");
    case PetState::flinch:
      return QStringLiteral("flinch");
    case PetState::juggle:
      return QStringLiteral("juggle");
    case PetState::tiltAtBall:
      return QStringLiteral("tiltAtBall");
    case PetState::chaseBall:
      return QStringLiteral("chaseBall");
    case PetState::stretch:
      return QStringLiteral("stretch");
    case PetState::watchBall:
      return QStringLiteral("watchBall");
    case PetState::fetchBall:
      return QStringLiteral("fetchBall");
    case PetState::pickUpBall:
      return QStringLiteral("pickUpBall");
    case PetState::bringBall:
      return QStringLiteral("bringBall");
    case PetState::dropBall:
      return QStringLiteral("dropBall");
    case PetState::tug:
      return QStringLiteral("tug");
    case PetState::leanIn:
      return QStringLiteral("leanIn");
    case PetState::bellyRub:
      return QStringLiteral("bellyRub");
    case PetState::wave:
      return QStringLiteral("wave");
    case PetState::catchTreat:
      return QStringLiteral("catchTreat");
    case PetState::chew:
      return QStringLiteral("chew");
    case PetState::bath:
      return QStringLiteral("bath");
    case PetState::watchButterfly:
      return QStringLiteral("watchButterfly");
    case PetState::chaseButterfly:
      return QStringLiteral("chaseButterfly");
    case PetState::chaseTail:
      return QStringLiteral("chaseTail");
    case PetState::playDead:
      return QStringLiteral("playDead");
    case PetState::highFive:
      return QStringLiteral("highFive");
    case PetState::drinkWater:
      return QStringLiteral("drinkWater");
    case PetState::bedtime:
      return QStringLiteral("bedtime");
    case PetState::tiptoe:
      return QStringLiteral("tiptoe");
    case PetState::hide:
      return QStringLiteral("hide");
    case PetState::dragged:
      return QStringLiteral("dragged");
    case PetState::fall:
      return QStringLiteral("fall");
  }
  // An enum variable can hold a value that has no enumerator. This line keeps such a value from
  // running off the end of the function, which would be undefined behaviour, and gives a null
  // QString.
  return {};
}

// Specialises the fromString template for states. The result is optional because a text need not
// name a state, so callers must test it before use.
template <>
std::optional<PetState> fromString<PetState>(QStringView name) {
  return caseNamed(allPetStates(), name);
}

// Turns a state into the sound that belongs to it, or nullopt for a silent state. Several states
// may share a sound, so the mapping can't be reversed. PetSound::meeting is the one sound that no
// state yields; it has to be requested directly.
std::optional<PetSound> sound(PetState state) {
  switch (state) {
    // The plain walk is silent; only the tired one has a sound. Without a sound file, lowBattery
    // ends at the system sound "Morse".
    case PetState::tiredWalk:
      return PetSound::lowBattery;
    // Five states share poke. SoundPlayer keeps clips and asks its throttle by sound, not by
    // state, so to the player a jump and a highFive are the same request.
    case PetState::jump:
    case PetState::run:
    case PetState::dropBall:
    case PetState::catchTreat:
    case PetState::highFive:
      return PetSound::poke;
    case PetState::sleep:
      return PetSound::nap;
    // Both states yield yawn, while sleep itself has nap, so going from one of these to sleep
    // changes the sound.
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
    // The sound has a different name from the state here: fastWalk yields plugIn, and backflip
    // below yields charged. Look sounds up through this function rather than by matching names.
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
    // Only the hop has a sound; trotToBounce is in the silent group below.
    case PetState::hopAtBounce:
      return PetSound::bounce;
    case PetState::dig:
      return PetSound::dig;
    case PetState::juggle:
      return PetSound::juggle;
    case PetState::stretch:
      return PetSound::stretch;
    // tug yields growl, which shares the system sound "Purr" with stretch, pant and bellyRub when
    // no files are found.
    case PetState::tug:
      return PetSound::growl;
    case PetState::bellyRub:
    case PetState::bath:
      return PetSound::bellyRub;
    case PetState::wave:
      return PetSound::wave;
    // The 28 silent states are spelled out instead of being covered by a default label. That lets
    // compilers that check enum switches report a new state nobody has decided on, where a default
    // would silence it unnoticed.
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
  // Same result as for a silent state, so a value outside the enumerators asks for no sound.
  return std::nullopt;
}

}  // namespace kibblet
