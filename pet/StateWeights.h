#pragma once
// A short list of pet states with weights, in declared state order: the choices of the next state
// when an ambient state runs out. Held inline, so building one never allocates.
#include <array>

#include "core/PetState.h"

namespace kibblet {

struct StateWeight {
  PetState state = PetState::idle;
  double weight = 0;
  bool operator==(const StateWeight&) const = default;
};

class StateWeights {
 public:
  // Appends an entry; the list holds at most one entry per state.
  void append(PetState state, double weight) {
    if (count_ < static_cast<int>(entries_.size())) entries_[count_++] = {state, weight};
  }

  const StateWeight* begin() const { return entries_.data(); }
  const StateWeight* end() const { return entries_.data() + count_; }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const StateWeight& operator[](int i) const { return entries_[i]; }

  // The weight of `state`, 0 when it is not listed.
  double weightOf(PetState state) const {
    for (const StateWeight& entry : *this) {
      if (entry.state == state) return entry.weight;
    }
    return 0;
  }

  bool operator==(const StateWeights& other) const {
    if (count_ != other.count_) return false;
    for (int i = 0; i < count_; ++i) {
      if (!(entries_[i] == other.entries_[i])) return false;
    }
    return true;
  }

 private:
  std::array<StateWeight, kPetStateCount> entries_{};
  int count_ = 0;
};

}  // namespace kibblet
