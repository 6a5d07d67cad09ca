#pragma once
// Counter arithmetic that stops at the ends of int64 instead of overflowing: counts read from a
// file can be anything.
#include <cstdint>
#include <limits>

namespace kibblet {

inline int64_t saturatingAdd(int64_t a, int64_t b) {
  int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace kibblet
