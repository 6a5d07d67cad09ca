#pragma once
// Helpers shared by the brain's tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include "core/PetSignals.h"
#include "pet/PetBrain.h"
#include "tests/brain/ScriptedRandom.h"

namespace brain_testing {

using kibblet::PetBrain;
using kibblet::PetSignals;
using kibblet::PetState;

inline constexpr double kForever = std::numeric_limits<double>::infinity();
inline constexpr double kFrame = 1.0 / 30;

// A signal of PetSignals, named by its field.
using Signal = bool PetSignals::*;

inline PetSignals signalsWith(std::initializer_list<Signal> on) {
  PetSignals s;
  for (Signal f : on) s.*f = true;
  return s;
}

// A brain on `track` at `position`, already in `state` for `duration`.
inline PetBrain brainIn(PetState state, double duration, double position = 100,
                        double track = 400) {
  PetBrain brain(position, track);
  brain.enter(state, duration);
  return brain;
}

}  // namespace brain_testing
