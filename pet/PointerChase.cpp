/*
 * Turns a stream of pointer samples into start, follow and stop moves, keeping the state between
 * calls; samples should arrive in time order.
 */
#include "pet/PointerChase.h"

#include <cmath>

namespace kibblet {

std::optional<PointerChase::Move> PointerChase::update(double along, double height, double time) {
  const std::optional<Sample> previous = last;
  last = Sample{along, height, time};
  const bool inBand = 0 <= height && height <= kBandHeight;

  // Requires time to advance, so a repeated or older timestamp adds no travel.
  if (previous && time > previous->time && inBand) {
    travel += std::hypot(along - previous->along, height - previous->height);
  }

  if (inBand) {
    if (isLingering) return Move::follow(along);
    // A chase stopped at 100 s blocks the linger clock until 220 s, so the next starts at 223 s or
    // later.
    if (time >= restUntil) {
      if (!enteredAt) enteredAt = time;
      if (time - *enteredAt >= kLingerSeconds && travel >= kLingerTravel) {
        isLingering = true;
        return Move::start(along);
      }
    }
    return std::nullopt;
  }

  // The pointer left the band: forget the lingering, and rest after a chase.
  const bool chased = isLingering;
  enteredAt.reset();
  travel = 0;
  isLingering = false;
  if (!chased) return std::nullopt;
  restUntil = time + kRestSeconds;
  return Move::stop();
}

}  // namespace kibblet
