// Default behaviour (weights, picks, random walks) and the movers of the travelling states.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/brain/BrainTesting.h"

using namespace kibblet;
using namespace brain_testing;

namespace {

// These tests pin the brain's default behaviour: how likely each next state is, how one draw picks
// among them, where a random walk leads, and how the travelling states move and end. The draws a
// case needs are queued on a ScriptedRandom before the call that uses them, in the order the brain
// takes them: first the pick, then a walk's direction, then a length or duration. The table tests
// call one function per row, while the others build a PetBrain in a given state, advance it with
// step and read its fields.
PetMood moodWith(std::initializer_list<bool PetMood::*> on) {
  PetMood m;
  for (auto f : on) m.*f = true;
  return m;
}

}  // namespace

// Each mood adds its own state after the base entries and scales walk by 0.8: idle while hot and
// listening gives walk 0.6 x 0.8 x 0.8 = 0.384, plus hot 0.08 and dance 0.15. The totals need not
// be 1; drowsy idle adds up to 0.99.
TEST(PetBrainBehaviour, TransitionWeights) {
  using enum PetState;
  const auto drowsy = &PetMood::isDrowsy;
  const auto still = &PetMood::reducesMotion;
  struct Case {
    PetState state;
    PetMood mood;
    // The order counts, because entries are compared by index: base states come first, then the
    // mood states in the brain's own order, whatever order moodWith got them in.
    std::vector<StateWeight> expected;
  } cases[] = {
      {idle, {}, {{idle, 0.15}, {walk, 0.6}, {sit, 0.25}}},
      {walk, {}, {{idle, 0.6}, {sit, 0.4}}},
      {tiredWalk, {}, {{idle, 0.6}, {sit, 0.4}}},
      {sit, {}, {{idle, 0.5}, {walk, 0.5}}},
      {sleepy, {}, {{idle, 0.4}, {sit, 0.6}}},
      {juggle, {}, {{idle, 0.5}, {sit, 0.5}}},
      {drum, {}, {{idle, 1}}},
      // Moods reach only ambient states.
      {jump, moodWith({drowsy, &PetMood::isListening}), {{idle, 1}}},
      {idle, moodWith({still}), {{idle, 0.15}, {sit, 0.25}}},
      {idle, moodWith({drowsy}), {{idle, 0.15}, {walk, 0.48}, {sit, 0.25}, {sleepy, 0.11}}},
      {sleepy, moodWith({drowsy}), {{idle, 0.4}, {sit, 0.6}}},
      {walk, moodWith({drowsy}), {{idle, 0.6}, {sit, 0.4}, {sleepy, 0.11}}},
      {idle,
       moodWith({&PetMood::isHot, &PetMood::isListening}),
       {{idle, 0.15}, {walk, 0.6 * 0.8 * 0.8}, {sit, 0.25}, {hot, 0.08}, {dance, 0.15}}},
      // The current pose gets no boost of its own.
      {dance,
       moodWith({&PetMood::isListening, &PetMood::isHot}),
       {{idle, 0.5}, {sit, 0.5}, {hot, 0.08}}},
      {sit,
       moodWith({drowsy, &PetMood::isStuffed, &PetMood::isOffline}),
       {{idle, 0.5},
        {walk, 0.5 * 0.8 * 0.8 * 0.8},
        {sleepy, 0.11},
        {stuffed, 0.025},
        {offline, 0.08}}},
      // A still pet never walks, whatever its moods.
      {sit, moodWith({still, &PetMood::isJuggling}), {{idle, 0.5}, {juggle, 0.08}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.state).toStdString());
    const StateWeights got = PetBrain::transitionWeights(c.state, c.mood);
    // This must stop the test on a mismatch, since the loop below indexes expected by the size of
    // got.
    ASSERT_EQ(got.size(), int(c.expected.size()));
    for (int i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].state, c.expected[i].state) << i;
      EXPECT_NEAR(got[i].weight, c.expected[i].weight, 1e-12) << i;
    }
  }
}

// The pick goes through the entries in order and takes each losing weight off the draw. With r =
// 0.75, idle leaves 0.6, which walk's 0.6 does not exceed, so sit wins.
TEST(PetBrainBehaviour, WeightedPickAtItsBounds) {
  StateWeights weights;
  weights.append(PetState::idle, 0.15);
  weights.append(PetState::walk, 0.6);
  weights.append(PetState::sit, 0.25);
  // Added in the order of the entries, because doubles summed in another order can differ in the
  // last bit.
  const double total = 0.15 + 0.6 + 0.25;
  struct Case {
    double r;
    PetState picked;
  } cases[] = {
      {0, PetState::idle},    {std::nextafter(0.15, 0), PetState::idle},
      {0.15, PetState::walk},  // an entry wins only when its weight exceeds what is left
      {0.75, PetState::sit},  {std::nextafter(total, 0), PetState::sit},
      {total, PetState::sit},  // rounding that leaves no winner gives the last entry
  };
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.below(total, c.r);
    EXPECT_EQ(PetBrain::weightedPick(weights, random), c.picked) << c.r;
  }
}

// A walk is at least 20 long and at most the room on its side. From 200 going back with a draw of
// 0.5, the length is 20 + 0.5 x (200 - 20) = 110, so the target is 90. The coin is drawn only when
// both sides have room for 20; at 390 of 400 only backward is left.
TEST(PetBrainBehaviour, RandomWalkTarget) {
  struct Case {
    double position, track;
    std::function<void(ScriptedRandom&)> draws;
    bool ok;
    double target;
    PetFacing facing;
  } cases[] = {
      {5, 10, nullptr, false, -1, PetFacing::backward},
      {0, 19.99, nullptr, false, -1, PetFacing::backward},
      {0, 20, [](ScriptedRandom& r) { r.closed(0.5); }, true, 20, PetFacing::forward},
      {390, 400, [](ScriptedRandom& r) { r.closed(1); }, true, 0, PetFacing::backward},
      {10, 400, [](ScriptedRandom& r) { r.closed(0); }, true, 30, PetFacing::forward},
      {200, 400, [](ScriptedRandom& r) { r.coin(true).closed(0); }, true, 220, PetFacing::forward},
      {200, 400, [](ScriptedRandom& r) { r.coin(false).closed(0.5); }, true, 90,
       PetFacing::backward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ScriptedRandom random;
    if (c.draws) c.draws(random);
    PetBrain brain(c.position, c.track);
    // A target off the track and a backward facing make it visible whether the call wrote them: a
    // refused walk must keep both, and a forward walk must turn the pet.
    brain.walkTarget = -1;
    brain.facing = PetFacing::backward;
    const PetBrain before = brain;
    EXPECT_EQ(brain.randomWalkTarget(random), c.ok);
    if (!c.ok) {
      EXPECT_TRUE(brain == before);
    }
    EXPECT_NEAR(brain.walkTarget, c.target, 1e-9);
    EXPECT_EQ(brain.facing, c.facing);
  }
}

// Both pets sit with a duration of 4, so a single step of 4 ends the sit and makes the brain pick
// again.
TEST(PetBrainBehaviour, APickOfWalkWithoutRoomIdlesAndALowBatteryWalkIsTired) {
  ScriptedRandom random;
  PetBrain cramped = brainIn(PetState::sit, 4, 5, 10);
  // Sit weighs idle 0.5 and walk 0.5, so 0.9 leaves 0.4 after idle and picks walk. A track of 10
  // has no room for the shortest walk of 20, and the brain falls back to idle.
  random.below(1, 0.9).closed(0);  // walk, then idle's duration
  cramped.step(4, {}, random);
  EXPECT_EQ(cramped.state, PetState::idle);

  PetBrain tired = brainIn(PetState::sit, 4, 100, 400);
  const PetSignals battery = signalsWith({&PetSignals::isLowBattery});
  tired.mood = moodFrom(battery);  // not new any more
  // sit, drowsy: idle 0.5, walk 0.5 x 0.8, sleepy 0.11, so 0.6 picks walk.
  random.below(0.5 + 0.4 + 0.11, 0.6).coin(false).closed(0);
  tired.step(4, battery, random);
  EXPECT_EQ(tired.state, PetState::tiredWalk);
  // The false coin sends the pet back and the draw of 0 gives the shortest walk, 100 - 20 = 80.
  EXPECT_EQ(tired.walkTarget, 80);
}

// One step of 0.25 s covers speed x 0.25, for example 30 points for a run at 120. A target exactly
// that far must be reached, and acted on, within the same step.
TEST(PetBrainMovers, ArriveWithinTheStepAndActOnArrival) {
  using enum PetState;
  struct Case {
    PetState state;
    double speed;
    PetState arrival;  // the state after arriving
  } cases[] = {
      {run, 120, run},  // turns around
      {chaseBall, 60, chaseBall},
      {takeOutTrash, 36, shakeOff},
      {fastWalk, 120, jump},
      {fetchBall, 110, pickUpBall},
      {bringBall, 54, dropBall},
      {trotToBadge, 72, sniff},
      {trotToBounce, 72, hopAtBounce},
      {walk, 24, sit},
      {tiredWalk, 12, sit},
  };
  const double dt = 0.25;
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.state).toStdString());
    // A target 0.001 further must leave the pet in its state, having moved the full distance of
    // the step.
    for (double beyond : {0.0, 0.001}) {
      ScriptedRandom random;
      PetBrain brain(100, 400);
      // The two chases get a finite duration longer than the step; the rest get kForever, so that
      // arriving is what ends them.
      brain.enter(c.state, c.state == run || c.state == chaseBall ? 5 : kForever);
      brain.walkTarget = 100 + c.speed * dt + beyond;
      PetSignals s;
      s.isLowBattery = c.state == tiredWalk;
      brain.mood = moodFrom(s);
      // Ordinary walks have no fixed follow-up and pick by weight on arrival. Of idle 0.6 and sit
      // 0.4, a draw of 0.9 leaves 0.3 and picks sit; the second draw is the sit's duration. The
      // tired walk is drowsy too, which adds 0.11 to the total.
      if (beyond == 0 && c.state == walk) random.below(1, 0.9).closed(0);          // picks sit
      if (beyond == 0 && c.state == tiredWalk) random.below(1.11, 0.9).closed(0);  // sit too
      brain.step(dt, s, random);
      if (beyond > 0) {
        EXPECT_EQ(brain.state, c.state);
        EXPECT_NEAR(brain.position, 100 + c.speed * dt, 1e-9);
      } else {
        EXPECT_EQ(brain.state, c.arrival);
        EXPECT_EQ(brain.position, 100 + c.speed * dt);
        if (c.state == run || c.state == chaseBall) {
          EXPECT_EQ(brain.facing, PetFacing::backward);
          EXPECT_EQ(brain.walkTarget, 0);
        }
      }
    }
  }
}

// The end is 50 points ahead and a frame covers 4, so 12 frames reach 398, the 13th stops at 400
// without carrying over its remainder, and two more lead back to 392.
TEST(PetBrainMovers, ARunTurnsAtTheEndBeforeItsTimeRunsOut) {
  ScriptedRandom random;
  PetBrain brain(350, 400);
  ASSERT_TRUE(brain.run());
  for (int i = 0; i < 15; ++i) brain.step(1.0 / 30, {}, random);  // 0.5 s at 120 points a second
  EXPECT_EQ(brain.state, PetState::run);
  EXPECT_EQ(brain.facing, PetFacing::backward);
  EXPECT_NEAR(brain.position, 392, 1e-9);  // arrived in the 13th frame, then 2 frames back
  // This is idle's duration, queued now because the run ends somewhere in the next ten frames.
  random.closed(0);
  for (int i = 0; i < 10; ++i) brain.step(1.0 / 30, {}, random);
  EXPECT_EQ(brain.state, PetState::idle);
}

TEST(PetBrainMovers, KeepThePetInsideTheTrack) {
  using enum PetState;
  // Targets stored before the track shrank are reached at its end.
  for (PetState state : {takeOutTrash, fetchBall, bringBall, fastWalk, trotToBadge}) {
    SCOPED_TRACE(toString(state).toStdString());
    ScriptedRandom random;
    PetBrain brain(100, 200);
    brain.enter(state, kForever);
    brain.walkTarget = 350;
    // The cap of 200 steps, 20 s in all, turns a state that never arrives into a failed check
    // instead of an endless loop. The slowest one here, at 36 a second, needs under 3 s for the
    // 100 points.
    for (int i = 0; i < 200 && brain.state == state; ++i) brain.step(0.1, {}, random);
    EXPECT_NE(brain.state, state);
    EXPECT_LE(brain.position, 200);
    EXPECT_GE(brain.position, 0);
  }
  // The clamped movers stop at the ends.
  ScriptedRandom random;
  PetBrain stalker(390, 400);
  ASSERT_TRUE(stalker.stalk(1000, 60));  // far beyond the end: the pet creeps at 48 a second
  for (int i = 0; i < 30; ++i) {
    stalker.step(0.1, {}, random);
    EXPECT_LE(stalker.position, 400);
  }
  // Ten points at 4.8 a step would overshoot in the third step, so the exact 400 shows the clamp.
  EXPECT_EQ(stalker.position, 400);
}
