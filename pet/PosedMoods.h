#pragma once
// Mood-driven poses: while a mood is on, its pose is likelier and lasts a range of its own.
#include <array>
#include <optional>

#include "core/PetMood.h"
#include "core/PetState.h"
#include "pet/ClosedRange.h"

namespace kibblet {

struct PosedMood {
  PetState state;
  bool PetMood::*flag;   // the mood that switches the pose on
  double weight;         // added to the state's transition weight
  ClosedRange duration;  // seconds, drawn when the pose is entered

  bool isOn(const PetMood& mood) const { return mood.*flag; }
};

// The five poses, in priority order for moods that switch on at once.
const std::array<PosedMood, 5>& posedMoods();

// The entry for `state`, if it is a mood pose.
std::optional<PosedMood> posedMoodEntry(PetState state);

}  // namespace kibblet
