// Actions and reactions started from outside the step: carrying and dropping the pet, the fetch
// game, dock-icon trots, the dash, tricks and the pointer reactions. Each one tests whether the
// pet may start it; a refused one changes nothing.
#include <algorithm>
#include <cmath>
#include <limits>

#include "pet/BallPhysics.h"
#include "pet/BrainMath.h"
#include "pet/PetBrain.h"
#include "pet/PetStateGroups.h"

namespace kibblet {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kGravity = 2400;
constexpr double kMinThrowRoom = 90;
constexpr double kMaxThrow = 320;
constexpr double kThrowHeight = 56;
constexpr double kThrowArc = 30;
constexpr double kDashLength = 90;
constexpr double kBellyRubEnding = 0.35;  // the roll back onto the paws

}  // namespace

bool PetBrain::isDraggedOrFalling() const {
  return state == PetState::dragged || state == PetState::fall;
}

void PetBrain::celebrate() {
  // Tests isFocusModeOn rather than the wider isHushed, so a focus session alone does not stop a
  // celebration. Busy states do not stop it either.
  if (isDraggedOrFalling() || isFocusModeOn) return;
  enter(PetState::celebrate, 1.5);
}

void PetBrain::pickUp() {
  fastWalkHome.reset();
  // A pet caught again while it is carried or falls keeps the ball it had in its mouth, and so
  // does one picked up in the middle of a tug.
  const bool carrying = state == PetState::pickUpBall || state == PetState::bringBall ||
                        state == PetState::tug || (isDraggedOrFalling() && carriesBall);
  // The ball test above must come first, because enter() replaces the state it reads.
  enter(PetState::dragged, kForever);
  carriesBall = carrying;
}

void PetBrain::drop(double at, double height) {
  if (state != PetState::dragged) return;
  position = clampBetween(at, 0, track);
  // Without a height, or with reduced motion, there is no fall: the pet goes straight on to
  // returning its ball or idling.
  if (!reducesMotion && height > 0) {
    enter(PetState::fall, kForever);  // carriesBall survives into the fall
    dropHeight = height;
    fallHeight = height;
    // Free fall from rest, h = g·t²/2 solved for t: a drop from 300 points takes sqrt(600 / 2400)
    // = 0.5 s.
    fallDuration = std::sqrt(2 * height / kGravity);
  } else if (carriesBall) {
    returnBall();
  } else {
    enter(PetState::idle, 2);
  }
}

void PetBrain::returnBall() {
  // Closer than 20 points the walk is skipped: with home at 100, a pet at 115 drops the ball at
  // once, one at 120 walks.
  if (std::abs(fetchHome - position) >= 20 && !reducesMotion) {
    facing = position >= fetchHome ? PetFacing::backward : PetFacing::forward;
    walkTarget = fetchHome;
    enter(PetState::bringBall, kForever);
  } else {
    enter(PetState::dropBall, 8);  // right where the pet stands
  }
}

bool PetBrain::throwBall(double petLength, double ballRadius, platform::RandomSource& random) {
  // dropBall is let through whatever isBusy says of it, so the next throw can follow while the pet
  // waits with the ball.
  if (state != PetState::dropBall && kibblet::isBusy(state)) return false;
  fetchHome = position;
  fetchPetLength = petLength;

  const double back = position;
  const double ahead = track - position;
  // With under 90 points on both sides the ball is not thrown but lies at the pet's feet, and the
  // call still counts as accepted. Past this test at least one side has room, which the choice
  // below relies on.
  if (reducesMotion || std::max(back, ahead) < kMinThrowRoom) {
    enter(PetState::dropBall, 8);
    return true;
  }
  // The side is chosen in proportion to its room, unless only one side has enough.
  bool forward;
  if (back < kMinThrowRoom) {
    forward = true;
  } else if (ahead < kMinThrowRoom) {
    forward = false;
  } else {
    // With 100 points behind and 300 ahead the ball goes forward three times in four.
    forward = ahead / (back + ahead) > random.real(0, 1);
  }
  const double room = forward ? ahead : back;
  // The chosen side has at least 90 points, so the range is never reversed.
  const double distance = ClosedRange{kMinThrowRoom, std::min(kMaxThrow, room)}.draw(random);

  throwFrom = position + 0.5 * petLength;
  throwHeight = kThrowHeight;
  throwArc = kThrowArc;
  // The distance counts from the pet's end on that side. For a pet of 60 at position 200 and a
  // distance of 150, the ball lands at 410 forward or 50 backward. The clamp keeps the whole ball
  // on the walkway.
  const double landing = forward ? position + petLength + distance : position - distance;
  ballSpot = throwTo = clampBetween(landing, ballRadius, track + petLength - ballRadius);
  // Walls and a ceiling left from a released throw would otherwise apply to this plain one.
  throwWalls.reset();
  throwCeiling.reset();
  facing = forward ? PetFacing::forward : PetFacing::backward;
  // Watching lasts as long as the flight, so it must use the same height and arc as stored above.
  enter(PetState::watchBall, BallPhysics::airSeconds(kThrowHeight, kThrowArc));
  return true;
}

bool PetBrain::startTug(double pointerAlong, double petLength) {
  if (state != PetState::pickUpBall && state != PetState::bringBall) return false;
  face(pointerAlong, petLength);
  enter(PetState::tug, 2.4);
  return true;
}

void PetBrain::faceTug(double pointerAlong, double petLength) {
  if (state == PetState::tug) face(pointerAlong, petLength);
}

void PetBrain::endBallChase() {
  if (state == PetState::tiltAtBall || state == PetState::chaseBall) enter(PetState::sit, 3);
}

void PetBrain::takeOutTrash(bool towardStart) {
  if (kibblet::isBusy(state) || isHushed) return;
  walkTarget = towardStart ? 0 : track;
  facing = towardStart ? PetFacing::backward : PetFacing::forward;
  // A pet already within a point of the end has no walk to make and goes straight to shaking off.
  if (reducesMotion || std::abs(walkTarget - position) <= 1) {
    enter(PetState::shakeOff, 1);
  } else {
    enter(PetState::takeOutTrash, kForever);
  }
}

void PetBrain::trotToBounce(double iconAlong, double petLength) {
  if (kibblet::isBusy(state) || isHushed) return;
  bounceEnded = false;
  if (!reducesMotion) {
    const bool ahead = iconAlong > position + 0.5 * petLength;
    // Stops 40 points short of the icon. For an icon at 300 ahead of a pet of 60, the target is
    // 200, so the pet covers 200 ... 260.
    const double target =
        clampBetween(ahead ? iconAlong - 40 - petLength : iconAlong + 40, 0, track);
    if (std::abs(target - position) >= 1) {
      face(iconAlong, petLength);
      walkTarget = target;
      enter(PetState::trotToBounce, kForever);
      return;
    }
  }
  enter(PetState::hopAtBounce, 3);
}

void PetBrain::trotToBadge(double iconAlong, double petLength) {
  if (kibblet::isBusy(state) || isHushed) return;
  if (!reducesMotion) {
    const bool ahead = iconAlong > position + 0.5 * petLength;
    // No gap here, unlike trotToBounce: the pet's near end stops right at the icon.
    const double target = clampBetween(ahead ? iconAlong - petLength : iconAlong, 0, track);
    if (std::abs(target - position) >= 1) {
      face(iconAlong, petLength);
      walkTarget = target;
      enter(PetState::trotToBadge, kForever);
      return;
    }
  }
  enter(PetState::sniff, 2.4);
}

void PetBrain::dash() {
  if (kibblet::isBusy(state) || isHushed) return;
  const double back = position;
  const double ahead = track - position;
  const double room = std::max(back, ahead);
  const bool forward = ahead >= back;
  if (reducesMotion || room < 20) {
    enter(PetState::jump, 0.8);
    // Set after enter(), which resets the per-state fields.
    isChargedHop = true;
    return;
  }
  fastWalkHome = position;
  // A full dash is 90 points; with less room it ends at the track's end. At position 50 on a track
  // of 120 the pet runs to 120.
  if (room >= kDashLength) {
    walkTarget = forward ? position + kDashLength : position - kDashLength;
  } else {
    walkTarget = forward ? track : 0;
  }
  facing = forward ? PetFacing::forward : PetFacing::backward;
  enter(PetState::fastWalk, kForever);
}

bool PetBrain::doTrick(Trick trick) {
  // Only a busy state refuses a trick; isHushed is not tested, unlike in dash or the trots.
  if (kibblet::isBusy(state)) return false;
  switch (trick) {
    case Trick::chaseTail:
      enter(PetState::chaseTail, 2.6);
      break;
    case Trick::playDead:
      enter(PetState::playDead, 2.5);
      break;
    case Trick::highFive:
      enter(PetState::highFive, 1.2);
      break;
  }
  return true;
}

bool PetBrain::stalk(double target, double petLength) {
  if (!stalkStartStates.contains(state) || reducesMotion || track < 20) return false;
  stalkTarget = target;
  stalkPetLength = petLength;
  face(target, petLength);
  enter(PetState::stalk, 10);
  return true;
}

bool PetBrain::run() {
  if (!runStartStates.contains(state) || reducesMotion || track < 20) return false;
  // Runs the way the pet already faces, whereas dash picks the roomier side.
  walkTarget = facing == PetFacing::backward ? 0 : track;
  enter(PetState::run, 0.8);
  return true;
}

bool PetBrain::leanIn(double pointerAlong, double petLength) {
  if (!leanInStartStates.contains(state)) return false;
  if (state == PetState::leanIn) {
    // Repeated calls prolong the lean but cannot shorten it: at 1 s the end moves from 1.2 to 2.2
    // s.
    duration = std::max(duration, elapsed + 1.2);
  } else {
    face(pointerAlong, petLength);
    enter(PetState::leanIn, 1.2);
  }
  return true;
}

bool PetBrain::bellyRub() {
  if (reducesMotion) return false;
  if (state == PetState::bellyRub) {
    if (elapsed > duration - kBellyRubEnding) return false;  // already rolling back
    // Together with the 0.35 s ending this matches the initial 3.2 s. A stroke at 2 s moves the
    // end to 4.85 s and the roll back to 4.5 s.
    duration = std::max(duration, elapsed + 2.85);
    return true;
  }
  if (!leanInStartStates.contains(state)) return false;
  enter(PetState::bellyRub, 3.2);
  return true;
}

void PetBrain::endBellyRub() {
  if (state != PetState::bellyRub) return;
  // Leaves time for the roll back, and at least 0.35 s before it: ending at 0.1 s gives 0.7 s in
  // all, ending at 2 s gives 2.35 s. The outer min keeps a rub that is already ending from being
  // prolonged.
  duration = std::min(duration, std::max(kBellyRubEnding, elapsed) + kBellyRubEnding);
}

void PetBrain::endPose(bool now) {
  if (state != PetState::pose) return;
  // Can only bring the end closer, so calling it again does not stretch the pose.
  duration = std::min(duration, now ? elapsed : elapsed + 0.6);
}

std::optional<double> PetBrain::treatToss() const {
  // Progress of the toss from 0 up to 1 over the first 0.7 s; 0.35 s gives 0.5.
  if (state == PetState::catchTreat && elapsed < 0.7) return elapsed / 0.7;
  return std::nullopt;
}

bool PetBrain::isWavePawUp() const {
  if (state != PetState::wave) return false;
  // The paw changes every quarter second: up from 0 to 0.25 s, down until 0.5 s, and so on. With
  // reduced motion it stays up.
  return reducesMotion || std::fmod(std::floor(4 * elapsed), 2) == 0;
}

void PetBrain::fetchTarget(double spot, double petLength, double reach) {
  double target;
  if (spot > position + 0.5 * petLength) {
    // Leaves `reach` between the pet's leading end and the ball: spot 300, reach 10 and length 60
    // give 230, so that end stands at 290.
    target = spot - reach - petLength;
    facing = PetFacing::forward;
  } else {
    target = spot + reach;
    facing = PetFacing::backward;
  }
  walkTarget = clampBetween(target, 0, track);
}

}  // namespace kibblet
