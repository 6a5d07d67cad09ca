#pragma once
// Small arithmetic helpers of the pet brain and the ball.
namespace kibblet {

// x limited to lo ... hi; a value that is not a number gives lo.
inline double clampBetween(double x, double lo, double hi) {
  const double low = x > lo ? x : lo;
  return low < hi ? low : hi;
}

inline double clampUnit(double x) { return clampBetween(x, 0, 1); }

// x when it is above 0, else 0; a value that is not a number counts as 0.
inline double positivePart(double x) { return x > 0 ? x : 0; }

// The smooth step (3 - 2x)·x² of x in 0 ... 1.
inline double smoothStep(double x) { return (3 - 2 * x) * x * x; }

}  // namespace kibblet
