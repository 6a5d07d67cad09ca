#include <gtest/gtest.h>

#include "pet/BellyRub.h"

using namespace kibblet;

namespace {

struct Stroke {
  double along, time;
  int hearts;
  double warmth;
};

void rub(BellyRub& belly, std::initializer_list<Stroke> strokes) {
  for (const Stroke& s : strokes) {
    EXPECT_EQ(belly.stroke(s.along, s.time), s.hearts) << "at " << s.time;
    EXPECT_NEAR(belly.warmth, s.warmth, 1e-12) << "at " << s.time;
  }
}

}  // namespace

TEST(BellyRub, OnlyBackAndForthBeyondTheFirstSixPointsCounts) {
  BellyRub belly;
  rub(belly, {
                 {0, 0, 0, 0},
                 {10, 0.1, 0, 0},      // the first stroke earns nothing
                 {0, 0.2, 0, 0.032},   // the way back: 10 - 6 points
                 {3, 0.3, 0, 0.032},   // a short turn: within the dead zone
                 {8, 0.4, 0, 0.048},   // 8 - 6 counted
                 {13, 0.5, 0, 0.088},  // then every point
                 {13, 0.6, 0, 0.088},  // no movement
             });
  EXPECT_TRUE(belly.hasTurned);
  EXPECT_EQ(belly.strokeTravel, 13);
}

TEST(BellyRub, AStrokeTooShortToTurnOnEarnsNothing) {
  BellyRub belly;
  rub(belly, {
                 {0, 0, 0, 0},
                 {5, 0.1, 0, 0},
                 {0, 0.2, 0, 0},  // reversed after 5 points: no turn yet
                 {-10, 0.3, 0, 0},
             });
  EXPECT_FALSE(belly.hasTurned);
  rub(belly, {{0, 0.4, 0, 0.032}});  // a reversal after 10 points turns it on
}

TEST(BellyRub, HeartsComeOnceItIsWarmItCapsAndCoolsDuringPauses) {
  BellyRub belly;
  rub(belly, {
                 {0, 0, 0, 0},
                 {20, 0.1, 0, 0},
                 {0, 0.2, 0, 0.112},   // 14 points counted: not warm yet
                 {25, 0.3, 0, 0.264},  // warm now; only this stroke's 0.152 counts toward a heart
                 {0, 0.4, 1, 0.416},   // 0.304 toward hearts: one, 0.104 left over
                 {50, 0.5, 2, 0.768},
                 {0, 0.6, 2, 1.12},
                 {50, 0.7, 1, 1.4},  // capped, but the gain still counts toward hearts
             });
  EXPECT_NEAR(belly.towardHeart, 0.16, 1e-12);
  rub(belly, {
                 {0, 2.7, 2, 0.76 + 0.352},  // two seconds' pause cooled it by 0.4 x 1.6 first
                 {10, 10, 0, 0.032},         // a long pause cools it right down
             });
}
