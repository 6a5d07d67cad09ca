// A simulated day of random input, gestures and reactions: the brain keeps its invariants at
// every step.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "pet/BallPhysics.h"
#include "pet/BrainMath.h"
#include "pet/PetStateGroups.h"
#include "tests/brain/BrainTesting.h"

using namespace kibblet;
using namespace brain_testing;

namespace {

// A simulated day runs twice with fixed seeds: random signals, gestures and frame lengths are
// thrown at one brain, and after each step its fields are checked against rules that must hold in
// whatever state it is. In each round the flags and gestures come first, then the brain is copied,
// stepped and compared with the copy, so what is judged is the change made by step. The generator
// called world decides what happens to the pet, while random is the one handed to the brain for
// its own choices. The first broken rule ends the test with the time, the step and both states.
constexpr double kLength = 60;
constexpr double kHeight = 46;

bool finite(double x) { return std::isfinite(x); }
// An empty optional counts as finite: having no value is normal, while a NaN or infinite one is
// not.
bool finite(const std::optional<double>& x) { return !x || std::isfinite(*x); }

// What is wrong with the brain after a step of `dt` from `before`; empty when nothing is.
std::string violation(const PetBrain& before, const PetBrain& b, double dt) {
  std::ostringstream out;
  // Written as a negated range so that NaN, for which each comparison is false, is reported too.
  // The check on elapsed below works the same way.
  if (!(b.position >= 0 && b.position <= b.track))
    out << "position " << b.position << " off the track; ";
  // The bound is strict: a step that reaches the duration must already have moved on to another
  // state or started over.
  if (!(b.elapsed < b.duration))
    out << "elapsed " << b.elapsed << " reached " << b.duration << "; ";
  // The duration is tested only for NaN, so an infinite one passes. The curves are evaluated as
  // well, since finite fields can still yield a bad quotient or root.
  const bool numbers =
      finite(b.position) && finite(b.track) && finite(b.elapsed) && !std::isnan(b.duration) &&
      finite(b.walkTarget) && finite(b.fastWalkHome) && finite(b.dropHeight) &&
      finite(b.fallHeight) && finite(b.fallDuration) && finite(b.landedAt) &&
      finite(b.stalkTarget) && finite(b.pounceFrom) && finite(b.pounceTo) && finite(b.throwFrom) &&
      finite(b.ballSpot) && finite(b.throwHeight) && finite(b.throwArc) && finite(b.throwTo) &&
      finite(b.throwCeiling) && finite(b.fetchHome) && finite(b.sinceBonk) &&
      finite(b.butterflyBase) && finite(b.butterflyTime) && finite(b.butterflyHopStart) &&
      finite(b.visitorAlong) && finite(b.visitorTime) && finite(b.hideSpot) &&
      finite(b.hopHeight()) && finite(b.spinScale()) && finite(b.fallProgress()) &&
      finite(b.squash()) && finite(b.tilt());
  if (!numbers) out << "a field or curve is not a finite number; ";
  if (const auto p = b.butterflyPosition(); p && !(finite(p->x) && finite(p->height))) {
    out << "butterfly not finite; ";
  }
  if (const auto v = b.visitorPlacement(); v && !(finite(v->along) && finite(v->height))) {
    out << "visitor not finite; ";
  }
  // The limit is the larger drop height from before and after the step, so a step that changes it
  // is not reported for that.
  if (b.fallHeight < 0 || b.fallHeight > std::max(before.dropHeight, b.dropHeight)) {
    out << "fall height " << b.fallHeight << "; ";
  }
  if (b.bonksThisFlight > 2) out << "bonked " << b.bonksThisFlight << " times; ";
  // Looked at only in a step that added a bonk, when the ball's resting place has just been chosen
  // anew.
  if (b.bonks > before.bonks && !(b.ballSpot >= b.fetchDock.lo && b.ballSpot <= b.fetchDock.hi)) {
    out << "bonked ball rests off the dock at " << b.ballSpot << "; ";
  }
  // A timed pose is never left before its time, except by a bonk or a still belly rub.
  const bool restarted = b.state != before.state || b.elapsed != before.elapsed + dt;
  // Elapsed is compared as well as the state, which catches a pose that starts over as itself. A
  // pose at 0.4 of 1.0 stepped by 0.1 must read 0.5; if it reads 0, it was restarted, and 0.5 <
  // 1.0 makes that too early.
  if (oneShotStates.contains(before.state) && restarted && before.elapsed + dt < before.duration &&
      b.bonks == before.bonks && !(before.state == PetState::bellyRub && b.reducesMotion)) {
    out << toString(before.state).toStdString() << " ended early at " << before.elapsed + dt
        << " of " << before.duration << "; ";
  }
  return out.str();
}

// The view's ball release: a flight between the room's walls and below its ceiling.
void releaseBall(PetBrain& b, platform::RandomSource& world) {
  // The walls stand up to 40 beyond either end of the walkway, so a ball can fly further than it
  // may come to rest.
  const ClosedRange walls{-world.real(0, 40), b.track + kLength + world.real(0, 40)};
  b.throwWalls = walls;
  b.throwCeiling = world.coin() ? std::optional<double>(world.real(40, 300)) : std::nullopt;
  b.throwFrom = b.position + world.real(0, kLength);
  // The aim may lie far outside the walls; it is folded between them and then clamped to the dock
  // further down to give the resting spot.
  b.throwTo = b.throwFrom + world.real(-700, 700);
  b.throwHeight = world.real(0, 150);
  b.throwArc = world.real(0, 70);
  // The margin of 3.45 equals 0.075 x kHeight, the value that act passes to throwBall.
  b.fetchDock = {3.45, b.track + kLength - 3.45};
  b.fetchPetLength = kLength;
  b.fetchPetHeight = kHeight;
  b.ballSpot =
      clampBetween(BallPhysics::foldBetween(b.throwTo, walls), b.fetchDock.lo, b.fetchDock.hi);
  // The count must restart with each release, because violation allows two bonks for one flight.
  b.bonksThisFlight = 0;
  b.bonkArmed = false;
  // The watch lasts exactly as long as the ball is in the air, worked out from the height and arc
  // drawn above.
  b.enter(PetState::watchBall, BallPhysics::airSeconds(b.throwHeight, b.throwArc));
}

// One gesture or reaction, as the view and the controller make them.
void act(PetBrain& b, platform::RandomSource& world, platform::RandomSource& random) {
  const double along = world.real(0, b.track + kLength);
  // Both ends of the range can come up: 0 to 20 have their own case, and 21 reaches the default,
  // which releases a held ball.
  switch (world.integer(0, 21)) {
    case 0:
      b.celebrate();
      break;
    case 1:
      b.pickUp();
      break;
    case 2:
      b.throwBall(kLength, 0.075 * kHeight, random);
      break;
    case 3:
      b.startTug(along, kLength);
      break;
    case 4:
      b.endBallChase();
      break;
    case 5:
      b.takeOutTrash(world.coin());
      break;
    case 6:
      b.trotToBounce(along, kLength);
      break;
    case 7:
      b.trotToBadge(along, kLength);
      break;
    case 8:
      b.dash();
      break;
    case 9:
      b.doTrick(allTricks[world.integer(0, 2)]);
      break;
    case 10:
      b.watchButterfly(kLength);
      break;
    case 11:
      b.visit(allVisitorKinds[world.integer(0, 1)], kLength);
      break;
    case 12:
      b.stalk(along, kLength);
      break;
    case 13:
      b.run();
      break;
    case 14:
      b.leanIn(along, kLength);
      break;
    case 15:
      b.bellyRub();
      break;
    case 16:
      b.endBellyRub();
      break;
    case 17:
      b.endPose(world.coin());
      break;
    case 18:
      b.bounceEnded = true;
      break;
    case 19: {
      // The controller and the view enter these directly.
      constexpr PetState direct[] = {
          PetState::pose,       PetState::leash,      PetState::bath,    PetState::tiltAtBall,
          PetState::catchTreat, PetState::dig,        PetState::stretch, PetState::eat,
          PetState::backflip,   PetState::headphones, PetState::flinch,  PetState::wave,
          PetState::drinkWater, PetState::bedtime,    PetState::jump,    PetState::sleepy,
      };
      // Busy states are left alone here, since entering another state directly would cut them
      // short and drop what they were doing.
      if (!isBusy(b.state)) b.enterDefault(direct[world.integer(0, std::size(direct) - 1)], random);
      break;
    }
    case 20: {
      // The walkway changed: the view clamps the position and the walk target into it.
      b.track = world.real(0, 1) < 0.1 ? world.real(0, 30) : world.real(100, 900);
      // When the track shrinks from 500 to 120, a pet at 400 is moved to 120 at once; otherwise it
      // would start the next step off the track. One change in ten gives a track below 30, where a
      // random walk may find no room.
      b.position = clampBetween(b.position, 0, b.track);
      b.walkTarget = clampBetween(b.walkTarget, 0, b.track);
      break;
    }
    default:
      if (b.state == PetState::pickUpBall || b.state == PetState::bringBall) releaseBall(b, world);
      break;
  }
}

}  // namespace

TEST(PetBrainDay, ADayOfRandomSignalsAndGesturesKeepsTheInvariants) {
  for (uint64_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    platform::SystemRandom world(seed);
    platform::SystemRandom random(seed * 7919);
    PetBrain brain(std::nullopt, 500);
    PetSignals input;
    // The pointers refer to fields of input, so flipping one changes the signals that the next
    // step receives.
    bool* const flags[] = {&input.isTyping,       &input.isAway,        &input.isLateNight,
                           &input.isFocusing,     &input.isDiskFull,    &input.isLowBattery,
                           &input.isHot,          &input.isOffline,     &input.isMemoryTight,
                           &input.isMusicPlaying, &input.reducesMotion, &input.isFocusModeOn};
    std::set<PetState> visited;
    double t = 0;
    int steps = 0;
    while (t < 24 * 3600) {
      // Frames of the view: mostly short, now and then a long calm one.
      const double dt = world.real(0, 1) < 0.01 ? world.real(0, 20) : world.real(0.001, 0.25);
      if (world.real(0, 1) < 0.002) {
        bool* flag = flags[world.integer(0, std::size(flags) - 1)];
        // Signals that end behaviours are short-lived; reduced motion is rare.
        *flag = flag == &input.reducesMotion ? world.real(0, 1) < 0.2 : !*flag;
      }
      // A frame averages about 0.22 s, so a day has some 385,000 steps, about 3,850 gestures and
      // roughly 175 of each kind.
      if (world.real(0, 1) < 0.01) act(brain, world, random);
      // Gestures that belong to one state are tried on every step while it lasts, because act
      // alone would seldom hit it in time. The drop point may lie 50 beyond either end, and the
      // position must still be on the track after the step.
      if (brain.state == PetState::dragged && world.real(0, 1) < 0.05) {
        brain.drop(world.real(-50, brain.track + 50),
                   world.real(0, 1) < 0.3 ? 0 : world.real(0, 300));
      }
      if (brain.state == PetState::watchBall && brain.isBallHeld && world.real(0, 1) < 0.05) {
        releaseBall(brain, world);
      }
      if ((brain.state == PetState::pickUpBall || brain.state == PetState::bringBall) &&
          world.real(0, 1) < 0.02) {
        brain.startTug(world.real(0, brain.track + kLength), kLength);
      }
      if (brain.state == PetState::tug) {
        brain.faceTug(world.real(0, brain.track + kLength), kLength);
        if (world.real(0, 1) < 0.02) brain.returnBall();
      }

      // Copied after the gestures: taken earlier, a pose cut short by a gesture would look as if
      // step had ended it.
      const PetBrain before = brain;
      brain.step(dt, input, random);
      visited.insert(brain.state);
      const std::string wrong = violation(before, brain, dt);
      if (!wrong.empty()) {
        // FAIL returns from the test, so one broken rule does not flood the log for the rest of
        // the day.
        FAIL() << "at " << t << " s, step " << steps << " of " << dt << " s from "
               << toString(before.state).toStdString() << " to "
               << toString(brain.state).toStdString() << ": " << wrong;
      }
      t += dt;
      ++steps;
    }
    // Guards against a day that passes only because the brain got stuck in a few states.
    EXPECT_GT(visited.size(), 50u);  // the day went through most of the pet's life
  }
}
