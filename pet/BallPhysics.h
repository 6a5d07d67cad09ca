#pragma once
// The tennis ball's flight arithmetic, shared by the pet brain (which times a throw, flies a
// released ball and detects head bonks) and the ball effect (which draws the ball along the same
// path). Pure functions of their arguments.
//
// Times are in fall units: a ball falls a height h in sqrt(h) units. Callers turn units into
// seconds with `BallPhysics::airSeconds`.
#include <array>
#include <optional>

#include "pet/ClosedRange.h"

namespace kibblet {

// The heights a ball bounces to after a drop, without allocating. The first height is
// 0.38 × the drop clamped to 10 ... 70 and each next is 0.38 × the one before, so at most four
// heights are at least 2.5.
struct BallBounces {
  static constexpr int kCapacity = 4;

  std::array<double, kCapacity> heights{};
  int count = 0;
  double last = 0;  // the first height below 2.5, where the bouncing stops

  const double* begin() const { return heights.data(); }
  const double* end() const { return heights.data() + count; }
  int size() const { return count; }
  double operator[](int i) const { return heights[i]; }
};

// The parts of a throw's air time, in fall units.
struct BallAirTime {
  BallBounces bounces;  // heights of the bounces after the first landing
  double rise = 0;      // from the launch to the top of the arc
  double fall = 0;      // from the top of the arc to the ground
  double total = 0;     // rise + fall + 2 × sqrt(h) for every bounce h
};

// Where a ball is along its flight: x along the track and its height above the walkway.
struct BallPoint {
  double x = 0;
  double height = 0;
};

struct BallPhysics {
  // The bounce heights after a drop from `drop`. Never empty: the first height is clamped to
  // 10 ... 70, and a drop that is not a number bounces as a drop of 0 does.
  static BallBounces bounceHeights(double drop);

  // Air time of a ball launched at height `launch` that climbs `rise` higher before it falls.
  // Negative inputs and inputs that are not numbers count as 0.
  static BallAirTime airTime(double launch, double rise);

  // Seconds a throw lasts: 0.045 s per fall unit, never less than 0.4 s.
  static double airSeconds(double launch, double rise);

  // `x` reflected back and forth between the walls, as a ball bouncing off them; the left wall
  // when the walls are no width apart.
  static double foldBetween(double x, const ClosedRange& walls);

  // `height` reflected back and forth below a ceiling; 0 under a ceiling at or below 0.
  static double foldBelow(double height, double ceiling);
};

// One flight of the ball, from the throw fields of the pet brain: it leaves `from` at height
// `launchHeight`, climbs `arc` higher, falls and bounces, easing out toward `to`. With walls it
// bounces between them, with a ceiling below it.
struct BallFlight {
  double from = 0;
  double to = 0;
  double launchHeight = 0;
  double arc = 0;
  std::optional<ClosedRange> walls;
  std::optional<double> ceiling;

  // The ball at `progress` (0 at the throw, 1 at rest; clamped to 0 ... 1), folded between the
  // walls and below the ceiling.
  BallPoint at(double progress) const;

  // The folded height at `progress`, which may lie outside 0 ... 1 (the parabolas continue).
  double heightAt(double progress) const;

  // The unfolded x at `progress` (clamped to 0 ... 1).
  double unfoldedX(double progress) const;
};

}  // namespace kibblet
