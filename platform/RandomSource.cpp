/*
 * Draws advance one engine_, so with a fixed seed the order of calls matters.
 */
#include "platform/RandomSource.h"

namespace kibblet::platform {

double SystemRandom::real(double lo, double hi) {
  // The negated test also catches a NaN bound.
  if (!(hi > lo)) return lo;
  double v = std::uniform_real_distribution<double>(lo, hi)(engine_);
  // Rounding can land on hi, which the range excludes.
  return v < hi ? v : lo;
}

int64_t SystemRandom::integer(int64_t lo, int64_t hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int64_t>(lo, hi)(engine_);
}

bool SystemRandom::coin() { return (engine_() >> 63) != 0; }

}  // namespace kibblet::platform
