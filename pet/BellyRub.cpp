/*
 * Measures each sample against the previous one, adds travel to the current stroke, and turns
 * travel past the dead zone into warmth and then hearts.
 */
#include "pet/BellyRub.h"

#include <algorithm>
#include <cmath>

namespace kibblet {

int BellyRub::stroke(double along, double time) {
  if (!last) {
    last = Sample{along, time};
    return 0;
  }
  const double pause = time - last->time;
  if (pause > kPauseGrace)
    warmth = std::max(0.0, warmth - kCoolingPerSecond * (pause - kPauseGrace));

  const double d = along - last->along;
  last = Sample{along, time};
  if (d == 0) return 0;

  const double dir = d > 0 ? 1 : -1;
  const double distance = std::abs(d);
  double gain = 0;
  if (direction != 0 && dir != direction) {
    // A reversal: the stroke that just ended counts as a turn once it was long enough.
    if (strokeTravel >= kDeadZone) hasTurned = true;
    direction = dir;
    strokeTravel = distance;
    if (!hasTurned) return 0;
    gain = distance - kDeadZone;
  } else {
    direction = dir;
    const double previous = strokeTravel;
    strokeTravel = previous + distance;
    if (!hasTurned) return 0;
    // Only the part past 6 points counts: going from 4 to 9 gains 3. A stroke still inside the
    // zone gives zero or less and is dropped below.
    gain = previous <= kDeadZone ? strokeTravel - kDeadZone : distance;
  }

  if (!(gain > 0)) return 0;
  const double g = kWarmthPerPoint * gain;
  warmth = std::min(kMaxWarmth, warmth + g);
  if (warmth < kWarmthPerHeart) return 0;
  // Uses the uncapped gain, so hearts keep coming at full warmth: 0.15 + 0.08 gives one heart and
  // keeps 0.03.
  const double accumulated = towardHeart + g;
  const int hearts = static_cast<int>(accumulated / kWarmthPerHeart);
  towardHeart = accumulated - kWarmthPerHeart * hearts;
  return hearts;
}

}  // namespace kibblet
