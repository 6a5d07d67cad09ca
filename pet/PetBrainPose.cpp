// The pose curves the view reads every frame: hops, spins, squash and tilt. Pure functions of the
// brain; with reduced motion they hold their neutral values.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pet/BrainMath.h"
#include "pet/PetBrain.h"

namespace kibblet {

namespace {

// Turns the brain's state and the seconds since that state was entered into pose numbers, storing
// nothing, so the curves can be read in any order between two steps. PetBrain::enter zeroes
// elapsed, which starts a state's curve from its beginning. Butterfly hops, landings and head
// bonks happen inside a running state and are timed by butterflyHopStart, landedAt and sinceBonk
// instead. Several times written into the formulas match durations passed to enter, such as 0.8 s
// for a jump, so the two must change together.
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kSpinSeconds = 1.69;  // chaseTail spins this long, then wobbles

// A hop of `peak` points along b in 0 ... 1.
double arc(double peak, double b) { return peak * b * (1 - b); }

double fraction(double x) { return x - std::floor(x); }

}  // namespace

double PetBrain::hopHeight() const {
  if (reducesMotion) return 0;
  const double e = elapsed;
  switch (state) {
    case PetState::jump:
      // Airborne from 0.14 s to 0.64 s, between the crouch and the landing in squash. b * (1 - b)
      // peaks at a quarter, so 104 lifts the pet 26 points, at 0.39 s.
      return arc(104, clampUnit(2 * (e - 0.14)));
    case PetState::celebrate:
      return arc(64, fraction(2 * e));
    case PetState::backflip:
      return arc(144, clampUnit(e / 0.9));
    case PetState::dance:
      return arc(12, fraction(2 * e));
    case PetState::hopAtBounce:
      return arc(56, fraction(e / 0.55));
    case PetState::pounce:
      return arc(80, clampUnit(2 * e));
    case PetState::catchTreat:
      return e > 0.5 ? arc(56, clampUnit((e - 0.5) / 0.4)) : 0;
    case PetState::chaseButterfly:
      // 0.55 s is also kHopSeconds, after which stepChaseButterfly clears the mark.
      return butterflyHopStart ? arc(36, clampUnit((e - *butterflyHopStart) / 0.55)) : 0;
    case PetState::fall:
      return fallHeight;
    default:
      return 0;
  }
}

double PetBrain::spinScale() const {
  if (state != PetState::chaseTail || reducesMotion) return 1;
  const double a = clampUnit(elapsed / kSpinSeconds);
  // Squaring a makes the four turns speed up: half the time completes only one. The last ends at
  // exactly 1, where the wobble in tilt takes over.
  const double c = std::cos(kTwoPi * 4 * a * a);
  // Keeps the scale from collapsing to zero edge-on, while copysign preserves the mirrored side.
  return std::abs(c) < 0.2 ? std::copysign(0.2, c) : c;
}

bool PetBrain::isHighFiveRaised() const { return state == PetState::highFive && elapsed >= 0.6; }

double PetBrain::fallProgress() const {
  if (state == PetState::fall && !landedAt && fallDuration > 0) {
    return std::min(1.0, elapsed / fallDuration);
  }
  return 1;
}

double PetBrain::squash() const {
  if (reducesMotion) return 1;
  const double e = elapsed;
  if (state == PetState::jump) {
    if (e < 0.14) return 1 - 0.16 * std::sin(std::numbers::pi / 2 * e / 0.14);  // crouch
    if (e < 0.64) {
      // Stretched in the air. This reaches 1.1 just before 0.64 s and the landing starts at 1.0:
      // the pet snaps back to its height as it touches down.
      const double u = 2 * (e - 0.14);
      const double s = 1 + 0.1 * std::abs(1 - 2 * u);
      const double b = std::min(1.0, u / 0.15);
      // Eases out of the crouch's 0.84 into the stretch over the first 0.075 s of flight, avoiding
      // a jump in height at takeoff.
      return 0.84 + (s - 0.84) * (2 - b) * b;
    }
    return 1 - 0.2 * std::sin(std::numbers::pi * std::min(1.0, (e - 0.64) / 0.16));  // landing
  }
  if (state == PetState::fall && landedAt) {
    // elapsed keeps running after touchdown, so the crouch is timed from landedAt; it is deepest,
    // 0.78, after 0.11 s.
    return 1 - 0.22 * std::sin(std::numbers::pi * std::min(1.0, (e - *landedAt) / 0.22));
  }
  return 1;
}

double PetBrain::tilt() const {
  if (reducesMotion) return 0;
  const double e = elapsed;
  switch (state) {
    case PetState::sit:
      return isLookingUp ? 0.12 * std::min(1.0, e / 0.3) : 0;
    case PetState::watchButterfly:
      return 0.12 * std::min(1.0, e / 0.3);
    case PetState::dance:
      return 0.07 * std::sin(kTwoPi * e);
    case PetState::headphones:
      return 0.05 * std::sin(kTwoPi * 1.2 * e);
    case PetState::sniff:
      return -0.1 * (0.7 + 0.3 * (1 - std::cos(kTwoPi * 3 * e)) / 2);
    case PetState::unearth:
      return 0.06 * std::max(0.0, 1 - e / 1.8) * std::sin(kTwoPi * 4 * e);
    case PetState::tiltAtBall:
      return 0.14 * std::min(1.0, 4 * e);
    case PetState::watchBall:
      if (!sinceBonk) return 0;
      // The swing fades to nothing at 0.8 s, when step clears sinceBonk.
      return 0.12 * (1 - *sinceBonk / 0.8) * std::sin(kTwoPi * 3 * *sinceBonk);
    case PetState::pickUpBall:
      return -0.14 * std::sin(std::numbers::pi * std::min(1.0, e / 0.45));
    case PetState::tug:
      return (0.1 + 0.04 * std::sin(kTwoPi * 5 * e)) * std::min(1.0, e / 0.2);
    case PetState::leanIn:
      return (0.06 + 0.03 * std::sin(kTwoPi * 1.5 * e)) * std::min(1.0, 4 * e);
    case PetState::bellyRub:
      // Rolls onto its back, wriggles, and rolls back at the end.
      if (e < 0.35) return 0.5 * (1 - smoothStep(e / 0.35));
      if (e > duration - 0.35) return -0.5 * smoothStep((e - duration + 0.35) / 0.35);
      return 0.05 * std::sin(kTwoPi * 2.5 * (e - 0.35));
    case PetState::catchTreat:
      return 0.12 * std::min(1.0, e / 0.2);
    case PetState::chew:
      return -0.05 * (1 - std::cos(kTwoPi * 3 * e)) / 2;
    case PetState::chaseTail: {
      if (e < kSpinSeconds) return 0;
      const double t = e - kSpinSeconds;
      // Fades out 0.91 s after the spin; max stops the swing from growing again afterwards.
      return 0.14 * std::max(0.0, 1 - t / 0.91) * std::sin(kTwoPi * 2.5 * t);
    }
    case PetState::highFive:
      return 0.16 * std::sin(std::numbers::pi * std::min(1.0, e / 1.2));
    default:
      return 0;
  }
}

}  // namespace kibblet
