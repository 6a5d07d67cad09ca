/*
 * Scales one random integer onto the range; both ends can come out.
 */
#include "pet/ClosedRange.h"

#include <cstdint>

namespace kibblet {

double ClosedRange::draw(platform::RandomSource& random) const {
  constexpr int64_t steps = int64_t{1} << 53;
  const int64_t k = random.integer(0, steps);
  // Computing lo + (hi - lo) could round away from hi.
  if (k >= steps) return hi;
  return lo + (hi - lo) * (double(k) / double(steps));
}

}  // namespace kibblet
