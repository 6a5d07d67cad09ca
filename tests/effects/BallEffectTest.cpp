// The tennis ball placed on every frame, the beach ball that spins by itself, and the rules that
// say where the pet view takes the ball from.
#include "effects/BallEffect.h"

#include <gtest/gtest.h>

#include <numbers>

#include "effects/BeachballEffect.h"
#include "effects/EffectColor.h"
#include "effects/MouthPoint.h"
#include "platform/layers/Transaction.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet::effects {
namespace {

using layers::Point;
using layers::Rect;
using Placement = BallEffect::Placement;

class BallEffectTest : public testing::EffectTest {};

TEST_F(BallEffectTest, SwitchesBetweenLooseAndHeldInOneFrame) {
  BallEffect ball;
  const Rect r{0, 0, 60, 46};
  // looseLayer and heldLayer are containers that stay visible throughout; showing and hiding is
  // done on the balls inside them.
  EXPECT_FALSE(ball.looseLayer->isHidden());
  EXPECT_FALSE(ball.heldLayer->isHidden());
  EXPECT_TRUE(ball.loose().isHidden());
  EXPECT_TRUE(ball.held().isHidden());

  // The loose ball takes its size from the height argument, 0.15 * 69 = 10.35, and not from the
  // sprite's rectangle.
  ball.update(Placement::loose({200, 30}, 1.5), 69, r);
  EXPECT_FALSE(ball.loose().isHidden());
  EXPECT_TRUE(ball.held().isHidden());
  EXPECT_EQ(ball.loose().position(), Point(200, 30));
  EXPECT_EQ(ball.loose().transform(), layers::AffineTransform::rotation(1.5));
  EXPECT_EQ(ball.loose().bounds(), Rect(0, 0, 0.15 * 69, 0.15 * 69)) << "sized by the shown height";
  EXPECT_FALSE(ball.isInMouth());
  EXPECT_FALSE(ball.isAtPaws());

  // The mouth is given as fractions of the sprite: 0.8 * 60 = 48 and 0.5 * 46 = 23. The size now
  // follows the rectangle's height, 0.15 * 46 = 6.9, and the turn of the loose ball is not carried
  // over.
  ball.update(Placement::inMouth({0.8, 0.5}), 69, r);
  EXPECT_TRUE(ball.loose().isHidden());
  EXPECT_FALSE(ball.held().isHidden());
  EXPECT_TRUE(ball.isInMouth());
  EXPECT_EQ(ball.heldLayer->frame(), r);
  EXPECT_EQ(ball.held().position(), Point(48, 23));
  EXPECT_EQ(ball.held().bounds(), Rect(0, 0, 0.15 * 46, 0.15 * 46)) << "sized by the sprite";
  EXPECT_TRUE(ball.held().transform().isIdentity());

  ball.update(Placement::atPaws(), 69, r);
  EXPECT_TRUE(ball.isAtPaws());
  EXPECT_FALSE(ball.isInMouth());
  // The centre is half a diameter up, 3.45, so the ball's lower edge touches y = 0.
  EXPECT_EQ(ball.held().position(), Point(0.82 * 60, 0.5 * 0.15 * 46)) << "lying on the ground";

  // No placement hides both balls and clears both flags, so nothing is left over from the paws.
  ball.update(std::nullopt, 69, r);
  EXPECT_TRUE(ball.loose().isHidden());
  EXPECT_TRUE(ball.held().isHidden());
  EXPECT_FALSE(ball.looseLayer->isHidden());
  EXPECT_FALSE(ball.heldLayer->isHidden());
  EXPECT_FALSE(ball.isAtPaws());
  EXPECT_FALSE(ball.isInMouth());
}

TEST_F(BallEffectTest, RedrawsOnlyWhenItsSizeChanges) {
  BallEffect ball;
  const Rect r{0, 0, 60, 46};
  ball.update(Placement::loose({10, 10}, 0), 46, r);
  // The first sublayer serves as a mark of the drawing: it stays the same object until the ball is
  // drawn again.
  const auto body = ball.loose().sublayers().front();
  // Rolling changes only the position and the transform, which need no new drawing.
  for (double angle : {0.5, 1.0, 1.5})
    ball.update(Placement::loose({10 + angle, 10}, angle), 46, r);
  // Hiding keeps the drawing, so the ball that comes back at the same size is the same one.
  ball.update(std::nullopt, 46, r);
  ball.update(Placement::loose({10, 10}, 0), 46, r);
  EXPECT_EQ(ball.loose().sublayers().front(), body);
  EXPECT_EQ(ball.loose().sublayers().size(), 2u);

  ball.update(Placement::loose({10, 10}, 0), 69, r);
  EXPECT_NE(ball.loose().sublayers().front(), body) << "a new pet size redraws";
  // A redraw replaces the old parts. If it only added, there would be four.
  EXPECT_EQ(ball.loose().sublayers().size(), 2u);

  ball.update(Placement::atPaws(), 69, r);
  const auto held = ball.held().sublayers().front();
  // Paws and mouth share one held ball, and its size depends on the rectangle alone, so the
  // drawing survives the move.
  ball.update(Placement::inMouth({0.7, 0.5}), 69, r);
  EXPECT_EQ(ball.held().sublayers().front(), held);
  // The height argument is still 69; it is the taller rectangle that takes the diameter from 6.9
  // to 10.35.
  ball.update(Placement::inMouth({0.7, 0.5}), 69, {0, 0, 90, 69});
  EXPECT_NE(ball.held().sublayers().front(), held);
}

TEST_F(BallEffectTest, RollsWithoutImplicitAnimation) {
  BallEffect ball;
  const Rect r{0, 0, 60, 46};
  ball.update(Placement::loose({10, 10}, 0), 46, r);
  {
    // Inside this transaction a plain property change would be animated over half a second, and
    // the ball would trail behind its real place. update() has to switch that off for itself.
    layers::Transaction animated;
    animated.setAnimationDuration(0.5);
    ball.update(Placement::loose({20, 12}, 2), 46, r);
  }
  EXPECT_EQ(testing::animationCount(*ball.looseLayer), 0);
  // The presentation shows what is on screen now; with an implicit animation running it would
  // still be near the old angle of 0.
  EXPECT_EQ(ball.loose().presentation().transform, layers::AffineTransform::rotation(2));
}

TEST_F(BallEffectTest, DrawsAFeltBallWithSeams) {
  // A large ball on a transparent root: felt in the middle, a seam crossing where the first
  // quadratic passes halfway (0.71 r, 1.11 r), nothing in the bounding square's corner.
  auto& canvas = this->canvas(100, 100, 0);
  BallEffect ball;
  canvas.root().addSublayer(ball.looseLayer);
  ball.update(Placement::loose({50, 50}, 0), 400, canvas.spriteRect());  // d = 60, r = 30
  const QImage image = canvas.render(2);
  const QColor felt = testing::EffectCanvas::rootPixel(image, 50, 50);
  EXPECT_EQ(felt.name(), rgb(0.84, 0.93, 0.27).name());
  // The seam is given in radii from the corner of the ball's square, which lies at (20, 20): the
  // point is (41.375, 53.375).
  const QColor seam = testing::EffectCanvas::rootPixel(image, 20 + 0.7125 * 30, 20 + 1.1125 * 30);
  EXPECT_EQ(seam.name(), rgb(1, 1, 0.95).name());
  // This point is 29 * sqrt(2), about 41, from the centre, well outside the radius of 30.
  EXPECT_EQ(testing::EffectCanvas::rootPixel(image, 21, 21).alpha(), 0);
  const Rect drawn = testing::EffectCanvas::opaqueRootBounds(image);
  EXPECT_NEAR(drawn.width(), 60, 1);
  EXPECT_NEAR(drawn.height(), 60, 1);
}

// A held ball follows the pointer even in fetchBall, which otherwise takes it from the flight.
// Carrying decides only between mouth and none while the pet is dragged or falls; an idle pet that
// carries shows no ball, and pickUpBall, bringBall and tug use the mouth without it.
TEST(BallSourceTest, ByStateAndHold) {
  struct Case {
    PetState state;
    bool held;
    bool carries;
    BallSource source;
  };
  const Case cases[] = {
      {PetState::idle, true, false, BallSource::pointer},
      {PetState::fetchBall, true, false, BallSource::pointer},
      {PetState::watchBall, false, false, BallSource::flight},
      {PetState::fetchBall, false, false, BallSource::flight},
      {PetState::pickUpBall, false, false, BallSource::mouth},
      {PetState::bringBall, false, false, BallSource::mouth},
      {PetState::tug, false, false, BallSource::mouth},
      {PetState::dragged, false, true, BallSource::mouth},
      {PetState::fall, false, true, BallSource::mouth},
      {PetState::dragged, false, false, BallSource::none},
      {PetState::fall, false, false, BallSource::none},
      {PetState::dropBall, false, false, BallSource::paws},
      {PetState::idle, false, true, BallSource::none},
      {PetState::chaseBall, false, false, BallSource::none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ballSource(c.state, c.held, c.carries), c.source)
        << toString(c.state).toStdString() << " held " << c.held << " carries " << c.carries;
  }
}

TEST(MouthPointTest, FromTheHeadAnchorOrFixed) {
  EXPECT_EQ(mouthPoint(std::nullopt), Point(0.72, 0.544));
  // For this anchor the mouth lies 0.11 further along x and 0.286 lower. The sums are not exact in
  // binary, hence the tolerance, while the fixed point is compared exactly.
  const Point m = mouthPoint(Point{0.73, 0.87});
  EXPECT_NEAR(m.x, 0.84, 1e-12);
  EXPECT_NEAR(m.y, 0.584, 1e-12);
}

class BeachballEffectTest : public testing::EffectTest {};

TEST_F(BeachballEffectTest, SpinsByItselfAndRebuildsOnlyOnChange) {
  BeachballEffect beachball;
  const Rect r{0, 0, 60, 46};
  beachball.update(true, false, r);
  ASSERT_EQ(beachball.layer->sublayers().size(), 1u);
  const auto ball = beachball.layer->sublayers().front();
  const double d = 0.26 * 46;
  EXPECT_EQ(ball->bounds(), Rect(0, 0, d, d));
  // The ball lies on the ground to the right of the sprite, with a gap of 0.12 of its height: 60 +
  // 5.52 + 5.98 = 71.5.
  EXPECT_EQ(ball->position(), Point(60 + 0.12 * 46 + d / 2, d / 2));
  EXPECT_EQ(ball->animationKeys(), std::vector<std::string>{"spin"});
  EXPECT_DOUBLE_EQ(ball->cornerRadius(), d / 2);
  // This is 0.018 of the height 46. For the height 20 further down the same share would be 0.36,
  // so the floor of 0.6 applies there.
  EXPECT_DOUBLE_EQ(ball->borderWidth(), 0.828);

  advance(0.35);  // half a turn, clockwise
  EXPECT_NEAR(ball->presentation().transform.b, std::sin(-std::numbers::pi), 1e-6);
  beachball.update(true, false, r);
  EXPECT_EQ(beachball.layer->sublayers().front(), ball);
  // The transform's a is the cosine of the angle: -1 after half a turn, but 1 again if the update
  // had started the spin anew.
  EXPECT_NEAR(ball->presentation().transform.a, -1, 1e-6) << "the spin was not restarted";

  // The second flag asks for a ball that does not spin. Changing it builds a new ball instead of
  // stopping the old one.
  beachball.update(true, true, r);
  const auto still = beachball.layer->sublayers().front();
  EXPECT_NE(still, ball);
  EXPECT_TRUE(still->animationKeys().empty());

  beachball.update(true, true, {0, 0, 30, 20});
  EXPECT_EQ(beachball.layer->sublayers().front()->bounds(), Rect(0, 0, 5.2, 5.2));
  EXPECT_DOUBLE_EQ(beachball.layer->sublayers().front()->borderWidth(), 0.6) << "the floor";

  // Unlike the tennis ball, which keeps its drawing while hidden, this one is taken out of its
  // layer.
  beachball.update(false, true, r);
  EXPECT_TRUE(beachball.layer->isHidden());
  EXPECT_TRUE(beachball.layer->sublayers().empty());
  beachball.update(true, true, {0, 0, 30, 20});
  EXPECT_FALSE(beachball.layer->isHidden());
  EXPECT_EQ(beachball.layer->sublayers().size(), 1u) << "showing after a hide draws anew";
}

TEST_F(BeachballEffectTest, IsADiscInItsSquare) {
  auto& canvas = this->canvas(100, 200, 100);
  BeachballEffect beachball;
  canvas.sprite().addSublayer(beachball.layer);
  // The ball stands still here, so the picture does not depend on the time. Its sizes come from
  // the height: 0.26 * 200 = 52, and the left edge is at 100 + 0.12 * 200 = 124.
  beachball.update(true, true, {0, 0, 100, 200});  // d = 52 at x 124 ... 176, y 0 ... 52
  const QImage image = canvas.render(2);
  auto at = [&](double x, double y) { return canvas.spritePixel(image, x, y); };
  // Two points in from both edges is still about 34 from the centre (150, 26), beyond the radius
  // of 26.
  EXPECT_EQ(at(124 + 2, 52 - 2).alpha(), 0) << "the square's corner";
  EXPECT_EQ(at(176 - 2, 2).alpha(), 0);
  EXPECT_EQ(at(150, 26).alpha(), 255) << "the middle";
  // The border is 0.018 * 200 = 3.6 wide and lies inside the edge, so it covers y = 1.
  EXPECT_EQ(at(150, 1).name(), outlineBrown().name()) << "the border";
}

}  // namespace
}  // namespace kibblet::effects
