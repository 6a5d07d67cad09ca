// The pose curves at their breakpoints, and neutral under reduced motion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "tests/brain/BrainTesting.h"

using namespace kibblet;
using namespace brain_testing;

namespace {

// These tests read the pose curves, that is hop height, squash, tilt and spin, at chosen moments
// without running the brain. They put a brain into a state, write its elapsed time directly and
// compare the curve with a value worked out by hand. This works because the curves depend only on
// the state, the elapsed time and a few fields such as landedAt or sinceBonk, which a case sets
// after the brain is built. The last test turns on reduced motion and expects each curve to be
// flat in each state.
PetBrain posed(PetState state, double elapsed, double duration = 10) {
  PetBrain brain = brainIn(state, duration);
  brain.elapsed = elapsed;
  return brain;
}

}  // namespace

// The moments are where a curve starts, peaks or changes phase. A jump crouches until 0.14 s,
// flies for 0.5 s with its top of 26 at 0.39, lands at 0.64, is squashed deepest at 0.72 and is
// done at 0.8.
TEST(PetBrainPose, CurvesAtTheirBreakpoints) {
  using enum PetState;
  const double nan = std::nan("");
  struct Case {
    const char* name;
    PetState state;
    double elapsed;
    double hop, squash, tilt;  // NaN: not checked
    // Sets the fields that a curve needs besides state and time. A fall with landedAt 0.35 is 0.11
    // s past landing at 0.46, where the squash is deepest, and is back to 1 at 0.57.
    std::function<void(PetBrain&)> setup = nullptr;
  } cases[] = {
      {"jump at the start", jump, 0, 0, 1, 0},
      {"jump crouching", jump, 0.07, 0, 1 - 0.16 * std::sin(std::numbers::pi / 4), 0},
      {"jump takes off", jump, 0.14, 0, 0.84, 0},
      {"jump at its top", jump, 0.39, 26, 1.0, 0},
      {"jump stretched just before landing", jump, 0.64 - 1e-9, nan, 1.1, 0},
      {"jump lands", jump, 0.64, 0, 1.0, 0},
      {"jump squashed deepest", jump, 0.72, 0, 0.8, 0},
      {"jump done", jump, 0.8, 0, 1, 0},
      {"celebrate", celebrate, 0.25, 16, 1, 0},
      {"celebrate again", celebrate, 0.75, 16, 1, 0},
      {"backflip", backflip, 0.45, 36, 1, 0},
      {"dance", dance, 0.25, 3, 1, 0.07},
      {"hop at bounce", hopAtBounce, 0.275, 14, 1, 0},
      {"pounce", pounce, 0.25, 20, 1, 0},
      {"catch treat waits", catchTreat, 0.5, 0, 1, 0.12},
      {"catch treat leaps", catchTreat, 0.7, 14, 1, 0.12},
      {"catch treat turns", catchTreat, 0.1, 0, 1, 0.06},
      {"butterfly hop", chaseButterfly, 1.275, 9, 1, 0,
       [](PetBrain& b) { b.butterflyHopStart = 1.0; }},
      {"butterfly without a hop", chaseButterfly, 1.275, 0, 1, 0},
      {"falling", fall, 0.1, 40, 1, 0, [](PetBrain& b) { b.fallHeight = 40; }},
      {"landed", fall, 0.46, 0, 0.78, 0, [](PetBrain& b) { b.landedAt = 0.35; }},
      {"landed and rested", fall, 0.57, 0, 1, 0, [](PetBrain& b) { b.landedAt = 0.35; }},
      {"sit looking up", sit, 0.15, 0, 1, 0.06, [](PetBrain& b) { b.isLookingUp = true; }},
      {"sit", sit, 0.15, 0, 1, 0},
      {"watch butterfly", watchButterfly, 1, 0, 1, 0.12},
      {"headphones", headphones, 1 / 4.8, 0, 1, 0.05},
      {"sniff", sniff, 0, 0, 1, -0.07},
      {"sniff deepest", sniff, 1.0 / 6, 0, 1, -0.1},
      {"unearth", unearth, 1.0 / 16, 0, 1, 0.06 * (1 - 1.0 / 16 / 1.8)},
      {"tilt at ball", tiltAtBall, 0.1, 0, 1, 0.056},
      {"tilt at ball held", tiltAtBall, 1, 0, 1, 0.14},
      {"watch ball", watchBall, 1, 0, 1, 0},
      {"watch ball after a bonk", watchBall, 1, 0, 1, 0.12 * (1 - 1.0 / 12 / 0.8),
       [](PetBrain& b) { b.sinceBonk = 1.0 / 12; }},
      {"pick up ball", pickUpBall, 0.225, 0, 1, -0.14},
      {"tug", tug, 0.05, 0, 1, 0.035},
      {"tug pulled", tug, 1, 0, 1, 0.1},
      {"lean in", leanIn, 1.0 / 6, 0, 1, 0.06},
      {"belly rub rolls over", bellyRub, 0, 0, 1, 0.5},
      {"belly rub half over", bellyRub, 0.175, 0, 1, 0.25},
      {"belly rub on its back", bellyRub, 0.35, 0, 1, 0},
      {"belly rub wriggles", bellyRub, 0.45, 0, 1, 0.05},
      {"belly rub rolls back", bellyRub, 3.025, 0, 1, -0.25},
      {"belly rub ends", bellyRub, 3.2, 0, 1, -0.5},
      {"chew", chew, 1.0 / 6, 0, 1, -0.05},
      {"chase tail spins without tilt", chaseTail, 1.69, 0, 1, 0},
      {"chase tail wobbles", chaseTail, 1.79, 0, 1, 0.14 * (1 - 0.1 / 0.91)},
      {"high five", highFive, 0.6, 0, 1, 0.16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The belly rub needs its real duration, because rolling back is timed from the end: it takes
    // the last 0.35 s, so at 3.2 - 0.175 = 3.025 the pet is halfway, with a tilt of -0.25.
    PetBrain brain = posed(c.state, c.elapsed, c.state == bellyRub ? 3.2 : 10);
    if (c.setup) c.setup(brain);
    // NaN compares unequal even to itself, so it has to be recognised with isnan. It marks the
    // height a nanosecond before landing, which is not yet 0 within the tolerance.
    if (!std::isnan(c.hop)) {
      EXPECT_NEAR(brain.hopHeight(), c.hop, 1e-9);
    }
    EXPECT_NEAR(brain.squash(), c.squash, 1e-7);
    EXPECT_NEAR(brain.tilt(), c.tilt, 1e-9);
  }
}

TEST(PetBrainPose, TheJumpSnapsFromItsStretchToItsHeightAtLanding) {
  // The airborne stretch reaches 1.1 and the landing starts at 1.0: one frame of 10 %.
  const double before = posed(PetState::jump, std::nextafter(0.64, 0)).squash();
  // The two readings are neighbouring doubles in time, so the difference is the jump in the curve
  // and not motion between them.
  const double at = posed(PetState::jump, 0.64).squash();
  EXPECT_NEAR(before, 1.1, 1e-9);
  EXPECT_EQ(at, 1.0);
  // Everywhere else the squash is continuous.
  for (double e : {0.14, 0.8}) {
    // At take-off both sides give 0.84 and at the end both give 1, so one phase hands over to the
    // next without a visible snap.
    const double left = posed(PetState::jump, std::nextafter(e, 0)).squash();
    const double right = posed(PetState::jump, e).squash();
    EXPECT_NEAR(left, right, 1e-9) << e;
  }
}

// The spin speeds up with the square of the time: turns = 4 x (t / 1.69)². At 1.69 / √8 that is
// half a turn, at 1.69 / 4 a quarter, where the pet is edge-on and the scale flips from 0.2 to
// -0.2 without passing through 0.
TEST(PetBrainPose, SpinScaleKeepsItsSignAndAtLeastAFifth) {
  struct Case {
    double elapsed, scale;
  } cases[] = {
      {0, 1},
      {1.69 / std::sqrt(8.0), -1},  // half a turn
      {1.69 / 4 - 1e-6, 0.2},       // edge-on, still facing
      {1.69 / 4 + 1e-6, -0.2},      // edge-on, turned away
      {1.69, 1},                    // four turns, then still
      {2.5, 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(posed(PetState::chaseTail, c.elapsed).spinScale(), c.scale, 1e-9) << c.elapsed;
  }
  // Two seconds in steps of 0.01 cover the whole spin and the rest after it.
  for (int i = 0; i <= 200; ++i) {
    EXPECT_GE(std::abs(posed(PetState::chaseTail, i * 0.01).spinScale()), 0.2);
  }
  EXPECT_EQ(posed(PetState::jump, 0.3).spinScale(), 1);
}

TEST(PetBrainPose, SmallFlags) {
  EXPECT_FALSE(posed(PetState::highFive, 0.59).isHighFiveRaised());
  EXPECT_TRUE(posed(PetState::highFive, 0.6).isHighFiveRaised());
  EXPECT_FALSE(posed(PetState::wave, 1).isHighFiveRaised());

  PetBrain falling = posed(PetState::fall, 0.1);
  falling.fallDuration = 0.4;
  // Progress is elapsed / fallDuration, here 0.1 / 0.4, and is capped at 1 once the time is over.
  EXPECT_EQ(falling.fallProgress(), 0.25);
  falling.elapsed = 0.5;
  EXPECT_EQ(falling.fallProgress(), 1);
  // Having landed counts as complete even though 0.1 of 0.4 s would give 0.25.
  falling.landedAt = 0.4;
  falling.elapsed = 0.1;
  EXPECT_EQ(falling.fallProgress(), 1);
  // The landing is cleared first, so that the 1 below comes from the zero duration, which must not
  // be divided by.
  falling.landedAt.reset();
  falling.fallDuration = 0;
  EXPECT_EQ(falling.fallProgress(), 1);
  EXPECT_EQ(posed(PetState::idle, 0.1).fallProgress(), 1);
}

TEST(PetBrainPose, EveryCurveIsNeutralWhenMotionIsReduced) {
  for (PetState state : allPetStates()) {
    // The moments include the jump's top and landing, times during and after the tail chase, and
    // 3.0, when a belly rub of 3.2 s is rolling back.
    for (double e : {0.0, 0.1, 0.3, 0.39, 0.6, 0.64, 0.7, 1.0, 1.75, 3.0}) {
      PetBrain brain = posed(state, e, 3.2);
      brain.reducesMotion = true;
      // These fields would each move some curve, so a neutral result shows that reduced motion
      // overrides them and not merely that nothing was set.
      brain.isLookingUp = true;
      brain.sinceBonk = 0.1;
      brain.butterflyHopStart = 0;
      brain.landedAt = 0;
      brain.fallHeight = 30;
      SCOPED_TRACE(toString(state).toStdString() + " at " + std::to_string(e));
      EXPECT_EQ(brain.hopHeight(), 0);
      EXPECT_EQ(brain.spinScale(), 1);
      EXPECT_EQ(brain.squash(), 1);
      EXPECT_EQ(brain.tilt(), 0);
    }
  }
}
