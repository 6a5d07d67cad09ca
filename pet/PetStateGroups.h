#pragma once
// The groups of pet states that the brain, the pet view and the reaction engine test.
//
// A pet is busy in a one-shot or a travelling state, and most actions and reactions refuse a busy
// pet. drum, sleep and curledUp are entered and left by the brain's step from the signals and have
// no group; stalk has none either.
#include "pet/PetStateSet.h"

namespace kibblet {

// Timed poses: the step never ends one before its duration has passed, then follows it with a
// fixed next state.
inline constexpr PetStateSet oneShotStates = {
    PetState::jump,      PetState::celebrate,      PetState::eat,        PetState::shakeOff,
    PetState::pose,      PetState::backflip,       PetState::headphones, PetState::leash,
    PetState::sniff,     PetState::pounce,         PetState::dig,        PetState::unearth,
    PetState::stretch,   PetState::hopAtBounce,    PetState::flinch,     PetState::tiltAtBall,
    PetState::watchBall, PetState::pickUpBall,     PetState::dropBall,   PetState::bellyRub,
    PetState::wave,      PetState::catchTreat,     PetState::chew,       PetState::leanIn,
    PetState::bath,      PetState::watchButterfly, PetState::chaseTail,  PetState::playDead,
    PetState::highFive,  PetState::drinkWater,     PetState::bedtime,
};

// States that move the pet or hold it for a purpose; they end on arrival, on a timer or by the
// user.
inline constexpr PetStateSet travelStates = {
    PetState::takeOutTrash, PetState::fastWalk,    PetState::run,          PetState::dragged,
    PetState::fall,         PetState::trotToBadge, PetState::trotToBounce, PetState::chaseBall,
    PetState::fetchBall,    PetState::bringBall,   PetState::tug,          PetState::chaseButterfly,
    PetState::tiptoe,       PetState::hide,
};

// The five mood poses.
inline constexpr PetStateSet posedStates = {
    PetState::hot, PetState::juggle, PetState::offline, PetState::dance, PetState::stuffed,
};

// Only an ambient pet reacts to mood changes, starts watching a butterfly or receives a visitor.
inline constexpr PetStateSet ambientStates =
    posedStates | PetStateSet{PetState::idle, PetState::walk, PetState::tiredWalk, PetState::sit,
                              PetState::sleepy};

inline constexpr PetStateSet walkingStates = {PetState::walk, PetState::tiredWalk};

// Start guards of the pointer reactions.
inline constexpr PetStateSet stalkStartStates = {PetState::idle, PetState::sit, PetState::walk,
                                                 PetState::tiredWalk};
inline constexpr PetStateSet runStartStates = stalkStartStates | PetStateSet{PetState::run};
// Used by leanIn and by bellyRub.
inline constexpr PetStateSet leanInStartStates =
    stalkStartStates | PetStateSet{PetState::sleepy, PetState::leanIn};

constexpr bool isBusy(PetState s) { return oneShotStates.contains(s) || travelStates.contains(s); }

}  // namespace kibblet
