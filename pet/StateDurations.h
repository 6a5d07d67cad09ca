#pragma once
// How long each pet state lasts when nothing else ends it.
#include "core/PetState.h"
#include "pet/ClosedRange.h"
#include "platform/RandomSource.h"

namespace kibblet {

// The range the default duration of `state` is drawn from: a single point for a fixed duration,
// infinity for a state that lasts until something ends it, the mood pose's own range for a posed
// state. watchButterfly lasts longer when motion is reduced.
ClosedRange defaultDurationRange(PetState state, bool reducesMotion);

// The default duration of `state` in seconds; draws from `random` only when the range is not a
// single point.
double defaultDuration(PetState state, bool reducesMotion, platform::RandomSource& random);

// How long a pet watches a ball thrown from a launch height of 56 with a rise of 30, in seconds.
double watchBallDuration();

}  // namespace kibblet
