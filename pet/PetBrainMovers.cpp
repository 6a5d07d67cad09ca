// The travelling states: every state that moves the pet toward something, or holds it there for a
// purpose, and how it ends.
#include <algorithm>
#include <cmath>

#include "pet/BrainMath.h"
#include "pet/PetBrain.h"

namespace kibblet {

namespace {

constexpr double kHopSeconds = 0.55;  // a hop at the butterfly
constexpr double kHopReach = 20;      // the butterfly is this close to the head for a hop
constexpr double kBirdReach = 30;     // the pet sits down this close to the bird
constexpr double kPounceReach = 40;   // the pointer is this close to the front for a pounce
constexpr double kStalkPause = 0.8;   // seconds of stalking before a pounce

double sign(double x) { return x > 0 ? 1 : -1; }

}  // namespace

bool PetBrain::moveToward(double target, double speed, double dt) {
  // A target outside the track (one stored before the track shrank) is reached at its end.
  const double goal = clampBetween(target, 0, track);
  const double stride = speed * dt;
  const double gap = goal - position;
  if (std::abs(gap) > stride) {
    position += sign(gap) * stride;
    return false;
  }
  position = goal;
  return true;
}

void PetBrain::moveClamped(double by) { position = clampBetween(position + by, 0, track); }

void PetBrain::face(double x, double petLength) {
  facing = x > position + 0.5 * petLength ? PetFacing::forward : PetFacing::backward;
}

void PetBrain::stepTravel(double dt, platform::RandomSource& random) {
  using enum PetState;
  switch (state) {
    case run:
    case chaseBall:
      if (reducesMotion || elapsed >= duration) {
        if (state == chaseBall) {
          enter(sit, 3);
        } else {
          enterDefault(idle, random);
        }
        return;
      }
      if (moveToward(walkTarget, state == run ? 120 : 60, dt)) {
        // At the end, turn around and keep going.
        if (facing == PetFacing::forward) {
          facing = PetFacing::backward;
          walkTarget = 0;
        } else {
          facing = PetFacing::forward;
          walkTarget = track;
        }
      }
      return;
    case chaseButterfly:
      stepChaseButterfly(dt);
      return;
    case takeOutTrash:
      if (reducesMotion || moveToward(walkTarget, 36, dt)) enter(shakeOff, 1);
      return;
    case tiptoe:
      stepTiptoe(dt);
      return;
    case hide:
      stepHide(dt, random);
      return;
    case fastWalk:
      if (reducesMotion) {
        enter(jump, 0.8);
        isChargedHop = true;
        return;
      }
      if (moveToward(walkTarget, 120, dt)) {
        if (fastWalkHome) {
          // The outward leg is done: dash back home.
          walkTarget = *fastWalkHome;
          fastWalkHome.reset();
          facing = facing == PetFacing::forward ? PetFacing::backward : PetFacing::forward;
        } else {
          enter(jump, 0.8);
          isChargedHop = true;
        }
      }
      return;
    case stalk:
      stepStalk(dt, random);
      return;
    case fetchBall:
    case bringBall:
      if (reducesMotion) {
        enter(dropBall, 8);
        return;
      }
      if (moveToward(walkTarget, state == fetchBall ? 110 : 54, dt)) {
        if (state == fetchBall) {
          enter(pickUpBall, 0.45);
        } else {
          enter(dropBall, 8);
        }
      }
      return;
    case trotToBadge:
    case trotToBounce:
      if (reducesMotion || moveToward(walkTarget, 72, dt)) {
        if (state == trotToBadge) {
          enter(sniff, 2.4);
        } else if (bounceEnded) {
          enter(sit, 3);
        } else {
          enter(hopAtBounce, 3);
        }
      }
      return;
    default:
      return;  // tug, dragged and fall are stepped before anything else
  }
}

void PetBrain::stepChaseButterfly(double dt) {
  if (reducesMotion || elapsed >= duration) {
    enter(PetState::sit, 3);
    return;
  }
  const double length = butterflyPetLength;
  const bool ahead = butterflyBase > position + 0.5 * length;
  if (ahead != (facing == PetFacing::forward)) {
    facing = ahead ? PetFacing::forward : PetFacing::backward;
  } else {
    const double gap = butterflyBase - headPosition(position, length, facing);
    if (std::abs(gap) > 4 && (gap > 0) == (facing == PetFacing::forward)) {
      moveClamped(sign(gap) * std::min(std::abs(gap), 60 * dt));
    }
  }

  // Hop at the butterfly when it comes within reach.
  if (butterflyHopStart) {
    if (elapsed - *butterflyHopStart < kHopSeconds) return;
    butterflyHopStart.reset();
  }
  if (const auto butterfly = butterflyPosition();
      butterfly && std::abs(butterfly->x - headPosition(position, length, facing)) <= kHopReach) {
    butterflyHopStart = elapsed;
  }
}

void PetBrain::stepTiptoe(double dt) {
  const auto bird = visitorPlacement();
  if (!bird || reducesMotion || elapsed >= duration) {
    enter(PetState::sit, 3);
    isLookingUp = true;
    return;
  }
  const double gap = bird->along - headPosition(position, visitorPetLength, facing);
  if (std::abs(gap) <= kBirdReach) {
    enter(PetState::sit, 3);
    isLookingUp = true;
    return;
  }
  facing = gap > 0 ? PetFacing::forward : PetFacing::backward;
  moveClamped(sign(gap) * std::min(std::abs(gap), 16 * dt));
}

void PetBrain::stepHide(double dt, platform::RandomSource& random) {
  const auto cat = visitorPlacement();
  // The hide ends when the cat has walked off the far end of the walkway, judged by the way the
  // cat walks.
  const bool catLeft =
      cat && ((visitorFacing == PetFacing::backward && cat->along <= 0) ||
              (visitorFacing == PetFacing::forward && cat->along >= track + visitorPetLength));
  if (!cat || reducesMotion || elapsed >= duration || catLeft) {
    enterDefault(PetState::idle, random);
    return;
  }
  if (!isHiding) {
    if (moveToward(hideSpot, 90, dt)) isHiding = true;
  } else {
    facing =
        cat->along > position + 0.5 * visitorPetLength ? PetFacing::forward : PetFacing::backward;
  }
}

void PetBrain::stepStalk(double dt, platform::RandomSource& random) {
  if (reducesMotion || elapsed >= duration) {
    enterDefault(PetState::idle, random);
    return;
  }
  const double length = stalkPetLength;
  const bool ahead = stalkTarget > position + 0.5 * length;
  if (ahead != (facing == PetFacing::forward)) {
    facing = ahead ? PetFacing::forward : PetFacing::backward;
    return;
  }
  const double front = facing == PetFacing::forward ? position + length : position;
  const double gap = stalkTarget - front;
  if (std::abs(gap) <= kPounceReach) {
    if (elapsed >= kStalkPause) {
      pounceFrom = position;
      pounceTo = clampBetween(position + gap, 0, track);
      enter(PetState::pounce, 0.5);
    }
    return;
  }
  moveClamped(sign(gap) * (std::abs(gap) > 120 ? 48 : 16) * dt);
}

}  // namespace kibblet
