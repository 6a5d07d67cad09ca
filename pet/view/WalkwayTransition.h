#pragma once
// A move of the pet to another walkway, kept by the view while it animates. The walkway holds
// still for 0.14 s while the pet's hop takes off, then eases out and reaches the new line exactly
// when the move ends at 0.39 s.
#include <algorithm>

#include "stage/Walkway.h"

namespace kibblet {

struct WalkwayTransition {
  static constexpr double kDuration = 0.39;
  static constexpr double kHold = 0.14;

  Walkway from;
  Walkway to;
  double elapsed = 0;  // seconds of stepped time

  bool operator==(const WalkwayTransition&) const = default;

  // How far the move has gone, 0 ... 1, after `t` seconds: 1 - (1 - 4 (t - 0.14))^2 over the
  // easing, 1 from 0.39 s on.
  static double progress(double t) {
    const double u = 1 - std::min(1.0, 4 * std::max(0.0, t - kHold));
    return 1 - u * u;
  }

  // The walkway to draw on now.
  Walkway current() const {
    const double p = progress(elapsed);
    auto mix = [p](layers::Point a, layers::Point b) { return a + (b - a) * p; };
    return {mix(from.start, to.start), mix(from.end, to.end)};
  }

  bool isFinished() const { return elapsed >= kDuration; }
};

}  // namespace kibblet
