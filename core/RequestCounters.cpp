/*
 * Counts requests and keeps one process-wide counter for each kind, created on first use, so
 * requests of different kinds do not mix.
 */
#include "core/RequestCounters.h"

#include <limits>

namespace kibblet {

void RequestCounter::increment() {
  const int64_t now = count_.peek();
  // At the maximum the same value is stored again, which still notifies.
  count_.setAlways(now == std::numeric_limits<int64_t>::max() ? now : now + 1);
}

BallThrows& BallThrows::shared() {
  static BallThrows counter;
  return counter;
}

Treats& Treats::shared() {
  static Treats counter;
  return counter;
}

Baths& Baths::shared() {
  static Baths counter;
  return counter;
}

ButterflyCalls& ButterflyCalls::shared() {
  static ButterflyCalls counter;
  return counter;
}

ReactionPreviews& ReactionPreviews::shared() {
  static ReactionPreviews counter;
  return counter;
}

}  // namespace kibblet
