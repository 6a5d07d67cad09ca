// Visitors and the butterfly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/brain/BrainTesting.h"

using namespace kibblet;
using namespace brain_testing;

namespace {
// These tests send a bird, a cat or a butterfly to the pet through visit or watchButterfly, then
// advance the brain with step and read where the companion is and how the pet reacts. The position
// is the pet's back edge on the track, so the walkway reaches one pet length further, to track +
// kLength. Expected spots are measured from the head, which lies at 0.84 of the length when the
// pet faces forward and at 0.16 when it faces backward. Under reduced motion the same calls lead
// to quiet watching instead of a chase or a hide.
constexpr double kLength = 60;
}

// The pet faces the side with more room, and a bird lands 110 from its head: 100 + 50.4 + 110 =
// 260.4. On a track of 20 that would be 160.4, so it is held 12 inside the walkway's end, at 68. A
// cat enters at the end opposite the hiding place.
TEST(PetBrainVisitors, WhereTheVisitorComesAndWhatThePetDoes) {
  struct Case {
    const char* name;
    VisitorKind kind;
    double position, track;
    bool still;
    PetState state;
    double duration;
    PetFacing facing;
    double along;
    PetFacing visitorFacing;
    double hideSpot;
  } cases[] = {
      {"a bird ahead", VisitorKind::bird, 100, 400, false, PetState::tiptoe, 12, PetFacing::forward,
       100 + 0.84 * kLength + 110, PetFacing::backward, 0},
      {"a bird behind", VisitorKind::bird, 300, 400, false, PetState::tiptoe, 12,
       PetFacing::backward, 300 + 0.16 * kLength - 110, PetFacing::forward, 0},
      {"a bird kept on the walkway", VisitorKind::bird, 0, 20, false, PetState::tiptoe, 12,
       PetFacing::forward, 20 + kLength - 12, PetFacing::backward, 0},
      {"a cat: hide at the start", VisitorKind::cat, 100, 400, false, PetState::hide, 40,
       PetFacing::backward, 400 + kLength, PetFacing::backward, 0},
      {"a cat with the pet in the exact middle: hide at the far end", VisitorKind::cat, 200, 400,
       false, PetState::hide, 40, PetFacing::forward, 0, PetFacing::forward, 400},
      {"a still visit: watch a bird", VisitorKind::bird, 100, 400, true, PetState::sit, 4,
       PetFacing::forward, 100 + 0.84 * kLength + 90, PetFacing::backward, 0},
      {"a still visit: watch a cat behind", VisitorKind::cat, 300, 400, true, PetState::sit, 4,
       PetFacing::backward, 300 + 0.16 * kLength - 90, PetFacing::forward, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PetBrain brain(c.position, c.track);
    brain.reducesMotion = c.still;
    // Starting the pet the wrong way round proves that visit turns it.
    brain.facing = c.facing == PetFacing::forward ? PetFacing::backward : PetFacing::forward;
    ASSERT_TRUE(brain.visit(c.kind, kLength));
    EXPECT_EQ(brain.state, c.state);
    EXPECT_EQ(brain.duration, c.duration);
    EXPECT_EQ(brain.facing, c.facing);
    EXPECT_EQ(brain.visitorKind, c.kind);
    EXPECT_NEAR(brain.visitorAlong, c.along, 1e-9);
    EXPECT_EQ(brain.visitorFacing, c.visitorFacing);
    EXPECT_EQ(brain.visitorPetLength, kLength);
    EXPECT_EQ(brain.isWatchingVisitor, c.still);
    // The other rows carry 0 only as a filler, so the hiding place is compared for hides alone.
    if (c.state == PetState::hide) {
      EXPECT_EQ(brain.hideSpot, c.hideSpot);
    }
  }
}

// The bird comes down evenly from 60 in 0.6 s, which gives 30 halfway. The pet sets off at once,
// while the bird is still in the air.
TEST(PetBrainVisitors, TheBirdFliesDownAndThePetTiptoesUpAndLooksAtIt) {
  ScriptedRandom random;
  PetBrain brain(100, 400);
  ASSERT_TRUE(brain.visit(VisitorKind::bird, kLength));
  EXPECT_EQ(brain.visitorPlacement()->height, 60);
  brain.step(0.3, {}, random);
  EXPECT_NEAR(brain.visitorPlacement()->height, 30, 1e-9);
  brain.step(0.3, {}, random);
  EXPECT_NEAR(brain.visitorPlacement()->height, 0, 1e-9);
  // 110 points off, it stops within 30: 80 points at 16 a second.
  double t = 0.6;
  // The bound equals the tiptoe's duration, so a pet that never got near would leave the loop at
  // about 12 s and fail the time check below.
  while (brain.state == PetState::tiptoe && t < 12) {
    brain.step(0.1, {}, random);
    t += 0.1;
  }
  EXPECT_NEAR(t, 5.1, 0.11);  // the first frame that starts within 30
  EXPECT_EQ(brain.state, PetState::sit);
  EXPECT_TRUE(brain.isLookingUp);
  EXPECT_FALSE(brain.visitorKind);  // the bird leaves as the pet sits down
  EXPECT_EQ(brain.visitorPlacement(), std::nullopt);

  // Still: the pet only watches; the visitor stays until the sit ends.
  PetBrain watcher(100, 400);
  watcher.reducesMotion = true;
  ASSERT_TRUE(watcher.visit(VisitorKind::bird, kLength));
  const PetSignals still = signalsWith({&PetSignals::reducesMotion});
  // This stops just short of the sit's 4 s; the step of 0.1 further down completes it, and the
  // visitor goes with it.
  watcher.step(3.9, still, random);
  EXPECT_EQ(watcher.state, PetState::sit);
  ASSERT_TRUE(watcher.visitorPlacement());
  EXPECT_EQ(watcher.visitorPlacement()->height, 0);
  random.below(0.5, 0.1).closed(0);  // a still pet's sit: idle only
  watcher.step(0.1, still, random);
  EXPECT_EQ(watcher.state, PetState::idle);
  EXPECT_FALSE(watcher.visitorKind);
}

// The pet hides at 0 when it starts at 100 and at 400 when it starts at 200, so the cat is
// followed in both directions.
TEST(PetBrainVisitors, TheCatWalksAcrossWhileThePetHidesAndTheHideEndsAsItLeaves) {
  for (double start : {100.0, 200.0}) {
    SCOPED_TRACE(start);
    ScriptedRandom random;
    PetBrain brain(start, 400);
    ASSERT_TRUE(brain.visit(VisitorKind::cat, kLength));
    const double spot = brain.hideSpot;
    const double sign = brain.visitorFacing == PetFacing::forward ? 1 : -1;
    const double catStart = brain.visitorAlong;
    double t = 0;
    bool wasHiding = false;
    // Queued ahead for the idle that follows, because the hide ends inside the loop.
    random.closed(0);
    while (brain.state == PetState::hide && t < 40) {
      brain.step(0.1, {}, random);
      t += 0.1;
      // The step that ends the hide also ends the visit, so the checks below would no longer
      // describe a crossing.
      if (brain.state != PetState::hide) break;
      EXPECT_NEAR(brain.visitorAlong, catStart + sign * 55 * t, 1e-6);
      if (brain.isHiding) {
        EXPECT_EQ(brain.position, spot);
      }
      // The facing is checked from the step after the pet reached its spot, since the step in
      // which it arrives may still show the direction it ran in.
      if (wasHiding) {
        // Hiding, it watches the cat go by.
        const bool catAhead = brain.visitorAlong > brain.position + 0.5 * kLength;
        // The cat counts as ahead once it is past the middle of the pet, not past its head.
        EXPECT_EQ(brain.facing, catAhead ? PetFacing::forward : PetFacing::backward);
      }
      wasHiding = brain.isHiding;
    }
    // Without this, a pet that never reached its spot would skip the checks on hiding and still
    // pass.
    EXPECT_TRUE(wasHiding);
    EXPECT_EQ(brain.state, PetState::idle);
    // The cat covers 400 + 60 points at 55 a second, about 8.36 s and far below the hide's
    // duration of 40, so its leaving is what ends the hide. The tolerance is one step.
    EXPECT_NEAR(t, 460 / 55.0, 0.1);  // once the cat has crossed the whole walkway
  }
}

// The watch lasts 1.5 s and then turns into a chase by itself. Meanwhile the butterfly sinks from
// 80 to a flutter of 7 around height 42 while its base stays put, 50 beyond the head at 200.4.
TEST(PetBrainButterfly, ComesNearTheHeadFluttersDownAndIsChased) {
  ScriptedRandom random;
  PetBrain brain(100, 400);
  ASSERT_TRUE(brain.watchButterfly(kLength));
  EXPECT_EQ(brain.state, PetState::watchButterfly);
  EXPECT_EQ(brain.duration, 1.5);
  EXPECT_EQ(brain.facing, PetFacing::forward);
  EXPECT_EQ(brain.butterflyHeading, 1);
  EXPECT_NEAR(brain.butterflyBase, 100 + 0.84 * kLength + 50, 1e-9);
  auto at = brain.butterflyPosition();
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, brain.butterflyBase, 1e-9);
  EXPECT_NEAR(at->height, 80, 1e-9);  // it comes down from 80 ...
  // A nanosecond before the end the state is still watchButterfly, so the height is that of the
  // finished descent: 1.6 flutters a second make 2.4 turns by then, about 46.1.
  brain.step(1.5 - 1e-9, {}, random);
  EXPECT_NEAR(brain.butterflyPosition()->height,
              42 + 7 * std::sin(1.6 * 1.5 * 2 * std::numbers::pi), 1e-6);
  EXPECT_EQ(brain.butterflyBase, 100 + 0.84 * kLength + 50);  // ... and drifts only once chased
  brain.step(1e-6, {}, random);
  EXPECT_EQ(brain.state, PetState::chaseButterfly);
  EXPECT_EQ(brain.duration, 7);
  // Read after the switch, so that whatever the tiny step above may have moved does not count.
  // Half a second at 28 a second then gives the 14.
  const double base = brain.butterflyBase;
  brain.step(0.5, {}, random);
  EXPECT_NEAR(brain.butterflyBase, base + 14, 1e-9);
  EXPECT_GT(brain.position, 100);  // the pet follows

  // In the right half the pet looks back; near the ends the butterfly stays 10 inside.
  PetBrain right(390, 400);
  ASSERT_TRUE(right.watchButterfly(kLength));
  EXPECT_EQ(right.facing, PetFacing::backward);
  EXPECT_EQ(right.butterflyHeading, -1);
  EXPECT_NEAR(right.butterflyBase, 390 + 0.16 * kLength - 50, 1e-9);
  PetBrain edge(0, 20);
  ASSERT_TRUE(edge.watchButterfly(kLength));
  // Unclamped it would be 50.4 + 50 = 100.4, but the walkway is only 80 long.
  EXPECT_EQ(edge.butterflyBase, 70);  // at most the walkway's length less 10
}

// The butterfly drifts 28 a second between 10 and 450. From 440, half a second would lead to 454;
// it stops at 450 and turns, and the extra 4 are dropped rather than flown back.
TEST(PetBrainButterfly, DriftTurnsAtTheEndsOfTheWalkway) {
  ScriptedRandom random;
  struct Case {
    double base, heading, dt, expectedBase, expectedHeading;
  } cases[] = {
      {440, 1, 0.5, 450, -1},   // reaches hi = 400 + 60 - 10
      {440, 1, 0.1, 442.8, 1},  // not yet
      {15, -1, 0.5, 10, 1},
      {200, -1, 0.5, 186, -1},
  };
  for (const Case& c : cases) {
    PetBrain brain = brainIn(PetState::chaseButterfly, 7, 200, 400);
    // Going straight into the chase skips watchButterfly, which otherwise supplies the length; the
    // upper turning point depends on it.
    brain.butterflyPetLength = kLength;
    brain.butterflyBase = c.base;
    brain.butterflyHeading = c.heading;
    brain.step(c.dt, {}, random);
    EXPECT_NEAR(brain.butterflyBase, c.expectedBase, 1e-9) << c.base;
    EXPECT_EQ(brain.butterflyHeading, c.expectedHeading) << c.base;
  }
}

// A hop is remembered by its start time. It begins when the butterfly is close to the head, and
// hopHeight is measured from that start, so it is still 0 in the step that sets it.
TEST(PetBrainButterfly, HopsWhenTheButterflyIsWithinReach) {
  ScriptedRandom random;
  PetBrain brain = brainIn(PetState::chaseButterfly, 7, 100, 400);
  brain.butterflyPetLength = kLength;
  brain.butterflyBase = 100 + 0.84 * kLength + 2;  // right at the head
  brain.butterflyHeading = 1;
  brain.step(0.1, {}, random);
  ASSERT_TRUE(brain.butterflyHopStart);
  const double hop = *brain.butterflyHopStart;
  EXPECT_EQ(brain.hopHeight(), 0);
  brain.step(0.3, {}, random);
  EXPECT_EQ(brain.butterflyHopStart, hop);  // one hop at a time
  EXPECT_GT(brain.hopHeight(), 0);
  brain.step(0.3, {}, random);  // 0.6 s: that hop is over and the next begins
  ASSERT_TRUE(brain.butterflyHopStart);
  EXPECT_NE(*brain.butterflyHopStart, hop);

  // Still, the butterfly sits where it is and the pet gives up.
  PetBrain still(100, 400);
  still.reducesMotion = true;
  ASSERT_TRUE(still.watchButterfly(kLength));
  EXPECT_EQ(still.duration, 4);
  // The height is the middle of the flutter, without the descent from 80 or any sway.
  EXPECT_EQ(still.butterflyPosition(), (PetBrain::ButterflyPoint{still.butterflyBase, 42}));
  // The 4 s run out into a sit, where a moving pet would have gone on to chase.
  still.step(4, signalsWith({&PetSignals::reducesMotion}), random);
  EXPECT_EQ(still.state, PetState::sit);
  EXPECT_EQ(still.butterflyPosition(), std::nullopt);
}
