/*
 * Gives a pet state its default length in two steps: a switch picks a range for the state, and
 * defaultDuration turns that range into one number. Idle and sit have true ranges, the posed moods
 * take theirs from their pose entry, and the other listed states give a single point. States that
 * wait for an outside event carry infinity along the same path, so callers must be able to handle
 * an infinite duration.
 */
#include "pet/StateDurations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pet/BallPhysics.h"
#include "pet/PosedMoods.h"

namespace kibblet {

namespace {

constexpr double kUntilEnded = std::numeric_limits<double>::infinity();

// Equal ends mean that no draw is needed, so defaultDuration leaves the random source untouched.
constexpr ClosedRange fixed(double seconds) { return {seconds, seconds}; }

}  // namespace

double watchBallDuration() {
  // Worked out on the first call and kept, since both arguments are constants.
  static const double seconds = BallPhysics::airSeconds(56, 30);
  return seconds;
}

ClosedRange defaultDurationRange(PetState state, bool reducesMotion) {
  using enum PetState;
  switch (state) {
    case idle:
      return {2, 5};
    case sit:
      return {4, 8};
    case walk:
    case tiredWalk:
    case drum:
    case sleep:
    case takeOutTrash:
    case fastWalk:
    case trotToBadge:
    case trotToBounce:
    case curledUp:
    case fetchBall:
    case bringBall:
    case dragged:
    case fall:
      return fixed(kUntilEnded);
    case stuffed:
    case hot:
    case offline:
    case dance:
    case juggle: {
      // A posed state without an entry falls back to 2 to 5 s, the same range as idle.
      const auto entry = posedMoodEntry(state);
      return entry ? entry->duration : ClosedRange{2, 5};
    }
    case jump:
      return fixed(0.8);
    case sleepy:
      return fixed(3);
    case celebrate:
      return fixed(1.5);
    case eat:
      return fixed(1.6);
    case shakeOff:
      return fixed(1);
    case pose:
      return fixed(1.6);
    case run:
      return fixed(0.8);
    case backflip:
      return fixed(0.9);
    case headphones:
      return fixed(4);
    case leash:
      return fixed(10);
    case sniff:
      return fixed(2.4);
    case hopAtBounce:
      return fixed(3);
    case stalk:
      return fixed(10);
    case pounce:
      return fixed(0.5);
    case dig:
      return fixed(2);
    case unearth:
      return fixed(1.8);
    case flinch:
      return fixed(3);
    case tiltAtBall:
      return fixed(2.5);
    case chaseBall:
      return fixed(6);
    case stretch:
      return fixed(2);
    case watchBall:
      return fixed(watchBallDuration());
    case pickUpBall:
      return fixed(0.45);
    case dropBall:
      return fixed(8);
    case tug:
      return fixed(2.4);
    case leanIn:
      return fixed(1.2);
    case bellyRub:
      return fixed(3.2);
    case wave:
      return fixed(2);
    case catchTreat:
      return fixed(0.9);
    case chew:
      return fixed(1.4);
    case bath:
      return fixed(3);
    case watchButterfly:
      return fixed(reducesMotion ? 4 : 1.5);
    case chaseButterfly:
      return fixed(7);
    case chaseTail:
      return fixed(2.6);
    case playDead:
      return fixed(2.5);
    case highFive:
      return fixed(1.2);
    case drinkWater:
      return fixed(4);
    case bedtime:
      return fixed(8.5);
    case tiptoe:
      return fixed(12);
    case hide:
      return fixed(40);
  }
  // The switch has no default label, so compilers can warn about a state it misses; such a value
  // gets idle's range.
  return {2, 5};
}

double defaultDuration(PetState state, bool reducesMotion, platform::RandomSource& random) {
  const ClosedRange range = defaultDurationRange(state, reducesMotion);
  // For an endless state both ends are infinity, so the comparison is false and infinity is
  // returned instead of entering a draw.
  return range.lo < range.hi ? range.draw(random) : range.lo;
}

}  // namespace kibblet
