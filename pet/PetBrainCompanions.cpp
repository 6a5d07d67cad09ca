// Things that share the walkway with the pet: a released ball bouncing off walls, ceiling and the
// pet's head; the butterfly; the visiting bird or cat.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pet/BallPhysics.h"
#include "pet/BrainMath.h"
#include "pet/PetBrain.h"
#include "pet/PetStateGroups.h"

namespace kibblet {

namespace {

constexpr double kHeadTop = 0.85;    // the head box's top, a share of the pet's height
constexpr double kBonkRebound = 70;  // how far a bonked ball flies back
constexpr double kBonkArc = 18;
constexpr int kMaxBonksPerFlight = 2;
constexpr double kButterflyMargin = 10;  // the butterfly drifts 10 points inside the walkway
constexpr double kButterflySpeed = 28;
constexpr double kButterflyHeight = 42;
constexpr double kCatSpeed = 55;

}  // namespace

void PetBrain::stepBall() {
  if (state != PetState::watchBall || isBallHeld || !throwWalls || !(fetchPetHeight > 0)) return;

  const BallFlight flight{throwFrom, throwTo, throwHeight, throwArc, throwWalls, throwCeiling};
  const double p = clampUnit(elapsed / duration);
  const BallPoint ball = flight.at(p);

  // Only a falling ball that has left the head since the last bonk bonks, at most twice a flight.
  const double headTop = kHeadTop * fetchPetHeight;
  if (ball.x < position + 0.1 * fetchPetLength || ball.x > position + 0.9 * fetchPetLength ||
      ball.height >= headTop) {
    bonkArmed = true;
    return;
  }
  if (!bonkArmed || bonksThisFlight >= kMaxBonksPerFlight) return;
  if (flight.heightAt(p - 0.01) < ball.height) return;  // still rising

  // The ball flies back off the head and comes to rest on the walkway.
  const double middle = position + 0.5 * fetchPetLength;
  double rebound = ball.x < middle ? ball.x - kBonkRebound : ball.x + kBonkRebound;
  const double landing = BallPhysics::foldBetween(rebound, *throwWalls);
  const double spot = clampBetween(landing, fetchDock.lo, fetchDock.hi);
  if (spot != landing) {
    // Shift the unfolded end so that its folded point moves onto the spot: the same way when
    // the fold runs forward at the rebound, the other way when it runs back.
    const bool foldRunsForward = BallPhysics::foldBetween(rebound + 0.01, *throwWalls) >= landing;
    rebound += (foldRunsForward ? 1 : -1) * (spot - landing);
  }
  throwFrom = ball.x;
  throwTo = rebound;
  throwHeight = headTop;
  throwArc = kBonkArc;
  ballSpot = spot;
  enter(PetState::watchBall, BallPhysics::airSeconds(headTop, kBonkArc));
  ++bonks;
  ++bonksThisFlight;
  bonkArmed = false;
  sinceBonk = 0;
}

bool PetBrain::watchButterfly(double petLength) {
  if (kibblet::isBusy(state) || isHushed || !ambientStates.contains(state) || track < 20) {
    return false;
  }
  const bool forward = position <= track - position;  // in the left half: look ahead
  facing = forward ? PetFacing::forward : PetFacing::backward;
  butterflyPetLength = petLength;
  butterflyHeading = forward ? 1 : -1;
  butterflyTime = 0;
  const double hi = std::max(kButterflyMargin, track + petLength - kButterflyMargin);
  const double head = headPosition(position, petLength, facing);
  butterflyBase = std::min(hi, std::max(kButterflyMargin, forward ? head + 50 : head - 50));
  enter(PetState::watchButterfly, reducesMotion ? 4 : 1.5);
  return true;
}

void PetBrain::stepButterfly(double dt) {
  if (state != PetState::watchButterfly && state != PetState::chaseButterfly) return;
  butterflyTime += dt;
  if (state != PetState::chaseButterfly || reducesMotion) return;
  const double hi = std::max(kButterflyMargin, track + butterflyPetLength - kButterflyMargin);
  butterflyBase += kButterflySpeed * butterflyHeading * dt;
  if (butterflyBase >= hi) {
    butterflyBase = hi;
    butterflyHeading = -1;
  } else if (butterflyBase <= kButterflyMargin) {
    butterflyBase = kButterflyMargin;
    butterflyHeading = 1;
  }
}

std::optional<PetBrain::ButterflyPoint> PetBrain::butterflyPosition() const {
  if (state != PetState::watchButterfly && state != PetState::chaseButterfly) return std::nullopt;
  if (reducesMotion) return ButterflyPoint{butterflyBase, kButterflyHeight};
  const double t = butterflyTime * 2 * std::numbers::pi;
  ButterflyPoint point;
  point.x =
      std::min(track + butterflyPetLength, std::max(0.0, butterflyBase + 10 * std::sin(0.7 * t)));
  point.height = kButterflyHeight + 7 * std::sin(1.6 * t);
  if (state == PetState::watchButterfly && duration > 0) {
    // It flutters down from 80 while the pet watches.
    point.height += 38 * (1 - smoothStep(clampUnit(elapsed / duration)));
  }
  return point;
}

bool PetBrain::visit(VisitorKind kind, double petLength) {
  if (kibblet::isBusy(state) || isHushed || !ambientStates.contains(state) || track < 20) {
    return false;
  }
  const double ahead = track - position;
  const bool inLeftHalf = ahead >= position;
  visitorTime = 0;
  visitorPetLength = petLength;
  const double lastSpot = track + petLength - 12;

  if (reducesMotion) {
    // The pet only sits and watches the visitor, which faces it.
    facing = inLeftHalf ? PetFacing::forward : PetFacing::backward;
    const double head = headPosition(position, petLength, facing);
    const double spot = inLeftHalf ? head + 90 : head - 90;
    enter(PetState::sit, 4);
    isWatchingVisitor = true;
    visitorKind = kind;
    visitorAlong = std::min(lastSpot, std::max(12.0, spot));
    visitorFacing = inLeftHalf ? PetFacing::backward : PetFacing::forward;
    return true;
  }

  if (kind == VisitorKind::cat) {
    // Hide at the nearer end; the cat strolls in from the other one.
    hideSpot = position + 0.5 * petLength < (track + petLength) / 2 ? 0 : track;
    facing = hideSpot <= position ? PetFacing::backward : PetFacing::forward;
    enter(PetState::hide, 40);
    visitorKind = VisitorKind::cat;
    if (hideSpot == 0) {
      visitorAlong = track + petLength;
      visitorFacing = PetFacing::backward;
    } else {
      visitorAlong = 0;
      visitorFacing = PetFacing::forward;
    }
    return true;
  }

  // A bird lands a little way ahead; the pet tiptoes up to it.
  facing = inLeftHalf ? PetFacing::forward : PetFacing::backward;
  const double head = headPosition(position, petLength, facing);
  enter(PetState::tiptoe, 12);
  const double spot = inLeftHalf ? head + 110 : head - 110;
  visitorKind = VisitorKind::bird;
  visitorAlong = std::min(lastSpot, std::max(12.0, spot));
  visitorFacing = inLeftHalf ? PetFacing::backward : PetFacing::forward;
  return true;
}

void PetBrain::stepVisitor(double dt) {
  if (!visitorKind) return;
  visitorTime += dt;
  if (*visitorKind == VisitorKind::cat && state == PetState::hide && !reducesMotion) {
    const double step = (visitorFacing == PetFacing::forward ? 1 : -1) * kCatSpeed * dt;
    visitorAlong = clampBetween(visitorAlong + step, 0, track + visitorPetLength);
  }
}

std::optional<PetBrain::VisitorPlacement> PetBrain::visitorPlacement() const {
  if (!visitorKind) return std::nullopt;
  VisitorPlacement placement;
  placement.kind = *visitorKind;
  placement.along = visitorAlong;
  placement.facing = visitorFacing;
  if (*visitorKind == VisitorKind::bird && !reducesMotion) {
    placement.height = 60 * (1 - smoothStep(clampUnit(visitorTime / 0.6)));  // it flies down
  }
  return placement;
}

}  // namespace kibblet
