// The brain's frame: clocks and mood, the states that come before everything else, the ends of
// the timed poses, and the signal chain of the ambient and signal-driven states.
#include <algorithm>
#include <cmath>
#include <limits>

#include "pet/BrainMath.h"
#include "pet/PetBrain.h"
#include "pet/PetStateGroups.h"
#include "pet/PosedMoods.h"
#include "pet/StateDurations.h"

namespace kibblet {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kGravity = 2400;      // points per second squared, for a dropped pet
constexpr double kLandingRest = 0.22;  // seconds a landed pet stays crouched
constexpr double kBonkTiltSeconds = 0.8;
constexpr double kSessionWalkSpeed = 24;  // toward the end of the track for a focus session

}  // namespace

PetMood moodFrom(const PetSignals& s) {
  PetMood mood;
  mood.isDrowsy = s.isLateNight || s.isLowBattery;
  mood.isStuffed = s.isDiskFull;
  mood.reducesMotion = s.reducesMotion;
  mood.isLowOnPower = s.isLowBattery;
  mood.isHot = s.isHot;
  mood.isOffline = s.isOffline;
  mood.isListening = s.isMusicPlaying;
  mood.isJuggling = s.isMemoryTight;
  return mood;
}

PetBrain::PetBrain(std::optional<double> start, double length) {
  track = positivePart(length);
  position = clampBetween(start.value_or(0.5 * track), 0, track);
}

void PetBrain::enter(PetState next, double seconds) {
  state = next;
  elapsed = 0;
  duration = seconds;
  isBallHeld = false;
  if (next != PetState::dragged && next != PetState::fall) carriesBall = false;
  sinceBonk.reset();
  landedAt.reset();
  butterflyHopStart.reset();
  visitorKind.reset();
  isChargedHop = false;
  isFreshFromBath = false;
  isHiding = false;
  isWatchingVisitor = false;
  isLookingUp = false;
  fallHeight = 0;
}

void PetBrain::enterDefault(PetState next, platform::RandomSource& random) {
  enter(next, defaultDuration(next, reducesMotion, random));
}

void PetBrain::step(double dt, const PetSignals& petSignals, platform::RandomSource& random) {
  using enum PetState;

  // 1. Clocks and flags; 2. mood, keeping the previous one for what has just switched on.
  elapsed += dt;
  reducesMotion = petSignals.reducesMotion;
  isFocusModeOn = petSignals.isFocusModeOn;
  isHushed = petSignals.isFocusing || petSignals.isFocusModeOn;
  const PetMood previous = mood;
  mood = moodFrom(petSignals);

  // 3. States handled before anything else.
  switch (state) {
    case pounce:
      position =
          clampBetween(pounceFrom + (pounceTo - pounceFrom) * std::min(1.0, 2 * elapsed), 0, track);
      break;
    case tug:
      // The tug ran out with the ball still in the user's hand: the view hands it to the pointer.
      if (elapsed >= duration) {
        enter(watchBall, kForever);
        isBallHeld = true;
      }
      return;
    case fall:
      if (!landedAt) {
        fallHeight = std::max(0.0, dropHeight - 0.5 * kGravity * elapsed * elapsed);
        if (!(elapsed >= fallDuration || reducesMotion)) return;
        fallHeight = 0;
        landedAt = std::min(fallDuration, elapsed);
      }
      if (elapsed - *landedAt >= kLandingRest || reducesMotion) {
        if (carriesBall) {
          returnBall();
        } else {
          enterDefault(idle, random);
        }
      }
      return;
    case dragged:
      return;  // the view moves the pet
    default:
      break;
  }

  // 4. The head-bonk wobble wears off.
  if (sinceBonk) {
    *sinceBonk += dt;
    if (*sinceBonk >= kBonkTiltSeconds) sinceBonk.reset();
  }

  // 5. The ball, the butterfly and the visitor.
  stepBall();
  stepButterfly(dt);
  stepVisitor(dt);

  // 6. A belly rub has no still version.
  if (state == bellyRub && reducesMotion) {
    enterDefault(idle, random);
    return;
  }

  // 7. A timed pose never ends early, then gives way to its fixed follow-up.
  if (oneShotStates.contains(state)) {
    if (elapsed < duration) return;
    endOneShot(random);
    return;
  }

  // 8. Travelling and special states.
  if (travelStates.contains(state) || state == stalk) {
    stepTravel(dt, random);
    return;
  }

  // 9. The ambient and signal-driven states obey the signals.
  stepSignals(dt, petSignals, previous, random);
}

void PetBrain::endOneShot(platform::RandomSource& random) {
  using enum PetState;
  switch (state) {
    case shakeOff: {
      const bool fresh = isFreshFromBath;
      enter(jump, 0.8);
      isFreshFromBath = fresh;
      break;
    }
    case pickUpBall:
      returnBall();
      break;
    case tiltAtBall:
      if (reducesMotion || track < 20) {
        enter(sit, 3);
      } else {
        walkTarget = facing == PetFacing::backward ? 0 : track;
        enter(chaseBall, 6);
      }
      break;
    case dig:
      enter(unearth, 1.8);
      break;
    case catchTreat:
      enter(chew, 1.4);
      break;
    case bath:
      enter(shakeOff, 1);
      isFreshFromBath = true;
      break;
    case watchBall:
      fetchTarget(ballSpot, fetchPetLength, -0.27 * fetchPetLength);
      enter(fetchBall, kForever);
      break;
    case playDead:
      enter(jump, 0.8);
      break;
    case watchButterfly:
      if (reducesMotion || track < 20) {
        enter(sit, 3);
      } else {
        enter(chaseButterfly, 7);
      }
      break;
    case stretch:
      enter(sleepy, 3);
      break;
    default:
      enterDefault(idle, random);
      break;
  }
}

void PetBrain::stepSignals(double dt, const PetSignals& petSignals, const PetMood& previous,
                           platform::RandomSource& random) {
  using enum PetState;

  if (petSignals.isAway) {
    if (state != sleep) enter(sleep, kForever);
    return;
  }
  if (state == sleep && !petSignals.isFocusing) {
    enterDefault(idle, random);  // the user is back and no session runs
    return;
  }
  if (petSignals.isFocusModeOn) {
    if (state != curledUp) enter(curledUp, kForever);
    return;
  }
  if (state == curledUp) {
    enterDefault(idle, random);  // the Focus ended
    return;
  }
  if (petSignals.isFocusing) {
    // A focus session: nap at the nearer end of the track.
    if (reducesMotion) {
      if (state != sleep) enter(sleep, kForever);
      return;
    }
    const double target = position < 0.5 * track ? 0 : track;
    const double gap = target - position;
    if (std::abs(gap) <= std::max(1.0, kSessionWalkSpeed * dt)) {
      position = target;
      if (state != sleep) enter(sleep, kForever);
      return;
    }
    if (!(state == walk && walkTarget == target)) {
      walkTarget = target;
      facing = target <= position ? PetFacing::backward : PetFacing::forward;
      enter(walk, kForever);
    }
    position += (gap > 0 ? 1 : -1) * kSessionWalkSpeed * dt;
    return;
  }
  if (petSignals.isTyping) {
    if (state != drum) enter(drum, kForever);
    return;
  }
  if (state == drum) {
    enterDefault(idle, random);  // typing stopped
    return;
  }

  if (ambientStates.contains(state)) {
    // (a) A mood pose whose mood has just switched on.
    for (const PosedMood& entry : posedMoods()) {
      if (entry.isOn(mood) && !entry.isOn(previous) && entry.state != state) {
        enterDefault(entry.state, random);
        return;
      }
    }
    // (b) Low power has just switched on: a tired walk, when there is room for one.
    bool drowsinessCounts = true;
    if (mood.isLowOnPower && !previous.isLowOnPower && !reducesMotion) {
      if (!walkingStates.contains(state) && randomWalkTarget(random)) {
        enter(tiredWalk, kForever);
        return;
      }
      drowsinessCounts = false;
    }
    // (c) Drowsiness has just switched on.
    if (drowsinessCounts && mood.isDrowsy && !previous.isDrowsy && state != sleepy) {
      enter(sleepy, 3);
      return;
    }
    // (d) A mood pose whose mood is over.
    if (const auto entry = posedMoodEntry(state); entry && !entry->isOn(mood)) {
      enterDefault(idle, random);
      return;
    }
  }

  if (walkingStates.contains(state)) {
    if (reducesMotion) {
      enterDefault(idle, random);
      return;
    }
    // The walk follows the battery, changing in place.
    const PetState kind = mood.isLowOnPower ? tiredWalk : walk;
    if (kind != state) {
      state = kind;
      elapsed = 0;
    }
    if (moveToward(walkTarget, state == walk ? 24 : 12, dt)) chooseNext(mood, random);
    return;
  }

  if (elapsed >= duration) chooseNext(mood, random);
}

}  // namespace kibblet
