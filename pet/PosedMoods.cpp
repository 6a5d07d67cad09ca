/*
 * Keeps the table of mood poses and finds an entry by its state.
 */
#include "pet/PosedMoods.h"

namespace kibblet {

// Row order is the priority order, so reordering changes behaviour. The states are the same five
// as in posedStates; change both together.
const std::array<PosedMood, 5>& posedMoods() {
  static const std::array<PosedMood, 5> table = {{
      {PetState::hot, &PetMood::isHot, 0.08, {5, 8}},
      {PetState::juggle, &PetMood::isJuggling, 0.08, {5, 8}},
      {PetState::offline, &PetMood::isOffline, 0.08, {5, 8}},
      {PetState::dance, &PetMood::isListening, 0.15, {6, 10}},
      {PetState::stuffed, &PetMood::isStuffed, 0.025, {5, 8}},
  }};
  return table;
}

std::optional<PosedMood> posedMoodEntry(PetState state) {
  for (const PosedMood& entry : posedMoods()) {
    if (entry.state == state) return entry;
  }
  return std::nullopt;
}

}  // namespace kibblet
