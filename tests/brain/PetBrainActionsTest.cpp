// Actions and reactions: refusals, trips to the trash and to dock icons, the dash, tricks and the
// pointer reactions.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/brain/BrainTesting.h"

using namespace kibblet;
using namespace brain_testing;

// Each row prepares a brain, tries one operation and expects the brain to equal the copy taken
// just before. No draws are scripted, since a refusal has to come before any random choice.
TEST(PetBrainActions, ARefusedOperationChangesNothingAndDrawsNothing) {
  using enum PetState;
  struct Case {
    const char* name;
    // May be nullptr, for rows where a new brain at rest is already enough to cause the refusal.
    std::function<void(PetBrain&)> setup;
    // Operations without a result use the comma operator to yield false. For those rows the
    // returned value proves nothing, and the comparison with the copy is the real check.
    std::function<bool(PetBrain&, ScriptedRandom&)> op;  // false when the operation says so
  } cases[] = {
      {"celebrate while carried", [](PetBrain& b) { b.pickUp(); },
       [](PetBrain& b, ScriptedRandom&) { return b.celebrate(), false; }},
      {"celebrate in a Focus", [](PetBrain& b) { b.isFocusModeOn = true; },
       [](PetBrain& b, ScriptedRandom&) { return b.celebrate(), false; }},
      {"drop a pet that is not carried", nullptr,
       [](PetBrain& b, ScriptedRandom&) { return b.drop(10, 80), false; }},
      {"throw to a fetching pet", [](PetBrain& b) { b.enter(fetchBall, kForever); },
       [](PetBrain& b, ScriptedRandom& r) { return b.throwBall(60, 3, r); }},
      {"throw during a pose", [](PetBrain& b) { b.enter(leash, 10); },
       [](PetBrain& b, ScriptedRandom& r) { return b.throwBall(60, 3, r); }},
      {"tug without the ball", nullptr,
       [](PetBrain& b, ScriptedRandom&) { return b.startTug(300, 60); }},
      {"face a tug that is not one", nullptr,
       [](PetBrain& b, ScriptedRandom&) { return b.faceTug(0, 60), false; }},
      {"end a ball chase that is not one", nullptr,
       [](PetBrain& b, ScriptedRandom&) { return b.endBallChase(), false; }},
      {"trash while busy", [](PetBrain& b) { b.enter(wave, 2); },
       [](PetBrain& b, ScriptedRandom&) { return b.takeOutTrash(false), false; }},
      {"trash while hushed", [](PetBrain& b) { b.isHushed = true; },
       [](PetBrain& b, ScriptedRandom&) { return b.takeOutTrash(true), false; }},
      {"bounce trot while busy",
       [](PetBrain& b) {
         b.enter(run, 0.8);
         // Set because an accepted bounce trot clears this flag. If a refused one cleared it too,
         // the comparison with the copy would show it.
         b.bounceEnded = true;
       },
       [](PetBrain& b, ScriptedRandom&) { return b.trotToBounce(300, 60), false; }},
      {"bounce trot while hushed",
       [](PetBrain& b) {
         b.isHushed = true;
         b.bounceEnded = true;
       },
       [](PetBrain& b, ScriptedRandom&) { return b.trotToBounce(300, 60), false; }},
      {"badge trot while hushed", [](PetBrain& b) { b.isHushed = true; },
       [](PetBrain& b, ScriptedRandom&) { return b.trotToBadge(300, 60), false; }},
      {"dash while busy", [](PetBrain& b) { b.enter(fall, kForever); },
       [](PetBrain& b, ScriptedRandom&) { return b.dash(), false; }},
      {"dash while hushed", [](PetBrain& b) { b.isHushed = true; },
       [](PetBrain& b, ScriptedRandom&) { return b.dash(), false; }},
      {"a trick while busy", [](PetBrain& b) { b.enter(chaseBall, 6); },
       [](PetBrain& b, ScriptedRandom&) { return b.doTrick(Trick::highFive); }},
      {"butterfly while busy", [](PetBrain& b) { b.enter(eat, 1.6); },
       [](PetBrain& b, ScriptedRandom&) { return b.watchButterfly(60); }},
      {"butterfly while hushed", [](PetBrain& b) { b.isHushed = true; },
       [](PetBrain& b, ScriptedRandom&) { return b.watchButterfly(60); }},
      {"butterfly while drumming", [](PetBrain& b) { b.enter(drum, kForever); },
       [](PetBrain& b, ScriptedRandom&) { return b.watchButterfly(60); }},
      {"butterfly on a short track", [](PetBrain& b) { b = PetBrain(5, 19.5); },
       [](PetBrain& b, ScriptedRandom&) { return b.watchButterfly(60); }},
      {"visit while busy", [](PetBrain& b) { b.enter(tiptoe, 12); },
       [](PetBrain& b, ScriptedRandom&) { return b.visit(VisitorKind::cat, 60); }},
      {"visit while hushed", [](PetBrain& b) { b.isHushed = true; },
       [](PetBrain& b, ScriptedRandom&) { return b.visit(VisitorKind::bird, 60); }},
      {"visit while asleep", [](PetBrain& b) { b.enter(sleep, kForever); },
       [](PetBrain& b, ScriptedRandom&) { return b.visit(VisitorKind::bird, 60); }},
      {"visit on a short track", [](PetBrain& b) { b = PetBrain(5, 19.5); },
       [](PetBrain& b, ScriptedRandom&) { return b.visit(VisitorKind::cat, 60); }},
      {"stalk from a drum", [](PetBrain& b) { b.enter(drum, kForever); },
       [](PetBrain& b, ScriptedRandom&) { return b.stalk(300, 60); }},
      {"stalk from sleep", [](PetBrain& b) { b.enter(sleep, kForever); },
       [](PetBrain& b, ScriptedRandom&) { return b.stalk(300, 60); }},
      {"stalk while still", [](PetBrain& b) { b.reducesMotion = true; },
       [](PetBrain& b, ScriptedRandom&) { return b.stalk(300, 60); }},
      {"stalk on a short track", [](PetBrain& b) { b = PetBrain(5, 19.5); },
       [](PetBrain& b, ScriptedRandom&) { return b.stalk(300, 60); }},
      {"run from a yawn", [](PetBrain& b) { b.enter(sleepy, 3); },
       [](PetBrain& b, ScriptedRandom&) { return b.run(); }},
      {"run while still", [](PetBrain& b) { b.reducesMotion = true; },
       [](PetBrain& b, ScriptedRandom&) { return b.run(); }},
      {"run on a short track", [](PetBrain& b) { b = PetBrain(5, 19.5); },
       [](PetBrain& b, ScriptedRandom&) { return b.run(); }},
      {"lean in while drumming", [](PetBrain& b) { b.enter(drum, kForever); },
       [](PetBrain& b, ScriptedRandom&) { return b.leanIn(300, 60); }},
      {"belly rub while still", [](PetBrain& b) { b.reducesMotion = true; },
       [](PetBrain& b, ScriptedRandom&) { return b.bellyRub(); }},
      {"belly rub in its last 0.35 s",
       [](PetBrain& b) {
         b.enter(bellyRub, 3.2);
         // Leaves 3.2 - 2.9 = 0.3 s, less than the 0.35 s the pet needs to roll back, so the rub
         // can no longer be extended.
         b.elapsed = 2.9;
       },
       [](PetBrain& b, ScriptedRandom&) { return b.bellyRub(); }},
      {"belly rub during a dance", [](PetBrain& b) { b.enter(dance, 6); },
       [](PetBrain& b, ScriptedRandom&) { return b.bellyRub(); }},
      {"end a belly rub that is not one", nullptr,
       [](PetBrain& b, ScriptedRandom&) { return b.endBellyRub(), false; }},
      {"end a pose that is not one", nullptr,
       [](PetBrain& b, ScriptedRandom&) { return b.endPose(true), false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    // Position 100 on a track of 400 leaves room both ways, so lack of space cannot cause a
    // refusal by accident. The short track rows replace this whole brain in their setup.
    PetBrain brain(100, 400);
    if (c.setup) c.setup(brain);
    // Copied after the setup, so that the setup's own changes do not count as changes made by the
    // operation.
    const PetBrain before = brain;
    EXPECT_FALSE(c.op(brain, random));
    EXPECT_TRUE(brain == before);
  }
}

// The target is an end of the track: 0 toward the start, 400 otherwise. A pet 0.5 or 1 point from
// that end counts as there and shakes at once, and so does a still pet, wherever it stands. Target
// and facing are set even when the trip is skipped.
TEST(PetBrainActions, TakingOutTheTrashFacesTheWayItGoes) {
  struct Case {
    bool towardStart;
    double position;
    bool still;
    PetState state;
    double target;
    PetFacing facing;
  } cases[] = {
      {false, 100, false, PetState::takeOutTrash, 400, PetFacing::forward},
      {true, 100, false, PetState::takeOutTrash, 0, PetFacing::backward},
      {false, 399.5, false, PetState::shakeOff, 400, PetFacing::forward},  // already there
      {true, 1, false, PetState::shakeOff, 0, PetFacing::backward},
      {false, 100, true, PetState::shakeOff, 400, PetFacing::forward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    PetBrain brain(c.position, 400);
    // Starts the pet facing away from the trip, so the expected facing can come only from a turn
    // made by takeOutTrash.
    brain.facing = c.towardStart ? PetFacing::forward : PetFacing::backward;
    brain.reducesMotion = c.still;
    brain.takeOutTrash(c.towardStart);
    EXPECT_EQ(brain.state, c.state);
    EXPECT_EQ(brain.walkTarget, c.target);
    EXPECT_EQ(brain.facing, c.facing);
  }
  // The trip ends in a shake at the far end.
  ScriptedRandom random;
  // Ten points from the end, close enough for the half second step below to finish the trip. The
  // position must then be exactly 400, with no overshoot.
  PetBrain brain(390, 400);
  brain.takeOutTrash(false);
  brain.step(0.5, {}, random);
  EXPECT_EQ(brain.state, PetState::shakeOff);
  EXPECT_EQ(brain.position, 400);
}

// Positions mark the pet's start edge, and the pet is 60 long. For a bounce it stops 40 short of
// the icon: 300 - 60 - 40 = 200 when ahead, 20 + 40 = 60 when behind. For a badge it goes right up
// to it: 300 - 60 = 240 ahead, 20 behind, and -30 is clamped to 0. A target within half a point of
// the pet, as with 160.5 - 60 = 100.5, needs no trot.
TEST(PetBrainActions, TrotsToDockIcons) {
  struct Case {
    const char* name;
    bool badge;
    double icon;
    bool still;
    PetState state;
    double target;
    PetFacing facing;
  } cases[] = {
      {"bounce ahead", false, 300, false, PetState::trotToBounce, 200, PetFacing::forward},
      {"bounce behind", false, 20, false, PetState::trotToBounce, 60, PetFacing::backward},
      {"bounce ahead, the pet backs up facing it", false, 180, false, PetState::trotToBounce, 80,
       PetFacing::forward},
      {"bounce right here", false, 200, false, PetState::hopAtBounce, -1, PetFacing::backward},
      {"bounce while still", false, 300, true, PetState::hopAtBounce, -1, PetFacing::backward},
      {"badge ahead", true, 300, false, PetState::trotToBadge, 240, PetFacing::forward},
      {"badge behind", true, 20, false, PetState::trotToBadge, 20, PetFacing::backward},
      {"badge at the very start", true, -30, false, PetState::trotToBadge, 0, PetFacing::backward},
      {"badge right here", true, 160.5, false, PetState::sniff, -1, PetFacing::backward},
      {"badge while still", true, 300, true, PetState::sniff, -1, PetFacing::backward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PetBrain brain(100, 400);
    brain.facing = PetFacing::backward;
    // No real target is negative, so -1 still being there afterwards proves that a pet reacting on
    // the spot set no target. The backward facing above serves the same purpose for turns.
    brain.walkTarget = -1;
    brain.reducesMotion = c.still;
    // Stands for a flag left over from an earlier bounce. The new trot has to clear it, or the pet
    // would sit down on arrival instead of hopping.
    brain.bounceEnded = true;
    if (c.badge) {
      brain.trotToBadge(c.icon, 60);
    } else {
      brain.trotToBounce(c.icon, 60);
      EXPECT_FALSE(brain.bounceEnded);
    }
    EXPECT_EQ(brain.state, c.state);
    EXPECT_EQ(brain.walkTarget, c.target);
    EXPECT_EQ(brain.facing, c.facing);
  }
  // A bounce that stopped while the pet trotted ends in a sit instead of the hops.
  ScriptedRandom random;
  PetBrain brain(100, 400);
  brain.trotToBounce(300, 60);
  // Has to come after trotToBounce, which clears the flag. Set earlier, it would be lost and the
  // trot would end in hops.
  brain.bounceEnded = true;
  brain.step(10, {}, random);
  EXPECT_EQ(brain.state, PetState::sit);
  EXPECT_EQ(brain.duration, 3);
}

// A dash goes 90 points toward the side with more room, cut off at the end of the track. From 100
// of 400 there are 300 ahead and 100 behind, so the target is 190; from 10 of 60 it is 60, not
// 100. With at most 10 points of room, or when still, the pet skips the run and makes the charged
// hop at once.
TEST(PetBrainActions, DashOutAndHomeThenAChargedHop) {
  struct Case {
    double position, track;
    bool still;
    PetState state;
    double target;
    PetFacing facing;
  } cases[] = {
      {100, 400, false, PetState::fastWalk, 190, PetFacing::forward},
      {350, 400, false, PetState::fastWalk, 260, PetFacing::backward},
      {200, 400, false, PetState::fastWalk, 290, PetFacing::forward},  // a tie goes forward
      {10, 60, false, PetState::fastWalk, 60, PetFacing::forward},     // not 90 of room
      {50, 60, false, PetState::fastWalk, 0, PetFacing::backward},
      {5, 15, false, PetState::jump, -1, PetFacing::backward},
      {100, 400, true, PetState::jump, -1, PetFacing::backward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    PetBrain brain(c.position, c.track);
    brain.facing = PetFacing::backward;
    brain.walkTarget = -1;
    brain.reducesMotion = c.still;
    brain.dash();
    EXPECT_EQ(brain.state, c.state);
    EXPECT_EQ(brain.walkTarget, c.target);
    EXPECT_EQ(brain.facing, c.facing);
    EXPECT_EQ(brain.isChargedHop, c.state == PetState::jump);
    // The way home is stored just for a dash that really runs. A pet that hops on the spot has
    // nowhere to return to.
    EXPECT_EQ(brain.fastWalkHome.has_value(), c.state == PetState::fastWalk);
  }
  // The full dash: out at 120 points a second, back, and a charged hop at home.
  ScriptedRandom random;
  PetBrain brain(100, 400);
  brain.dash();
  brain.step(0.5, {}, random);
  EXPECT_EQ(brain.position, 160);
  // Just 30 points remain of the 90, though half a second is worth 60. The pet stops at 190 and
  // turns, and the unused time is not spent on the way back.
  brain.step(0.5, {}, random);
  EXPECT_EQ(brain.position, 190);
  EXPECT_EQ(brain.facing, PetFacing::backward);
  // The return runs at the same speed: 190 - 60 = 130. The next step covers the last 30 points and
  // starts the hop.
  brain.step(0.5, {}, random);
  EXPECT_EQ(brain.position, 130);
  brain.step(0.5, {}, random);
  EXPECT_EQ(brain.state, PetState::jump);
  EXPECT_TRUE(brain.isChargedHop);
  EXPECT_EQ(brain.position, 100);
  // Being picked up forgets the way home.
  PetBrain carried(100, 400);
  carried.dash();
  carried.pickUp();
  EXPECT_FALSE(carried.fastWalkHome);
}

TEST(PetBrainActions, TricksAndCelebrations) {
  struct Case {
    Trick trick;
    PetState state;
    double duration;
  } cases[] = {
      {Trick::chaseTail, PetState::chaseTail, 2.6},
      {Trick::playDead, PetState::playDead, 2.5},
      {Trick::highFive, PetState::highFive, 1.2},
  };
  // Each trick interrupts a dance and replaces its 6 s with its own duration, while a ball chase
  // refuses a trick.
  for (const Case& c : cases) {
    PetBrain brain = brainIn(PetState::dance, 6);
    EXPECT_TRUE(brain.doTrick(c.trick));
    EXPECT_EQ(brain.state, c.state);
    EXPECT_EQ(brain.duration, c.duration);
    // Ties doTrick to performedState, so the two mappings from trick to state cannot drift apart.
    EXPECT_EQ(brain.state, performedState(c.trick));
  }
  // A leash pose turns down a ball throw, but a celebration breaks into it and replaces the
  // remaining time.
  PetBrain brain = brainIn(PetState::leash, 10);
  brain.isHushed = true;  // a session does not stop a celebration, only a Focus does
  brain.celebrate();
  EXPECT_EQ(brain.state, PetState::celebrate);
  EXPECT_EQ(brain.duration, 1.5);
}

TEST(PetBrainActions, PointerReactions) {
  // Stalk faces the target; run goes toward the end the pet faces and restarts from a run.
  PetBrain stalker(100, 400);
  // The target at 50 lies behind a pet that covers 100 to 160, so it has to turn from its initial
  // forward facing.
  EXPECT_TRUE(stalker.stalk(50, 60));
  EXPECT_EQ(stalker.state, PetState::stalk);
  EXPECT_EQ(stalker.facing, PetFacing::backward);
  EXPECT_EQ(stalker.duration, 10);

  PetBrain runner(100, 400);
  ASSERT_TRUE(runner.run());
  EXPECT_EQ(runner.walkTarget, 400);
  runner.facing = PetFacing::backward;
  // A nonzero time makes the restart visible: the second run has to set it back to 0 as well as
  // pick the new end.
  runner.elapsed = 0.5;
  ASSERT_TRUE(runner.run());
  EXPECT_EQ(runner.walkTarget, 0);
  EXPECT_EQ(runner.elapsed, 0);

  // Leaning in extends itself; a belly rub extends itself until it rolls back.
  PetBrain leaner = brainIn(PetState::sleepy, 3);
  EXPECT_TRUE(leaner.leanIn(0, 60));
  EXPECT_EQ(leaner.facing, PetFacing::backward);
  leaner.elapsed = 1;
  EXPECT_TRUE(leaner.leanIn(400, 60));
  // Leaning in again makes the state last 1.2 s from now: 1 + 1.2 = 2.2. Adding 1.2 to the old
  // duration would give 2.4.
  EXPECT_DOUBLE_EQ(leaner.duration, 2.2);
  EXPECT_EQ(leaner.facing, PetFacing::backward);  // no turn while leaning in

  PetBrain rubbed = brainIn(PetState::leanIn, 1.2);
  EXPECT_TRUE(rubbed.bellyRub());
  EXPECT_EQ(rubbed.state, PetState::bellyRub);
  EXPECT_EQ(rubbed.duration, 3.2);
  rubbed.elapsed = 1;
  EXPECT_TRUE(rubbed.bellyRub());
  // Each further rub sets the duration to the elapsed time plus 2.85, which is the full 3.2 less
  // 0.35. Here 1 + 2.85 = 3.85, and below 3.4 + 2.85 = 6.25.
  EXPECT_DOUBLE_EQ(rubbed.duration, 3.85);
  rubbed.elapsed = 3.4;  // 0.45 s left: not rolling back yet
  EXPECT_TRUE(rubbed.bellyRub());
  EXPECT_DOUBLE_EQ(rubbed.duration, 6.25);

  struct End {
    // Ending a rub leaves 0.35 s to roll back, counted from no earlier than 0.35 s in, and never
    // lengthens it. So 0.1 gives 0.35 + 0.35 = 0.7, 2.0 gives 2.35, and 3.0 would give 3.35 but
    // stays at 3.2.
    double elapsed, duration, expected;
  } ends[] = {{0.1, 3.2, 0.7}, {2.0, 3.2, 2.35}, {3.0, 3.2, 3.2}};
  for (const End& e : ends) {
    PetBrain b = brainIn(PetState::bellyRub, e.duration);
    b.elapsed = e.elapsed;
    b.endBellyRub();
    EXPECT_NEAR(b.duration, e.expected, 1e-12) << e.elapsed;
  }

  PetBrain poser = brainIn(PetState::pose, 1.6);
  // With false, the pose may hold for 0.6 s more: 0.5 + 0.6 = 1.1, down from 1.6.
  poser.elapsed = 0.5;
  poser.endPose(false);
  EXPECT_DOUBLE_EQ(poser.duration, 1.1);
  // Now 1.4 + 0.6 = 2.0 lies beyond the current end, so the duration stays at 1.1. Ending a pose
  // can shorten it but not extend it, and passing true at this point changes nothing either.
  poser.elapsed = 1.4;
  poser.endPose(false);
  EXPECT_DOUBLE_EQ(poser.duration, 1.1);
  poser.endPose(true);
  EXPECT_DOUBLE_EQ(poser.duration, 1.1);
  // With true, the pose ends at the current moment, so the duration drops from 1.1 to the elapsed
  // 0.9.
  poser.elapsed = 0.9;
  poser.endPose(true);
  EXPECT_EQ(poser.duration, 0.9);
}

// The rows fit a paw that changes every quarter second, starting up: 0.24 is still up, 0.25 is
// down, and 0.6 falls in the third quarter, up again. A still pet keeps it up, even at 0.3.
TEST(PetBrainActions, WaveAndTreatQueries) {
  struct Wave {
    double elapsed;
    bool still, up;
  } waves[] = {{0, false, true},
               {0.24, false, true},
               {0.25, false, false},
               {0.6, false, true},
               {0.3, true, true}};
  for (const Wave& w : waves) {
    PetBrain b = brainIn(PetState::wave, 2);
    b.elapsed = w.elapsed;
    b.reducesMotion = w.still;
    EXPECT_EQ(b.isWavePawUp(), w.up) << w.elapsed;
  }
  // At time 0 a waving pet has its paw up, so the false here comes from the state alone.
  EXPECT_FALSE(brainIn(PetState::idle, 2).isWavePawUp());

  PetBrain treat = brainIn(PetState::catchTreat, 0.9);
  treat.elapsed = 0.35;
  // The toss takes 0.7 s of the 0.9 s state and is reported as a fraction: 0.35 / 0.7 = 0.5. At
  // 0.7 exactly it is over, and the result is nullopt instead of 1.
  EXPECT_EQ(treat.treatToss(), 0.5);
  treat.elapsed = 0.7;
  EXPECT_EQ(treat.treatToss(), std::nullopt);
  EXPECT_EQ(brainIn(PetState::chew, 1.4).treatToss(), std::nullopt);
}
