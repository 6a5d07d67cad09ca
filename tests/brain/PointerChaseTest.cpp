#include <gtest/gtest.h>

#include <optional>

#include "pet/PointerChase.h"

using namespace kibblet;

namespace {

using Move = PointerChase::Move;

struct Sample {
  double along, height, time;
  std::optional<Move> move;
};

void play(PointerChase& chase, std::initializer_list<Sample> samples) {
  for (const Sample& s : samples) {
    EXPECT_EQ(chase.update(s.along, s.height, s.time), s.move)
        << "sample at " << s.time << " (" << s.along << ", " << s.height << ")";
  }
}

}  // namespace

TEST(PointerChase, LingeringStartsAChaseThatFollowsStopsAndRests) {
  PointerChase chase;
  play(chase, {
                  {0, 10, 0, std::nullopt},
                  {10, 10, 1, std::nullopt},
                  {20, 10, 2, std::nullopt},
                  {29, 10, 2.9, std::nullopt},  // 29 points in 2.9 s: not yet
                  {30, 10, 3, Move::start(30)},
                  {60, 40, 3.5, Move::follow(60)},
                  {60, 50, 4, Move::follow(60)},  // the top of the band is inside
                  {60, 51, 5, Move::stop()},
              });
  EXPECT_EQ(chase.restUntil, 125);
  EXPECT_FALSE(chase.isLingering);
  EXPECT_EQ(chase.travel, 0);
  // While resting, a lingering pointer starts nothing, and its time only counts from the rest's
  // end.
  play(chase, {
                  {0, 10, 6, std::nullopt},
                  {100, 10, 60, std::nullopt},
                  {0, 10, 124.9, std::nullopt},
                  {10, 10, 125, std::nullopt},
                  {20, 10, 127.9, std::nullopt},
                  {30, 10, 128, Move::start(30)},
              });
}

TEST(PointerChase, SamplesAtTheSameTimeAddNoTravelAndLeavingWithoutAChaseRestsNot) {
  PointerChase chase;
  play(chase, {
                  {0, 10, 0, std::nullopt},
                  {100, 10, 0, std::nullopt},
                  {0, 10, 0, std::nullopt},
                  {0, 10, 5, std::nullopt},
              });
  EXPECT_EQ(chase.travel, 0);
  // Diagonal travel counts in full: 3-4-5 steps.
  play(chase, {
                  {3, 14, 6, std::nullopt},
                  {6, 18, 7, std::nullopt},
                  {9, 22, 8, std::nullopt},
                  {12, 26, 9, std::nullopt},
                  {15, 30, 10, std::nullopt},
                  {18, 34, 11, Move::start(18)},
              });
  PointerChase brief;
  play(brief, {
                  {0, 10, 0, std::nullopt},
                  {50, 10, 1, std::nullopt},
                  {50, -1, 2, std::nullopt},  // below the walkway is out of the band too
              });
  EXPECT_EQ(brief.restUntil, -std::numeric_limits<double>::infinity());
  EXPECT_FALSE(brief.enteredAt);
  // Back in the band, the lingering starts over.
  play(brief, {
                  {0, 10, 3, std::nullopt},
                  {40, 10, 5.9, std::nullopt},
                  {40, 10, 6, Move::start(40)},
              });
}
