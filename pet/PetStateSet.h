/*
 * Packs a set of states into one 64-bit word, with the enumerator's value as the bit position.
 * Union, intersection and membership are single bit operations usable in constant expressions,
 * whereas members needs the run-time table from allPetStates.
 */
#pragma once
// An immutable set of pet states, tested by membership; small enough to be a constant.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/PetState.h"

namespace kibblet {

class PetStateSet {
  static_assert(kPetStateCount <= 64, "a set holds one bit per state");

 public:
  constexpr PetStateSet() = default;
  // A state listed twice sets the same bit again, so duplicates don't raise size().
  constexpr PetStateSet(std::initializer_list<PetState> states) {
    for (PetState s : states) bits_ |= bit(s);
  }

  constexpr bool contains(PetState s) const { return (bits_ & bit(s)) != 0; }
  constexpr int size() const { return std::popcount(bits_); }
  constexpr bool isEmpty() const { return bits_ == 0; }
  constexpr PetStateSet operator|(PetStateSet other) const { return fromBits(bits_ | other.bits_); }
  constexpr PetStateSet operator&(PetStateSet other) const { return fromBits(bits_ & other.bits_); }
  constexpr bool operator==(const PetStateSet&) const = default;

  // The members in declared order.
  std::vector<PetState> members() const {
    std::vector<PetState> out;
    // Order comes from the table, not from how the set was written.
    for (PetState s : allPetStates()) {
      if (contains(s)) out.push_back(s);
    }
    return out;
  }

 private:
  // The 64-bit one is needed: shifting a plain int would fail for high positions. Value 5 gives
  // 32.
  static constexpr uint64_t bit(PetState s) { return uint64_t{1} << static_cast<unsigned>(s); }
  static constexpr PetStateSet fromBits(uint64_t bits) {
    PetStateSet set;
    set.bits_ = bits;
    return set;
  }

  uint64_t bits_ = 0;
};

}  // namespace kibblet
