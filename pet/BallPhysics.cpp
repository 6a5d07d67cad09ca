#include "pet/BallPhysics.h"

#include <cmath>

#include "pet/BrainMath.h"

namespace kibblet {

namespace {

// The unfolded height `units` fall units after the throw: the first arc from the launch up by the
// arc and down to the ground, then the bounces, then rest. `atRest` tells whether the ball has
// stopped bouncing.
double arcHeight(const BallAirTime& air, double peak, double units, bool& atRest) {
  atRest = false;
  double s = units;
  if (s <= air.rise + air.fall) return positivePart(peak - (s - air.rise) * (s - air.rise));
  s -= air.rise + air.fall;
  for (double h : air.bounces) {
    const double half = std::sqrt(h);
    if (s <= 2 * half) return positivePart(h - (s - half) * (s - half));
    s -= 2 * half;
  }
  atRest = true;
  return 0;
}

}  // namespace

BallBounces BallPhysics::bounceHeights(double drop) {
  // Written so that a drop that is not a number starts at the lower bound: every comparison with
  // NaN is false, so std::clamp would pass it through and leave the list empty.
  double h = 0.38 * drop;
  if (!(h >= 10)) h = 10;
  if (h > 70) h = 70;
  BallBounces bounces;
  while (h >= 2.5 && bounces.count < BallBounces::kCapacity) {
    bounces.heights[bounces.count++] = h;
    h *= 0.38;
  }
  bounces.last = h;
  return bounces;
}

BallAirTime BallPhysics::airTime(double launch, double rise) {
  const double a = positivePart(launch);
  const double b = positivePart(rise);
  BallAirTime air;
  air.bounces = bounceHeights(a + b);
  air.rise = std::sqrt(b);
  air.fall = std::sqrt(a + b);
  air.total = air.rise + air.fall;
  for (double h : air.bounces) air.total += 2 * std::sqrt(h);
  return air;
}

double BallPhysics::airSeconds(double launch, double rise) {
  const double seconds = 0.045 * airTime(launch, rise).total;
  return seconds > 0.4 ? seconds : 0.4;
}

double BallPhysics::foldBetween(double x, const ClosedRange& walls) {
  const double width = walls.hi - walls.lo;
  if (!(width > 0)) return walls.lo;
  double u = std::fmod(x - walls.lo, 2 * width);
  if (u < 0) u += 2 * width;
  return walls.lo + (u <= width ? u : 2 * width - u);
}

double BallPhysics::foldBelow(double height, double ceiling) {
  const double c = positivePart(ceiling);
  if (!(c > 0)) return 0;
  double v = std::fmod(height, 2 * c);
  if (v < 0) v += 2 * c;
  return v <= c ? v : 2 * c - v;
}

double BallFlight::unfoldedX(double progress) const {
  const double p = clampUnit(progress);
  return from + (1 - std::pow(1 - p, 1.6)) * (to - from);
}

BallPoint BallFlight::at(double progress) const {
  const double p = clampUnit(progress);
  const BallAirTime air = BallPhysics::airTime(launchHeight, arc);
  BallPoint point{unfoldedX(p), 0};
  if (air.total > 0) {
    bool atRest = false;
    point.height =
        arcHeight(air, positivePart(launchHeight) + positivePart(arc), air.total * p, atRest);
    if (atRest) point.x = to;
  }
  if (walls) point.x = BallPhysics::foldBetween(point.x, *walls);
  if (ceiling) point.height = BallPhysics::foldBelow(point.height, *ceiling);
  return point;
}

double BallFlight::heightAt(double progress) const {
  const BallAirTime air = BallPhysics::airTime(launchHeight, arc);
  double height = 0;
  if (air.total > 0) {
    bool atRest = false;
    height = arcHeight(air, positivePart(launchHeight) + positivePart(arc), air.total * progress,
                       atRest);
  }
  return ceiling ? BallPhysics::foldBelow(height, *ceiling) : height;
}

}  // namespace kibblet
