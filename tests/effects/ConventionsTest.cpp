// The shared machinery of the effects: the rebuild key, bursts, floors and the star path.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "effects/Burst.h"
#include "effects/EffectSizes.h"
#include "effects/RebuildKey.h"
#include "effects/Shapes.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet::effects {
namespace {

using layers::Layer;
using layers::Rect;
using testing::EffectTest;

TEST(RebuildKeyTest, RebuildsOnlyWhenAnInputChangesAndAfterAHide) {
  auto layer = makeEffectLayer();
  EXPECT_TRUE(layer->isHidden());
  RebuildKey<int> key;
  const Rect r{0, 0, 60, 46};

  // A result of true tells the caller to draw again, into a layer that has already been emptied.
  // The first call has no earlier inputs to match, so it must return true.
  EXPECT_TRUE(key.show(*layer, r, false, 1));
  EXPECT_FALSE(layer->isHidden());
  EXPECT_EQ(layer->frame(), r);
  // This child plays the part of a drawing: it survives a call with the same inputs and goes with
  // a rebuild.
  layer->addSublayer(std::make_shared<Layer>());
  EXPECT_FALSE(key.show(*layer, r, false, 1)) << "same inputs keep the drawing";
  EXPECT_EQ(layer->sublayers().size(), 1u);

  EXPECT_TRUE(key.show(*layer, r, true, 1)) << "still alone rebuilds";
  EXPECT_TRUE(layer->sublayers().empty());
  layer->addSublayer(std::make_shared<Layer>());
  EXPECT_TRUE(key.show(*layer, r, true, 2)) << "the extra input rebuilds";
  EXPECT_TRUE(key.show(*layer, {0, 0, 90, 69}, true, 2)) << "a new size rebuilds";
  EXPECT_EQ(layer->frame(), Rect(0, 0, 90, 69));

  layer->addSublayer(std::make_shared<Layer>());
  key.hide(*layer);
  EXPECT_TRUE(layer->isHidden());
  EXPECT_TRUE(layer->sublayers().empty());
  // Hiding forgets the bounds and the extra input, so the next show cannot match, even with the
  // values used before the hide.
  EXPECT_FALSE(key.bounds().has_value());
  EXPECT_FALSE(key.extra().has_value());
  EXPECT_TRUE(key.still()) << "hiding keeps the still flag";

  // Hiding a hidden layer leaves whatever it holds.
  layer->addSublayer(std::make_shared<Layer>());
  key.hide(*layer);
  EXPECT_EQ(layer->sublayers().size(), 1u);

  EXPECT_TRUE(key.show(*layer, {0, 0, 90, 69}, true, 2)) << "showing after a hide rebuilds";
  EXPECT_FALSE(layer->isHidden());
}

TEST(RebuildKeyTest, UnhidesEvenWhenNothingChanged) {
  auto layer = makeEffectLayer();
  RebuildKey<> key;
  ASSERT_TRUE(key.show(*layer, {0, 0, 10, 10}, false));
  // Here the layer is hidden directly and not through the key, so the key still holds its inputs
  // and the drawing can be shown again without a rebuild.
  layer->setHidden(true);
  EXPECT_FALSE(key.show(*layer, {0, 0, 10, 10}, false));
  EXPECT_FALSE(layer->isHidden());
}

class BurstTest : public EffectTest {};

TEST_F(BurstTest, EachBurstRemovesItsOwnContainerWhenItsAnimationsEnd) {
  Layer host;
  auto piece = [](Burst& burst, double duration) {
    auto p = std::make_shared<Layer>();
    layers::BasicAnimation fade("opacity", 1.0, 0.0);
    fade.duration = duration;
    p->addAnimation(fade, "fade");
    burst.container().addSublayer(p);
  };
  {
    // Pieces are added while the Burst object lives. Its container outlives it in the host, until
    // the animations end.
    Burst first(host, {5, 7});
    EXPECT_EQ(first.container().position(), layers::Point(5, 7));
    piece(first, 1.0);
  }
  advance(0.5);
  {
    Burst second(host, {1, 1});
    piece(second, 1.0);
    // The short piece ends at 0.7 s and the long one at 1.5 s. At 1.1 s the container must still
    // be there, because it waits for the last of its animations and not the first.
    piece(second, 0.2);
  }
  EXPECT_EQ(host.sublayers().size(), 2u);
  advance(0.6);
  ASSERT_EQ(host.sublayers().size(), 1u) << "the first burst ended at 1.0 s";
  EXPECT_EQ(host.sublayers()[0]->position(), layers::Point(1, 1));
  advance(0.5);
  EXPECT_TRUE(host.sublayers().empty());
}

TEST_F(BurstTest, ABurstWithoutPiecesLeavesNothing) {
  Layer host;
  { Burst empty(host, {0, 0}); }
  // Runs the work still queued, so a removal that is put off to the scheduler has happened before
  // the check.
  scheduler.drain();
  EXPECT_TRUE(host.sublayers().empty());
}

TEST_F(BurstTest, DelayedPiecesBeginLaterAndHoldTheirFirstValue) {
  layers::BasicAnimation fade("opacity", 0.25, 1.0);
  fade.duration = 1;
  startAfter(fade, 0.3);
  EXPECT_DOUBLE_EQ(fade.beginTime, now() + 0.3);
  Layer piece;
  // Set apart from the animation's first value, so that reading 0.25 proves the delayed animation
  // is already holding it and not the layer's own opacity.
  piece.setOpacity(0);
  piece.addAnimation(fade, "fade");
  EXPECT_DOUBLE_EQ(piece.presentation().opacity, 0.25);
}

TEST(EffectSizesTest, FloorsAndBurstScale) {
  // 0.018 × 20 = 0.36 is below the floor and is raised to 0.6, while 0.018 × 46 = 0.828 passes
  // unchanged.
  EXPECT_DOUBLE_EQ(floorWidth(0.018 * 20, 0.6), 0.6);
  EXPECT_DOUBLE_EQ(floorWidth(0.018 * 46, 0.6), 0.828);
  // A size that is not a number must give the floor. With std::max this hangs on the order of the
  // arguments: every comparison with NaN is false, so the first one is returned.
  EXPECT_DOUBLE_EQ(floorWidth(std::numeric_limits<double>::quiet_NaN(), 0.6), 0.6);
  EXPECT_DOUBLE_EQ(burstScale(1, 46), 1);
  EXPECT_DOUBLE_EQ(burstScale(1.5, 46), 1.5);
  // The scale is relative to a pet 46 high: 2 × 23 / 46 = 1.
  EXPECT_DOUBLE_EQ(burstScale(2, 23), 1);
}

TEST(ShapesTest, StarCornersAlternateFromStraightUp) {
  const layers::Path star = starPath({10, 20}, 5, 2);
  const auto& e = star.elements();
  ASSERT_EQ(e.size(), 11u);  // ten corners and the close
  EXPECT_NEAR(e[0].points[0].x, 10, 1e-12);
  EXPECT_NEAR(e[0].points[0].y, 25, 1e-12);
  // Corners are 36 degrees apart and start at 90, so corner 1 is at 126 degrees on the inner
  // radius. Corner 5 is at 90 + 5 × 36 = 270 degrees, at y = 20 - 2 = 18.
  EXPECT_NEAR(e[1].points[0].x, 10 + 2 * std::cos(126 * M_PI / 180), 1e-12);
  EXPECT_NEAR(e[1].points[0].y, 20 + 2 * std::sin(126 * M_PI / 180), 1e-12);
  EXPECT_NEAR(e[5].points[0].y, 18, 1e-12)
      << "the sixth corner, an inner one, points straight down";
}

}  // namespace
}  // namespace kibblet::effects
