#pragma once
// A closed range of seconds (or any Double), and the uniform draw from it.
#include "platform/RandomSource.h"

namespace kibblet {

struct ClosedRange {
  double lo = 0;
  double hi = 0;

  constexpr bool contains(double x) const { return lo <= x && x <= hi; }
  bool operator==(const ClosedRange&) const = default;

  // A uniform draw with 53 random bits: an integer k in 0 ... 2^53 gives lo + (hi - lo) * k / 2^53,
  // exactly hi when k = 2^53. Always draws, even from a single-point range.
  double draw(platform::RandomSource& random) const;
};

}  // namespace kibblet
