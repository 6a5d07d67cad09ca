// Hearts: the burst's fan, the floating hearts' turns of colour and side, and the drift's still
// and moving forms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "effects/HeartsEffect.h"
#include "platform/layers/ShapeLayer.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet::effects {
namespace {

using layers::Layer;
using layers::Point;
using layers::ShapeLayer;
using testing::EffectTest;

// GoogleTest builds a new fixture for each test, so every test starts with an effect that has
// floated no hearts. The float count checked below depends on that.
class HeartsEffectTest : public EffectTest {
 protected:
  HeartsEffect hearts;

  // The cast is unchecked and the colour is dereferenced, so pass only a heart that is a shape
  // layer with a fill set.
  static const QColor& fillOf(const Layer& heart) {
    return *static_cast<const ShapeLayer&>(heart).fillColor();
  }
};

TEST_F(HeartsEffectTest, ABurstFansSixHeartsFrom27To153Degrees) {
  // Six hearts leave five gaps: (153 - 27) / 5 = 25.2 degrees from one to the next.
  const double degrees[] = {27, 52.2, 77.4, 102.6, 127.8, 153};
  const double k = 2, t0 = now();
  hearts.burst({50, 80}, k);
  const Layer& box = *hearts.burstLayer->sublayers().at(0);
  EXPECT_EQ(box.position(), Point(50, 80));
  ASSERT_EQ(box.sublayers().size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const double a = degrees[i] * std::numbers::pi / 180;
    EXPECT_NEAR(HeartsEffect::burstAngle(i), a, 1e-12);
    // Sampled just short of the 1 s end, while the animation still sets the position. Positions
    // are relative to the box, so its centre (50, 80) stays out of the expected values: heart 0
    // ends near (53.46, 27.24).
    const Point end = box.sublayers()[i]->presentation(t0 + 1 - 1e-7).position;
    EXPECT_NEAR(end.x, 60 * std::cos(a), 1e-3) << "heart " << i;
    EXPECT_NEAR(end.y, 60 * std::sin(a), 1e-3) << "heart " << i;
    EXPECT_EQ(fillOf(*box.sublayers()[i]), HeartsEffect::palette()[i % 3]);
    // The layer's own opacity is zero, so a heart shows only through its animation and does not
    // flash back once that ends.
    EXPECT_DOUBLE_EQ(box.sublayers()[i]->opacity(), 0);
  }
}

TEST_F(HeartsEffectTest, FloatingHeartsTakeTheColoursInTurnAndLeanRightAndLeft) {
  const double k = 1;
  struct Expected {
    int colour;
    int side;
  };
  // Colours repeat after three hearts and sides after two. The fourth heart tells the two cycles
  // apart: colour 0 again, but now on the left.
  const Expected expected[] = {{0, 1}, {1, -1}, {2, 1}, {0, -1}};
  for (int n = 0; n < 4; ++n) {
    // The clock moves before t0 is read, so each heart has its own start time. The whole loop
    // takes 0.04 s, so earlier hearts are still there and the newest is the last sublayer.
    advance(0.01);
    const double t0 = now();
    hearts.floatHeart({100, 20}, k);
    const Layer& heart = *hearts.burstLayer->sublayers().back();
    EXPECT_EQ(heart.position(), Point(100, 20)) << "it rises straight from the burst layer";
    EXPECT_EQ(fillOf(heart), HeartsEffect::palette()[expected[n].colour]) << "heart " << n;
    const Point end = heart.presentation(t0 + 1.4 - 1e-7).position;
    // The sideways lean is 0.6 * 7 = 4.2, which puts the end at x = 104.2 or 95.8.
    EXPECT_NEAR(end.x, 100 + expected[n].side * 0.6 * 7, 1e-3) << "heart " << n;
    EXPECT_NEAR(end.y, 20 + 28, 1e-3);
  }
  // The counter runs on past both cycles instead of wrapping with them.
  EXPECT_EQ(hearts.nextFloat(), 4);
}

TEST_F(HeartsEffectTest, AFloatingHeartRemovesOnlyItself) {
  hearts.burst({0, 0}, 1);
  hearts.floatHeart({0, 0}, 1);
  const auto floating = hearts.burstLayer->sublayers().back();
  // 1.05 s lies between the burst's end and the floating heart's 1.4 s. The second step reaches
  // 1.45 s, past both.
  advance(1.05);
  ASSERT_EQ(hearts.burstLayer->sublayers().size(), 1u) << "the burst ended at 1.0 s";
  EXPECT_EQ(hearts.burstLayer->sublayers()[0], floating);
  advance(0.4);
  EXPECT_TRUE(hearts.burstLayer->sublayers().empty());
}

TEST_F(HeartsEffectTest, TheStillDriftIsOneStandingHeart) {
  const layers::Rect rect{0, 0, 100, 50};
  hearts.drift(true, true, rect);
  ASSERT_EQ(hearts.layer->sublayers().size(), 1u);
  const Layer& heart = *hearts.layer->sublayers()[0];
  EXPECT_EQ(heart.position(), Point(66, 46));
  EXPECT_DOUBLE_EQ(heart.opacity(), 1);
  EXPECT_EQ(fillOf(heart), HeartsEffect::palette()[0]);
  EXPECT_EQ(testing::animationCount(*hearts.layer), 0);

  hearts.drift(true, false, rect);
  ASSERT_EQ(hearts.layer->sublayers().size(), 3u) << "motion allowed again: three hearts";
  // The clock has not moved since the drift was rebuilt, so t0 is also the time its animations
  // were added.
  const double t0 = now();
  for (int i = 0; i < 3; ++i) {
    const Layer& h = *hearts.layer->sublayers()[i];
    EXPECT_DOUBLE_EQ(h.opacity(), 0) << "invisible outside its animation";
    EXPECT_EQ(h.animationKeys(), std::vector<std::string>{"drift"});
  }
  // A third of the cycle apart, swaying to alternate sides: heart 1 now is where heart 0 is
  // 0.8 s later, mirrored about the start, and heart 2 where heart 0 is 1.6 s later.
  const auto& h = hearts.layer->sublayers();
  // The latest sample is 0.5 + 1.6 = 2.1 s, inside the first 2.4 s cycle, so heart 0 is compared
  // without wrapping round.
  for (double t : {0.1, 0.5}) {
    const Point p0 = h[0]->presentation(t0 + t + 0.8).position;
    const Point p1 = h[1]->presentation(t0 + t).position;
    const Point p2 = h[2]->presentation(t0 + t).position;
    const Point q0 = h[0]->presentation(t0 + t + 1.6).position;
    EXPECT_NEAR(p1.x - 66, -(p0.x - 66), 1e-9);
    EXPECT_NEAR(p1.y, p0.y, 1e-9);
    EXPECT_NEAR(p2.x, q0.x, 1e-9);
    EXPECT_NEAR(p2.y, q0.y, 1e-9);
  }
  EXPECT_NEAR(h[0]->presentation(t0 + 2.4 - 1e-7).position.y, 46 + 25, 1e-3)
      << "rising by half the sprite's height";
}

}  // namespace
}  // namespace kibblet::effects
