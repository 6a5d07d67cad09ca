// The butterfly's visit on the media clock: fading in, following its point, redrawing for a new
// size or still flag, flying off per Dock edge, and hiding a second later.
#include "effects/ButterflyEffect.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/layers/Transaction.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet::effects {
namespace {

using layers::AffineTransform;
using layers::Point;
using layers::Rect;

constexpr double pi = std::numbers::pi;
// The last argument of update is the direction away from the Dock; this is the one for a Dock at
// the bottom.
constexpr Point up{0, 1};

class ButterflyEffectTest : public testing::EffectTest {
 protected:
  ButterflyEffect butterfly;
};

TEST_F(ButterflyEffectTest, FadesInAndFollowsItsPoint) {
  EXPECT_TRUE(butterfly.layer->isHidden());
  butterfly.update(Point{100, 80}, 46, false, 0, up);
  EXPECT_FALSE(butterfly.layer->isHidden());
  EXPECT_TRUE(butterfly.isShown());
  const double s = 0.2 * 46;
  // The bounds are centred on the origin, so the layer's position is the butterfly's middle, and
  // it turns about that point. The side is 0.2 × 46 = 9.2.
  EXPECT_EQ(butterfly.layer->bounds(), Rect(-s / 2, -s / 2, s, s));
  EXPECT_EQ(butterfly.layer->position(), Point(100, 80));
  EXPECT_EQ(butterfly.layer->animationKeys(), std::vector<std::string>{"fadeIn"});
  EXPECT_DOUBLE_EQ(butterfly.layer->opacity(), 1);
  // The layer's own opacity is 1 from the start and only the fade shows less, so it stays visible
  // when the fade ends.
  EXPECT_NEAR(butterfly.layer->presentation().opacity, 0, 1e-9);
  EXPECT_EQ(butterfly.wings().animationKeys(), std::vector<std::string>{"flap"});
  EXPECT_EQ(butterfly.wings().superlayer(), butterfly.layer.get());
  // Holding the pointer keeps the old body alive, so a redrawn one could not have the same address
  // and pass for it.
  const auto body = butterfly.layer->sublayers().back();

  advance(0.1);
  {
    // The block ends before the checks, so the transaction is closed by then and any implicit
    // animation would already be on the layer.
    layers::Transaction animated;  // the caller's animated transaction must not ease the moves
    animated.setAnimationDuration(0.5);
    butterfly.update(Point{110, 85}, 46, false, -pi / 2, {1, 0});
  }
  EXPECT_EQ(butterfly.layer->presentation().position, Point(110, 85));
  EXPECT_EQ(butterfly.layer->presentation().transform, AffineTransform::rotation(-pi / 2));
  EXPECT_EQ(butterfly.layer->animationKeys(), std::vector<std::string>{"fadeIn"})
      << "the fade-in is not restarted and nothing animates implicitly";
  EXPECT_EQ(butterfly.layer->sublayers().back(), body) << "not redrawn";
}

TEST_F(ButterflyEffectTest, RedrawsForANewSizeOrStillFlag) {
  butterfly.update(Point{100, 80}, 46, false, 0, up);
  butterfly.update(Point{100, 80}, 46, true, 0, up);
  EXPECT_TRUE(butterfly.wings().animationKeys().empty()) << "a still butterfly does not flap";
  // A redraw replaces the pieces inside the layer; the fade sits on the layer itself and runs on.
  EXPECT_EQ(butterfly.layer->animationKeys(), std::vector<std::string>{"fadeIn"})
      << "redrawing does not start the visit again";
  butterfly.update(Point{100, 80}, 46, false, 0, up);
  EXPECT_EQ(butterfly.wings().animationKeys(), std::vector<std::string>{"flap"});

  butterfly.update(Point{100, 80}, 69, false, 0, up);
  EXPECT_DOUBLE_EQ(butterfly.drawnSize(), 0.2 * 69);
  EXPECT_EQ(butterfly.layer->bounds().width(), 0.2 * 69);
  // Four drawings have been made by now, so these counts also show that each one clears the pieces
  // of the last.
  EXPECT_EQ(butterfly.layer->sublayers().size(), 3u) << "wings, body, antennae";
  EXPECT_EQ(butterfly.wings().sublayers().size(), 6u) << "four wings and two spots";
}

TEST_F(ButterflyEffectTest, FliesOffAwayFromEachDockEdge) {
  struct Case {
    const char* edge;
    double angle;
    Point away;
    Point target;  // from (100, 80) with h = 50: away 80, side 30
  };
  // The flight covers 1.6 h away from the Dock and 0.6 h sideways, and the sideways step has the
  // away vector's coordinates swapped. For (-1, 0) that is -80 along x and -30 along y, from (100,
  // 80) to (20, 50).
  const Case cases[] = {
      {"bottom: up and right", 0, {0, 1}, {130, 160}},
      {"left: right and up", -pi / 2, {1, 0}, {180, 110}},
      {"right: left and down", pi / 2, {-1, 0}, {20, 50}},
  };
  for (const Case& c : cases) {
    ButterflyEffect b;
    b.update(Point{100, 80}, 50, false, c.angle, c.away);
    b.update(std::nullopt, 50, false, c.angle, c.away);
    EXPECT_FALSE(b.isShown()) << c.edge;
    EXPECT_EQ(b.flewOffAt(), now()) << c.edge;
    // The layer jumps to its target and to opacity 0 at once, while the animation shows it still
    // leaving from the old point. When the animation ends, nothing jumps back.
    EXPECT_EQ(b.layer->position(), c.target) << c.edge;
    EXPECT_DOUBLE_EQ(b.layer->opacity(), 0) << c.edge;
    EXPECT_EQ(b.layer->animationKeys(), std::vector<std::string>{"flyOff"}) << c.edge;
    EXPECT_EQ(b.layer->presentation().position, Point(100, 80)) << c.edge;
    advance(0.5);
    const Point p = b.layer->presentation().position;
    EXPECT_GT(std::abs(p.x - 100) + std::abs(p.y - 80), 1) << c.edge << ": on its way";
    advance(0.5);
  }
}

TEST_F(ButterflyEffectTest, HidesASecondAfterFlyingOff) {
  butterfly.update(Point{100, 80}, 46, false, 0, up);
  advance(2);
  butterfly.update(std::nullopt, 46, false, 0, up);
  advance(0.99);
  // The second counts from the first update without a point. This repeated one must not restart
  // it, or the butterfly would still be visible 0.01 s later.
  butterfly.update(std::nullopt, 46, false, 0, up);
  EXPECT_FALSE(butterfly.layer->isHidden());
  EXPECT_TRUE(butterfly.flewOffAt().has_value());
  advance(0.01);
  butterfly.update(std::nullopt, 46, false, 0, up);
  EXPECT_TRUE(butterfly.layer->isHidden());
  EXPECT_FALSE(butterfly.flewOffAt().has_value());
  // The next visit has the same size, 46, so only this reset makes it differ from what was last
  // drawn.
  EXPECT_EQ(butterfly.drawnSize(), 0) << "the next visit redraws";
  EXPECT_TRUE(butterfly.layer->animationKeys().empty());
  EXPECT_TRUE(butterfly.wings().animationKeys().empty());

  butterfly.update(Point{50, 60}, 46, false, 0, up);
  EXPECT_FALSE(butterfly.layer->isHidden());
  EXPECT_EQ(butterfly.wings().animationKeys(), std::vector<std::string>{"flap"});
}

TEST_F(ButterflyEffectTest, WithReducedMotionFadesWhereItIs) {
  butterfly.update(Point{100, 80}, 46, true, 0, up);
  butterfly.update(std::nullopt, 46, true, 0, up);
  EXPECT_EQ(butterfly.layer->position(), Point(100, 80));
  advance(0.5);
  EXPECT_EQ(butterfly.layer->presentation().position, Point(100, 80));
  // With the still flag set the butterfly keeps its place and only fades: half gone after 0.5 s of
  // the one-second departure.
  EXPECT_NEAR(butterfly.layer->presentation().opacity, 0.5, 1e-6);
}

TEST_F(ButterflyEffectTest, AVisitDuringTheFlyOffShowsAtOnce) {
  butterfly.update(Point{100, 80}, 46, false, 0, up);
  butterfly.update(std::nullopt, 46, false, 0, up);
  advance(0.4);
  butterfly.update(Point{30, 40}, 46, false, 0, up);
  EXPECT_TRUE(butterfly.isShown());
  EXPECT_FALSE(butterfly.flewOffAt().has_value());
  EXPECT_EQ(butterfly.layer->animationKeys(), std::vector<std::string>{"fadeIn"});
  // A fly-off left running would show a point on its path here instead of the new one.
  EXPECT_EQ(butterfly.layer->presentation().position, Point(30, 40));
  advance(0.3);
  EXPECT_NEAR(butterfly.layer->presentation().opacity, 1, 1e-9);
  // By now 0.4 + 0.3 + 1 = 1.7 s have passed since the fly-off began, well beyond the second after
  // which it would have hidden the layer.
  advance(1);
  butterfly.update(Point{30, 40}, 46, false, 0, up);
  EXPECT_FALSE(butterfly.layer->isHidden()) << "the old fly-off's second does not hide it";
}

TEST_F(ButterflyEffectTest, DrawsUprightWingsAroundItsCentre) {
  // Upper wings are larger and higher than the lower ones; the drawing is centred on the
  // butterfly's point.
  auto& canvas = this->canvas(200, 200, 0);
  canvas.root().addSublayer(butterfly.layer);
  // A size of 500 makes the drawing 100 points wide, so the fractions below read as points. The
  // still flag keeps the wings from flapping while pixels are sampled.
  butterfly.update(Point{100, 100}, 500, true, 0, up);  // s = 100
  // Even a still butterfly fades in, so the test waits until it is opaque; the alpha of 255 below
  // depends on it.
  advance(0.5);
  const QImage image = canvas.render(1);
  const Rect drawn = testing::EffectCanvas::opaqueRootBounds(image);
  EXPECT_NEAR(drawn.midX(), 100, 1.5);
  EXPECT_GT(drawn.maxY(), 100 + 0.3 * 100) << "upper wings reach high";
  EXPECT_LT(drawn.minY(), 100 - 0.25 * 100) << "lower wings hang low";
  // The two samples, at (130, 130) and (140, 70), tell the larger upper wing from the smaller
  // lower one.
  EXPECT_EQ(testing::EffectCanvas::rootPixel(image, 100 + 0.3 * 100, 100 + 0.3 * 100).alpha(), 255)
      << "an upper wing";
  EXPECT_EQ(testing::EffectCanvas::rootPixel(image, 100 + 0.4 * 100, 100 - 0.3 * 100).alpha(), 0)
      << "below the smaller lower wing";
}

}  // namespace
}  // namespace kibblet::effects
