// The fetch game: the plain throw, the fetch and return, the tug, the released flight with its
// head bonks, and being carried and dropped with the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "pet/BallPhysics.h"
#include "tests/brain/BrainTesting.h"

using namespace kibblet;
using namespace brain_testing;

namespace {

constexpr double kLength = 60;
constexpr double kHeight = 46;
constexpr double kRadius = 0.075 * kHeight;

}  // namespace

TEST(PetBrainBall, PlainThrow) {
  const double watch = BallPhysics::airSeconds(56, 30);
  EXPECT_NEAR(watch, 1.690953, 1e-6);
  struct Case {
    const char* name;
    double position, track;
    bool still;
    std::function<void(ScriptedRandom&)> draws;
    PetState state;
    double landing;
    PetFacing facing;
  } cases[] = {
      {"no room either way: the ball drops at the paws", 50, 100, false, nullptr,
       PetState::dropBall, 0, PetFacing::forward},
      {"while still", 200, 400, true, nullptr, PetState::dropBall, 0, PetFacing::forward},
      {"room only ahead, the shortest throw", 0, 400, false, [](ScriptedRandom& r) { r.closed(0); },
       PetState::watchBall, 0 + kLength + 90, PetFacing::forward},
      {"room only behind, the longest throw", 400, 400, false,
       [](ScriptedRandom& r) { r.closed(1); }, PetState::watchBall, 400 - 320, PetFacing::backward},
      {"room both ways: ahead in proportion", 200, 400, false,
       [](ScriptedRandom& r) { r.below(1, 0.49).closed(0); }, PetState::watchBall,
       200 + kLength + 90, PetFacing::forward},
      {"room both ways: behind", 200, 400, false,
       [](ScriptedRandom& r) { r.below(1, 0.5).closed(1); }, PetState::watchBall, kRadius,
       PetFacing::backward},
      {"landing clamped inside the far end", 100, 400, false,
       [](ScriptedRandom& r) { r.below(1, 0).closed(1); }, PetState::watchBall,
       400 + kLength - kRadius, PetFacing::forward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    if (c.draws) c.draws(random);
    PetBrain brain(c.position, c.track);
    brain.reducesMotion = c.still;
    EXPECT_TRUE(brain.throwBall(kLength, kRadius, random));
    EXPECT_EQ(brain.state, c.state);
    EXPECT_EQ(brain.fetchHome, brain.position);
    EXPECT_EQ(brain.fetchPetLength, kLength);
    EXPECT_EQ(brain.facing, c.facing);
    if (c.state == PetState::dropBall) {
      EXPECT_EQ(brain.duration, 8);
      continue;
    }
    EXPECT_EQ(brain.duration, watch);
    EXPECT_NEAR(brain.ballSpot, c.landing, 1e-9);
    EXPECT_EQ(brain.throwTo, brain.ballSpot);
    EXPECT_EQ(brain.throwFrom, c.position + 0.5 * kLength);
    EXPECT_EQ(brain.throwHeight, 56);
    EXPECT_EQ(brain.throwArc, 30);
    EXPECT_FALSE(brain.throwWalls);
    EXPECT_FALSE(brain.throwCeiling);
  }
  // A pet dropping the ball may throw again; one on its way to the ball may not.
  ScriptedRandom random;
  PetBrain again = brainIn(PetState::dropBall, 8, 0, 400);
  random.closed(0.5);
  EXPECT_TRUE(again.throwBall(kLength, kRadius, random));
  EXPECT_EQ(again.state, PetState::watchBall);
}

TEST(PetBrainBall, WatchFetchPickUpBringAndDrop) {
  ScriptedRandom random;
  PetBrain brain(0, 400);
  random.closed(0);
  ASSERT_TRUE(brain.throwBall(kLength, kRadius, random));  // lands at 150
  const double watch = brain.duration;
  brain.step(watch - 0.01, {}, random);
  EXPECT_EQ(brain.state, PetState::watchBall);
  brain.step(0.02, {}, random);
  // The pet stops with its mouth over the ball: 0.73 of its length short of it.
  EXPECT_EQ(brain.state, PetState::fetchBall);
  EXPECT_EQ(brain.facing, PetFacing::forward);
  EXPECT_NEAR(brain.walkTarget, 150 - 0.73 * kLength, 1e-9);
  brain.step(1, {}, random);  // 106.2 points at 110 a second
  EXPECT_EQ(brain.state, PetState::pickUpBall);
  brain.step(0.45, {}, random);
  EXPECT_EQ(brain.state, PetState::bringBall);
  EXPECT_EQ(brain.facing, PetFacing::backward);
  EXPECT_EQ(brain.walkTarget, 0);
  brain.step(1, {}, random);
  EXPECT_NEAR(brain.position, 150 - 0.73 * kLength - 54, 1e-9);
  brain.step(2, {}, random);
  EXPECT_EQ(brain.state, PetState::dropBall);
  EXPECT_EQ(brain.position, 0);

  // A ball behind the pet: it turns, and stops 0.27 of its length short.
  PetBrain behind = brainIn(PetState::watchBall, 1, 300, 400);
  behind.ballSpot = 100;
  behind.fetchPetLength = kLength;
  behind.step(1, {}, random);
  EXPECT_EQ(behind.facing, PetFacing::backward);
  EXPECT_NEAR(behind.walkTarget, 100 - 0.27 * kLength, 1e-9);

  // A still pet drops the ball where it is.
  PetBrain still = brainIn(PetState::fetchBall, kForever);
  still.step(0.1, signalsWith({&PetSignals::reducesMotion}), random);
  EXPECT_EQ(still.state, PetState::dropBall);
}

TEST(PetBrainBall, ReturnBallDropsItAtOnceNearHome) {
  struct Case {
    double home;
    bool still;
    PetState state;
  } cases[] = {{300, false, PetState::bringBall},
               {119, false, PetState::dropBall},
               {120, false, PetState::bringBall},
               {300, true, PetState::dropBall}};
  for (const Case& c : cases) {
    PetBrain brain(100, 400);
    brain.fetchHome = c.home;
    brain.reducesMotion = c.still;
    brain.returnBall();
    EXPECT_EQ(brain.state, c.state) << c.home;
  }
}

TEST(PetBrainBall, TugFacesThePointerAndHandsTheBallOverWhenItRunsOut) {
  ScriptedRandom random;
  PetBrain brain = brainIn(PetState::bringBall, kForever, 100);
  EXPECT_TRUE(brain.startTug(20, kLength));
  EXPECT_EQ(brain.state, PetState::tug);
  EXPECT_EQ(brain.duration, 2.4);
  EXPECT_EQ(brain.facing, PetFacing::backward);
  brain.faceTug(300, kLength);
  EXPECT_EQ(brain.facing, PetFacing::forward);
  brain.step(2.3, {}, random);
  EXPECT_EQ(brain.state, PetState::tug);
  brain.step(0.2, {}, random);
  EXPECT_EQ(brain.state, PetState::watchBall);
  EXPECT_EQ(brain.duration, kForever);
  EXPECT_TRUE(brain.isBallHeld);
  // The held ball neither flies nor ends the wait.
  brain.step(100, {}, random);
  EXPECT_EQ(brain.state, PetState::watchBall);
  EXPECT_TRUE(brain.isBallHeld);
}

TEST(PetBrainBall, FallsLandAndGetUp) {
  struct Case {
    const char* name;
    double height, dt;
    bool still;
  } cases[] = {
      {"fine frames", 150, 0.01, false},
      {"coarse frames", 150, 0.25, false},
      {"one huge frame", 150, 10, false},
      {"still: lands and gets up at once", 150, 0.01, true},
  };
  const double fallTime = std::sqrt(2 * 150 / 2400.0);
  EXPECT_NEAR(fallTime, 0.35355, 1e-5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    PetBrain brain(100, 400);
    brain.pickUp();
    brain.drop(250, c.height);
    EXPECT_EQ(brain.state, PetState::fall);
    EXPECT_EQ(brain.position, 250);
    EXPECT_EQ(brain.fallHeight, 150);
    EXPECT_NEAR(brain.fallDuration, fallTime, 1e-12);
    PetSignals s;
    s.reducesMotion = c.still;
    double t = 0;
    bool sawLanding = false;
    random.closed(0);
    while (brain.state == PetState::fall && t < 5) {
      brain.step(c.dt, s, random);
      t += c.dt;
      if (brain.state == PetState::fall && brain.landedAt) {
        sawLanding = true;
        EXPECT_DOUBLE_EQ(*brain.landedAt, fallTime);
        EXPECT_EQ(brain.fallHeight, 0);
        EXPECT_LE(*brain.landedAt, fallTime);
      } else if (brain.state == PetState::fall) {
        EXPECT_NEAR(brain.fallHeight, 150 - 1200 * brain.elapsed * brain.elapsed, 1e-9);
      }
    }
    EXPECT_EQ(brain.state, PetState::idle);
    if (c.still) {
      EXPECT_NEAR(t, 0.01, 1e-12);
    } else {
      EXPECT_GE(t + 1e-9, fallTime + 0.22);  // landed, then rested 0.22 s
      EXPECT_LT(t, fallTime + 0.22 + c.dt + 1e-9);
      EXPECT_EQ(sawLanding, c.dt < 1);
    }
  }
}

TEST(PetBrainBall, DropsAndCatchesKeepTheBallInTheMouth) {
  ScriptedRandom random;
  // Dropped from no height: idles for 2 s where it was put down.
  PetBrain low(100, 400);
  low.pickUp();
  low.drop(-20, 0);
  EXPECT_EQ(low.state, PetState::idle);
  EXPECT_EQ(low.duration, 2);
  EXPECT_EQ(low.position, 0);

  // Carried off while bringing the ball back: the drop sends it home with the ball.
  PetBrain carrier = brainIn(PetState::bringBall, kForever, 100);
  carrier.fetchHome = 300;
  carrier.pickUp();
  EXPECT_TRUE(carrier.carriesBall);
  carrier.drop(120, 0);
  EXPECT_EQ(carrier.state, PetState::bringBall);
  EXPECT_EQ(carrier.walkTarget, 300);

  // Caught again while falling with the ball, and dropped again: the ball is still there.
  PetBrain faller = brainIn(PetState::pickUpBall, 0.45, 100);
  faller.fetchHome = 110;
  faller.pickUp();
  faller.drop(200, 150);
  ASSERT_EQ(faller.state, PetState::fall);
  EXPECT_TRUE(faller.carriesBall);
  faller.step(0.1, {}, random);
  faller.pickUp();  // caught mid-air
  EXPECT_EQ(faller.state, PetState::dragged);
  EXPECT_TRUE(faller.carriesBall);
  faller.pickUp();  // and again while carried
  EXPECT_TRUE(faller.carriesBall);
  faller.drop(115, 80);
  faller.step(1, {}, random);  // lands, and drops the ball near home
  EXPECT_EQ(faller.state, PetState::dropBall);
  EXPECT_FALSE(faller.carriesBall);

  // Without the ball a catch does not invent one.
  PetBrain empty(100, 400);
  empty.pickUp();
  empty.drop(100, 150);
  empty.pickUp();
  EXPECT_FALSE(empty.carriesBall);
}

namespace {

// A pet at 100 whose ball, released by the user, flies along `flight` inside the room.
PetBrain releasedThrow(const BallFlight& flight, ClosedRange dock, double spot) {
  PetBrain brain(100, 400);
  brain.throwFrom = flight.from;
  brain.throwTo = flight.to;
  brain.throwHeight = flight.launchHeight;
  brain.throwArc = flight.arc;
  brain.throwWalls = flight.walls;
  brain.throwCeiling = flight.ceiling;
  brain.fetchDock = dock;
  brain.fetchPetLength = kLength;
  brain.fetchPetHeight = kHeight;
  brain.ballSpot = spot;
  brain.bonksThisFlight = 0;
  brain.bonkArmed = false;
  brain.fetchHome = 100;
  brain.enter(PetState::watchBall, BallPhysics::airSeconds(flight.launchHeight, flight.arc));
  return brain;
}

BallFlight flightOf(const PetBrain& b) {
  return {b.throwFrom, b.throwTo, b.throwHeight, b.throwArc, b.throwWalls, b.throwCeiling};
}

}  // namespace

TEST(PetBrainBall, AFallingBallBonksOffTheHeadAndLandsInTheDock) {
  struct Case {
    const char* name;
    ClosedRange walls, dock;
    double x;  // the ball drops straight down onto x
    double rebound, spot;
  } cases[] = {
      {"flies 70 on", {0, 460}, {0, 400}, 130, 200, 200},
      {"flies 70 back", {0, 460}, {0, 400}, 110, 40, 40},
      {"a short dock pulls the end in", {0, 460}, {0, 150}, 130, 150, 150},
      {"folded off a wall, then pulled in", {0, 190}, {0, 150}, 130, 230, 150},
      {"off the near wall", {80, 460}, {80, 400}, 110, 40, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    PetBrain brain = releasedThrow({c.x, c.x, 80, 0, c.walls, std::nullopt}, c.dock, c.x);
    for (int i = 0; i < 200 && brain.bonks == 0; ++i) brain.step(1.0 / 60, {}, random);
    ASSERT_EQ(brain.bonks, 1);
    EXPECT_EQ(brain.state, PetState::watchBall);
    EXPECT_EQ(brain.elapsed, 0);
    EXPECT_EQ(brain.bonksThisFlight, 1);
    EXPECT_FALSE(brain.bonkArmed);
    EXPECT_EQ(brain.sinceBonk, 0);
    EXPECT_EQ(brain.throwFrom, c.x);
    EXPECT_NEAR(brain.throwTo, c.rebound, 1e-9);
    EXPECT_NEAR(brain.ballSpot, c.spot, 1e-9);
    EXPECT_NEAR(brain.throwHeight, 0.85 * kHeight, 1e-12);
    EXPECT_EQ(brain.throwArc, 18);
    EXPECT_NEAR(brain.duration, BallPhysics::airSeconds(0.85 * kHeight, 18), 1e-12);
    // Where the new flight ends, the ball rests on the spot.
    EXPECT_NEAR(flightOf(brain).at(1).x, brain.ballSpot, 1e-9);
  }

  // The head wobbles for 0.8 s after a bonk.
  ScriptedRandom random;
  PetBrain brain =
      releasedThrow({110, 110, 80, 0, ClosedRange{0, 460}, std::nullopt}, {0, 400}, 110);
  for (int i = 0; i < 200 && brain.bonks == 0; ++i) brain.step(1.0 / 60, {}, random);
  ASSERT_EQ(brain.bonks, 1);
  EXPECT_EQ(brain.tilt(), 0);
  brain.step(0.1, {}, random);
  EXPECT_NE(brain.tilt(), 0);
  brain.step(0.69, {}, random);
  EXPECT_TRUE(brain.sinceBonk);
  brain.step(0.02, {}, random);
  EXPECT_FALSE(brain.sinceBonk);
  EXPECT_EQ(brain.bonks, 1);
}

TEST(PetBrainBall, ARisingBallOrAnUnarmedOneDoesNotBonk) {
  ScriptedRandom random;
  // Thrown up from inside the head box: it rises through it, leaves above, and bonks only when
  // it comes back down.
  PetBrain brain =
      releasedThrow({130, 130, 10, 100, ClosedRange{0, 460}, std::nullopt}, {0, 400}, 130);
  brain.bonkArmed = true;
  double firstBonkHeight = -1;
  for (int i = 0; i < 400 && brain.bonks == 0; ++i) {
    const BallPoint before = flightOf(brain).at((brain.elapsed + 1.0 / 60) / brain.duration);
    brain.step(1.0 / 60, {}, random);
    if (brain.bonks == 1) firstBonkHeight = before.height;
  }
  ASSERT_EQ(brain.bonks, 1);
  EXPECT_GT(firstBonkHeight, 0);
  EXPECT_LT(firstBonkHeight, 0.85 * kHeight);

  // A flight that starts in the head box, unarmed, never bonks while it stays there.
  PetBrain resting =
      releasedThrow({130, 130, 0, 0, ClosedRange{0, 460}, std::nullopt}, {0, 400}, 130);
  for (int i = 0; i < 60; ++i) resting.step(1.0 / 60, {}, random);
  EXPECT_EQ(resting.bonks, 0);

  // A plain throw has no walls and never bonks.
  PetBrain plain = releasedThrow({130, 130, 80, 0, std::nullopt, std::nullopt}, {0, 400}, 130);
  for (int i = 0; i < 60; ++i) plain.step(1.0 / 60, {}, random);
  EXPECT_EQ(plain.bonks, 0);
}

TEST(PetBrainBall, ReleasedFlightsBonkAtMostTwiceAndEndOnTheirSpot) {
  // Many released throws under a low ceiling and between close walls, where the ball keeps
  // coming back over the head.
  kibblet::platform::SystemRandom throws(7);
  int twice = 0;
  for (int n = 0; n < 400; ++n) {
    const double lo = throws.real(0, 100);
    const ClosedRange walls{lo, lo + throws.real(60, 400)};
    const ClosedRange dock{walls.lo + throws.real(0, 20), walls.hi - throws.real(0, 20)};
    const double from = throws.real(walls.lo, walls.hi);
    const BallFlight flight{
        from,
        from + throws.real(-600, 600),
        throws.real(0, 120),
        throws.real(0, 70),
        walls,
        throws.coin() ? std::optional<double>(throws.real(30, 90)) : std::nullopt};
    const double spot = BallPhysics::foldBetween(flight.to, walls);
    PetBrain brain = releasedThrow(flight, dock, spot);
    brain.position = throws.real(0, 400);
    kibblet::platform::SystemRandom random(n);
    while (brain.state == PetState::watchBall) {
      const BallFlight now = flightOf(brain);
      brain.step(1.0 / 60, {}, random);
      ASSERT_LE(brain.bonksThisFlight, 2);
      if (brain.state != PetState::watchBall) {
        // The flight that just ended left the ball on its spot.
        EXPECT_NEAR(now.at(1).x, brain.ballSpot, 1e-6);
      }
    }
    if (brain.bonks > 0) {
      EXPECT_GE(brain.ballSpot, dock.lo - 1e-9);
      EXPECT_LE(brain.ballSpot, dock.hi + 1e-9);
    }
    if (brain.bonks == 2) ++twice;
  }
  EXPECT_GT(twice, 0);  // the cap was reached, not just never tested
}
