/*
 * Computes eased progress by solving x(s) = t for the curve parameter s and returning y(s).
 */
#include "platform/layers/TimingFunction.h"

#include <algorithm>
#include <cmath>

namespace kibblet::layers {

TimingFunction::TimingFunction(double x1, double y1, double x2, double y2)
    : x1_(std::clamp(x1, 0.0, 1.0)), y1_(y1), x2_(std::clamp(x2, 0.0, 1.0)), y2_(y2) {
  // With both control points on the diagonal, x(s) equals y(s) and progress is t itself, so no
  // solving is needed.
  linear_ = x1_ == y1_ && x2_ == y2_;
}

double TimingFunction::operator()(double t) const {
  t = std::clamp(t, 0.0, 1.0);
  if (linear_) return t;
  // Bernstein form with P0 = (0, 0) and P3 = (1, 1).
  auto bez = [](double p1, double p2, double s) {
    const double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  auto slope = [](double p1, double p2, double s) {
    const double u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
  };
  // x(s) is monotonic because x1, x2 lie in 0...1: Newton first, bisection when it stalls.
  double s = t;
  for (int i = 0; i < 8; ++i) {
    const double err = bez(x1_, x2_, s) - t;
    if (std::abs(err) < 1e-9) return bez(y1_, y2_, s);
    const double d = slope(x1_, x2_, s);
    // A flat curve would make the Newton step huge: with x1 = 0 and t near 0 the slope is almost
    // 0.
    if (std::abs(d) < 1e-6) break;
    s = std::clamp(s - err / d, 0.0, 1.0);
  }
  // Bisection restarts from the full range, so a poor Newton estimate does no harm.
  double lo = 0, hi = 1;
  s = t;
  for (int i = 0; i < 60; ++i) {
    const double x = bez(x1_, x2_, s);
    if (std::abs(x - t) < 1e-10) break;
    if (x < t) {
      lo = s;
    } else {
      hi = s;
    }
    s = (lo + hi) / 2;
  }
  return bez(y1_, y2_, s);
}

}  // namespace kibblet::layers
