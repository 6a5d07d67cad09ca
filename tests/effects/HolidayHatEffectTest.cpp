// The hat: rebuilt only when its style or the sprite's bounds change, moved to the head on every
// frame without animating, and drawn upright above its anchor in every style.
#include "effects/HolidayHatEffect.h"

#include <gtest/gtest.h>

#include "platform/layers/Transaction.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet::effects {
namespace {

using layers::Point;
using layers::Rect;
using Style = HolidayHatEffect::Style;

class HolidayHatEffectTest : public testing::EffectTest {};

TEST_F(HolidayHatEffectTest, RebuildsOnlyForANewStyleOrSize) {
  HolidayHatEffect hat;
  const Rect r{0, 0, 60, 46};
  EXPECT_TRUE(hat.layer->isHidden());
  EXPECT_EQ(hat.hat(), nullptr);

  hat.update(Style::santa, Point{0.7, 0.9}, r);
  ASSERT_NE(hat.hat(), nullptr);
  EXPECT_FALSE(hat.layer->isHidden());
  EXPECT_EQ(hat.layer->frame(), r);
  const auto santa = hat.hat();
  EXPECT_EQ(santa->transform(), layers::AffineTransform::rotation(0.35));

  hat.update(Style::santa, Point{0.5, 0.8}, r);
  EXPECT_EQ(hat.hat(), santa) << "a moving head only moves the hat";
  EXPECT_EQ(santa->position(), Point(30, 0.8 * 46));
  EXPECT_EQ(santa->transform(), layers::AffineTransform::rotation(0.35)) << "the tilt stays";
  ASSERT_EQ(hat.layer->sublayers().size(), 1u);

  hat.update(Style::witch, Point{0.5, 0.8}, r);
  EXPECT_NE(hat.hat(), santa) << "a new style rebuilds";
  ASSERT_EQ(hat.layer->sublayers().size(), 1u);
  EXPECT_EQ(hat.layer->sublayers()[0], hat.hat());
  const auto witch = hat.hat();

  hat.update(Style::witch, Point{0.5, 0.8}, {0, 0, 90, 69});
  EXPECT_NE(hat.hat(), witch) << "a new pet size rebuilds";
  EXPECT_EQ(hat.hat()->position(), Point(45, 0.8 * 69));
}

TEST_F(HolidayHatEffectTest, HidesAndStartsAfreshAfterwards) {
  HolidayHatEffect hat;
  const Rect r{0, 0, 60, 46};
  hat.update(Style::crown, std::nullopt, r);
  EXPECT_EQ(hat.hat()->position(), Point(0.61 * 60, 0.83 * 46)) << "the default anchor";
  const auto crown = hat.hat();

  hat.update(std::nullopt, std::nullopt, r);
  EXPECT_TRUE(hat.layer->isHidden());
  EXPECT_TRUE(hat.layer->sublayers().empty());
  EXPECT_EQ(hat.hat(), nullptr);
  hat.update(std::nullopt, std::nullopt, r);
  EXPECT_TRUE(hat.layer->isHidden());

  hat.update(Style::crown, std::nullopt, r);
  EXPECT_FALSE(hat.layer->isHidden());
  ASSERT_NE(hat.hat(), nullptr);
  EXPECT_NE(hat.hat(), crown) << "the same style and size after a hide draws anew";
}

TEST_F(HolidayHatEffectTest, FollowsTheHeadWithoutAnimating) {
  HolidayHatEffect hat;
  const Rect r{0, 0, 60, 46};
  hat.update(Style::topHat, Point{0.6, 0.8}, r);
  {
    layers::Transaction animated;  // a caller's animated transaction must not ease the hat
    animated.setAnimationDuration(0.5);
    hat.update(Style::topHat, Point{0.7, 0.9}, r);
  }
  testing::forEachLayer(*hat.layer,
                        [](const layers::Layer& l) { EXPECT_TRUE(l.animationKeys().empty()); });
  EXPECT_EQ(hat.hat()->presentation().position, Point(42, 0.9 * 46));
}

// Every style's hat, rendered on an empty sprite, sits upright over its anchor: its base a
// little below the anchor at most, its top up to half the sprite height above, and roughly
// centred on it.
TEST_F(HolidayHatEffectTest, EveryStyleDrawsUprightAboveTheAnchor) {
  const double h = 200;
  auto& canvas = this->canvas(260, h, 20);
  const Point anchor{0.5, 0.5};
  for (Style style : HolidayHatEffect::allStyles()) {
    HolidayHatEffect hat;
    canvas.sprite().addSublayer(hat.layer);
    hat.update(style, anchor, canvas.spriteRect());
    const Rect drawn = canvas.opaqueSpriteBounds(canvas.render(2));
    hat.layer->removeFromSuperlayer();
    const double ax = 0.5 * 260, ay = 0.5 * h;
    SCOPED_TRACE(static_cast<int>(style));
    EXPECT_GE(drawn.minY(), ay - 0.12 * h);
    EXPECT_LE(drawn.minY(), ay + 0.02 * h);
    EXPECT_GE(drawn.maxY(), ay + 0.06 * h);
    EXPECT_LE(drawn.maxY(), ay + 0.5 * h);
    EXPECT_NEAR(drawn.midX(), ax, 0.2 * h);
  }
}

TEST_F(HolidayHatEffectTest, TheTiltTurnsTheHatBackwards) {
  // The witch's tip leans back (left of the brim's centre in the sprite's own frame) both by
  // its drawing and by the counter-clockwise tilt; a mirrored tilt would lean it forwards.
  const double h = 200;
  auto& canvas = this->canvas(260, h, 20);
  HolidayHatEffect hat;
  canvas.sprite().addSublayer(hat.layer);
  hat.update(Style::witch, Point{0.5, 0.3}, canvas.spriteRect());
  const QImage image = canvas.render(2);
  const Rect drawn = canvas.opaqueSpriteBounds(image);
  // The topmost opaque row lies well left of the anchor.
  double tipX = -1;
  for (double x = drawn.minX(); x < drawn.maxX(); x += 0.5) {
    if (canvas.spritePixel(image, x, drawn.maxY() - 1).alpha() > 20) {
      tipX = x;
      break;
    }
  }
  EXPECT_LT(tipX, 130 - 0.1 * h);
}

}  // namespace
}  // namespace kibblet::effects
