/*
 * Checks the motion of a thrown ball, from its parts up to a whole flight. Bounce heights come
 * first, then the air time built on them, then the folding that keeps a path between walls and
 * under a ceiling. The last test joins these: it takes times from airTime() to find the progress
 * at which a flight should reach its top, the ground and its first bounce. Negative, infinite and
 * NaN inputs are included because the functions must still give finite results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "pet/BallPhysics.h"
#include "pet/StateDurations.h"

using namespace kibblet;

namespace {

// Copies the bounces into a vector so that they can be compared by size and index.
std::vector<double> heightsOf(const BallBounces& b) { return {b.begin(), b.end()}; }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// The first height is 0.38 of the drop, held between 10 and 70, and each later one is 0.38 of the
// one before. From 86 this gives 32.68, 12.4184 and 4.718992; the next, 1.79321696, is under 2.5,
// so it ends the list and is kept as last.
TEST(BallPhysics, BounceHeightsStartClampedAndShrinkBy038) {
  struct Case {
    double drop;
    std::vector<double> heights;
    double last;
  } cases[] = {
      {0, {10, 3.8}, 1.444},
      {86, {32.68, 12.4184, 4.718992}, 1.79321696},
      {1000, {70, 26.6, 10.108, 3.84104}, 1.4595952},
      {-50, {10, 3.8}, 1.444},
      // Not a number and infinity still bounce: the clamp never lets the list go empty.
      {kNaN, {10, 3.8}, 1.444},
      {kInf, {70, 26.6, 10.108, 3.84104}, 1.4595952},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    const BallBounces b = BallPhysics::bounceHeights(c.drop);
    const std::vector<double> got = heightsOf(b);
    // An assertion, because the loop below indexes the expected heights by the size of the result.
    ASSERT_EQ(got.size(), c.heights.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.heights[i], 1e-9);
    EXPECT_NEAR(b.last, c.last, 1e-9);
    EXPECT_LT(b.last, 2.5);
  }
}

TEST(BallPhysics, AirTimeOfThePetsThrowAndOfAStandingDrop) {
  const BallAirTime thrown = BallPhysics::airTime(56, 30);
  EXPECT_NEAR(thrown.rise, std::sqrt(30.0), 1e-12);
  EXPECT_NEAR(thrown.fall, std::sqrt(86.0), 1e-12);
  EXPECT_EQ(thrown.bounces.size(), 3);
  // The rise takes the root of 30, the fall the root of 86 (56 + 30), and each bounce twice the
  // root of its height, for going up and coming down.
  EXPECT_NEAR(thrown.total, 37.5767, 1e-4);
  EXPECT_NEAR(BallPhysics::airSeconds(56, 30), 1.690953, 1e-6);  // 0.045 s per unit

  // Negative and non-numbers count as 0: only the two bounces of a drop from 0 remain.
  for (auto [a, b] : {std::pair{0.0, 0.0}, {-5.0, -1.0}, {kNaN, kNaN}}) {
    const BallAirTime still = BallPhysics::airTime(a, b);
    EXPECT_EQ(still.rise, 0);
    EXPECT_EQ(still.fall, 0);
    EXPECT_NEAR(still.total, 2 * std::sqrt(10.0) + 2 * std::sqrt(3.8), 1e-12);
    EXPECT_NEAR(still.total, 10.2233, 1e-4);
  }
  // A short flight lasts at least 0.4 s.
  EXPECT_NEAR(BallPhysics::airSeconds(0, 0), 0.46, 1e-3);
  // Exact equality also proves the result is a number, since NaN equals nothing, not even itself.
  EXPECT_EQ(BallPhysics::airSeconds(kNaN, 0), BallPhysics::airSeconds(0, 0));
}

TEST(BallPhysics, FoldsBetweenWallsAndBelowTheCeiling) {
  struct Wall {
    double x, lo, hi, folded;
  } walls[] = {
      {250, 0, 100, 50}, {150, 0, 100, 50},  {-30, 0, 100, 30}, {100, 0, 100, 100},
      {0, 0, 100, 0},    {420, 20, 120, 20}, {77, 40, 40, 40},  {77, 50, 10, 50},
  };
  // A point past a wall is mirrored back: 250 in 0 to 100 becomes -50, then 50. A range with no
  // width or with its ends reversed gives its lower bound, as the last two rows show.
  for (const Wall& w : walls) {
    EXPECT_NEAR(BallPhysics::foldBetween(w.x, {w.lo, w.hi}), w.folded, 1e-12)
        << w.x << " in " << w.lo << "..." << w.hi;
  }
  struct Ceiling {
    double y, ceiling, folded;
  } ceilings[] = {
      {50, 100, 50}, {130, 100, 70}, {250, 100, 50}, {86, 60, 34},
      {30, 0, 0},    {30, -5, 0},    {30, kNaN, 0},  {30, kInf, 30},
  };
  // 86 under a ceiling of 60 folds to 120 - 86 = 34. A ceiling of zero, below zero or NaN flattens
  // the path to 0, while an infinite one leaves it alone.
  for (const Ceiling& c : ceilings) {
    EXPECT_NEAR(BallPhysics::foldBelow(c.y, c.ceiling), c.folded, 1e-12)
        << c.y << " below " << c.ceiling;
  }
}

TEST(BallPhysics, FlightRisesFallsBouncesAndComesToRestAtItsEnd) {
  const BallFlight flight{100, 300, 56, 30, std::nullopt, std::nullopt};
  const BallAirTime air = BallPhysics::airTime(56, 30);

  EXPECT_NEAR(flight.at(0).x, 100, 1e-12);
  EXPECT_NEAR(flight.at(0).height, 56, 1e-9);
  // Progress is a share of the total air time, so a moment of the flight is divided by air.total.
  EXPECT_NEAR(flight.at(air.rise / air.total).height, 86, 1e-9);  // the top of the arc
  EXPECT_NEAR(flight.at((air.rise + air.fall) / air.total).height, 0, 1e-9);
  // The top of the first bounce.
  const double firstBounceTop = (air.rise + air.fall + std::sqrt(32.68)) / air.total;
  EXPECT_NEAR(flight.at(firstBounceTop).height, 32.68, 1e-9);
  EXPECT_NEAR(flight.at(1).x, 300, 1e-12);
  EXPECT_NEAR(flight.at(1).height, 0, 1e-9);
  // Progress is clamped; the eased x only moves forward.
  EXPECT_EQ(flight.at(-1).x, flight.at(0).x);
  EXPECT_EQ(flight.at(2).x, flight.at(1).x);
  double x = flight.at(0).x;
  for (int i = 1; i <= 100; ++i) {
    const BallPoint p = flight.at(i / 100.0);
    EXPECT_GE(p.x, x);
    EXPECT_GE(p.height, 0);
    x = p.x;
  }

  // Walls and ceiling fold the same path.
  const BallFlight walled{50, 250, 56, 30, ClosedRange{0, 100}, 60.0};
  // Unfolded, the flight ends at x = 250 and peaks at 86; the wall at 100 and the ceiling at 60
  // turn these into 50 and 34.
  EXPECT_NEAR(walled.at(1).x, 50, 1e-9);
  EXPECT_NEAR(walled.at(air.rise / air.total).height, 34, 1e-9);
  EXPECT_NEAR(walled.heightAt(air.rise / air.total), 34, 1e-9);
}
