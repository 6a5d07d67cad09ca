// The treat's toss: the bone's path and spin by progress, its drawing kept between tosses, and
// the one-path bone with every outline showing.
#include "effects/TreatEffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/EffectColor.h"
#include "effects/MouthPoint.h"
#include "platform/layers/Transaction.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet::effects {
namespace {

using layers::AffineTransform;
using layers::Point;
using layers::Rect;

class TreatEffectTest : public testing::EffectTest {};

TEST_F(TreatEffectTest, DropsAlongItsArcWhileSpinning) {
  // Sprite 100 × 50, mouth at (0.72, 0.544): M = (72, 27.2), throw point S = (88, 74.7).
  struct Case {
    double t;
    Point at;
    double angle;
  };
  // With progress t, x = 88 - 16 t, y = 74.7 - 47.5 t * t and the angle is 0.6 + 4 t. Halfway that
  // gives (80, 62.825) and 2.6.
  const Case cases[] = {
      {0, {88, 74.7}, 0.6},
      {0.5, {80, 74.7 - 47.5 / 4}, 2.6},  // half the way across, a quarter of the drop
      {0.999, {72.016, 27.2 + 47.5 * (1 - 0.999 * 0.999)}, 4.596},
  };
  // One effect serves all the cases, so each update has to place the bone from its progress alone.
  TreatEffect treat;
  const Rect r{0, 0, 100, 50};
  for (const Case& c : cases) {
    treat.update(c.t, mouthPoint(std::nullopt), r);
    EXPECT_NEAR(treat.bone().position().x, c.at.x, 1e-9) << c.t;
    EXPECT_NEAR(treat.bone().position().y, c.at.y, 1e-9) << c.t;
    // The matrix entries are compared, not an angle read back from them, since 4.596 is more than
    // half a turn and would come back wrapped.
    const AffineTransform turn = AffineTransform::rotation(c.angle);
    EXPECT_NEAR(treat.bone().transform().a, turn.a, 1e-9) << c.t;
    EXPECT_NEAR(treat.bone().transform().b, turn.b, 1e-9) << c.t;
  }
  EXPECT_FALSE(treat.layer->isHidden());
  EXPECT_EQ(treat.layer->frame(), r);
}

TEST_F(TreatEffectTest, KeepsItsDrawingBetweenTossesAndRedrawsForANewHeight) {
  TreatEffect treat;
  EXPECT_TRUE(treat.layer->isHidden());
  const Rect r{0, 0, 100, 50};
  treat.update(0.2, {0.8, 0.6}, r);
  ASSERT_EQ(treat.bone().sublayers().size(), 1u);
  // Keeps hold of the first drawing, to tell later whether it was replaced.
  const auto bone = treat.bone().sublayers().front();
  // Centred on the origin, so the bone spins about its middle. At height 50 it measures 8 by 4; at
  // height 75 below, 12 by 6.
  EXPECT_EQ(treat.bone().bounds(), Rect(-4, -2, 8, 4));
  const Point where = treat.bone().position();

  treat.update(std::nullopt, {0.8, 0.6}, r);
  EXPECT_TRUE(treat.layer->isHidden());
  EXPECT_EQ(treat.bone().sublayers().front(), bone);
  EXPECT_EQ(treat.bone().position(), where);

  // Zero is the start of a toss, not the absence of one; only an empty progress hides the treat.
  treat.update(0, {0.8, 0.6}, r);
  EXPECT_FALSE(treat.layer->isHidden());
  EXPECT_EQ(treat.bone().sublayers().front(), bone) << "the same height does not redraw";

  treat.update(0.1, {0.8, 0.6}, {0, 0, 150, 75});
  ASSERT_EQ(treat.bone().sublayers().size(), 1u);
  EXPECT_NE(treat.bone().sublayers().front(), bone);
  EXPECT_EQ(treat.bone().bounds(), Rect(-6, -3, 12, 6));
}

TEST_F(TreatEffectTest, MovesWithoutImplicitAnimation) {
  TreatEffect treat;
  const Rect r{0, 0, 100, 50};
  treat.update(0.1, {0.8, 0.6}, r);
  {
    // The surrounding transaction asks for half a second of easing, which the update must
    // override. Otherwise the bone would lag behind its progress.
    layers::Transaction animated;
    animated.setAnimationDuration(0.5);
    treat.update(0.5, {0.8, 0.6}, r);
  }
  EXPECT_EQ(testing::animationCount(*treat.layer), 0);
  EXPECT_EQ(treat.bone().presentation().transform, AffineTransform::rotation(2.6));
}

TEST_F(TreatEffectTest, TheKnobsOutlinesCrossTheShaft) {
  // A long bone (L = 80, thickness s = 16, outline 5.6): the knob's outline shows across the
  // shaft, at 30° below the middle of the upper left knob (8 about (-28.8, 7.2)).
  auto& canvas = this->canvas(300, 500, 0);
  // At height 500 the bone is ten times as large as at height 50, enough to sample its outlines
  // one by one.
  TreatEffect treat;
  canvas.sprite().addSublayer(treat.layer);
  treat.update(0.5, {0.5, 0.2}, canvas.spriteRect());
  const QImage image = canvas.render(2);
  auto pixel = [&](Point inBone) {
    // Samples are given in the bone's own coordinates and converted to the root's, so the turn of
    // 2.6 at this progress does not enter them.
    const Point p = canvas.root().convertPoint(inBone, treat.bone());
    return testing::EffectCanvas::rootPixel(image, p.x, p.y);
  };
  const QColor fill = rgb(0.83, 0.58, 0.32), outline = rgb(0.42, 0.25, 0.1);
  EXPECT_EQ(pixel({0, 0}).name(), fill.name()) << "the shaft";
  // The sample is near (-21.87, 3.2), well within the shaft's half thickness of 8. Outlining the
  // bone's silhouette alone would leave plain fill there.
  EXPECT_EQ(pixel({-28.8 + 8 * std::cos(-M_PI / 6), 7.2 + 8 * std::sin(-M_PI / 6)}).name(),
            outline.name())
      << "the knob's rim inside the shaft";
  EXPECT_EQ(pixel({0, 8}).name(), outline.name()) << "the shaft's edge";
  // The shaft's outline reaches 8 + 2.8 = 10.8, while the knobs rise to 15.2 before their outline,
  // so 14 lies in the gap.
  EXPECT_EQ(pixel({0, 14}).alpha(), 0) << "between the knobs, outside";
}

}  // namespace
}  // namespace kibblet::effects
