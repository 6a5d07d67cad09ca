// The visitor's life: arriving with a fade, the bird's wing beat while it comes down, leaving
// (flying off or fading in place), clearing 1.1 s later on the media clock, coming back while
// leaving, rebuilding on a change, and the drawing's place and facing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "effects/VisitorEffect.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet::effects {
namespace {

using layers::Point;
using testing::EffectCanvas;

// One frame on a bottom Dock, the pet 46 points tall.
struct Frame {
  // Empty means that nobody is visiting in this frame; `none` clears it and keeps the other
  // fields.
  std::optional<VisitorKind> kind = VisitorKind::bird;
  double flight = 0;
  PetFacing facing = PetFacing::forward;
  Point point{200, 40};
  double angle = 0;
  bool mirrored = false;
  double size = 46;
  // The unit vector away from the Dock's edge; with `along` it turns the flight off to suit the
  // Dock's side, so a left Dock uses up {1, 0} and along {0, 1}.
  Point up{0, 1};
  Point along{1, 0};
  bool still = false;
};

void show(VisitorEffect& visitor, const Frame& f) {
  // The flag before `still` is derived from the kind, so a test frame cannot carry a visitor and
  // ask for its absence at once.
  visitor.update(f.kind, f.flight, f.facing, f.point, f.angle, f.mirrored, f.size, f.up, f.along,
                 !f.kind, f.still);
}

// A frame without a visitor.
void none(VisitorEffect& visitor, Frame f = Frame()) {
  f.kind = std::nullopt;
  show(visitor, f);
}

// Looks only at the keys reported by this one layer, so an animation on the wing has to be asked
// for on the wing itself.
bool has(const layers::Layer& l, const char* key) {
  const auto keys = l.animationKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class VisitorEffectTest : public testing::EffectTest {
 protected:
  // The namespace is needed here: inside the class the plain name finds this member, which hides
  // the free function with the extra parameter.
  void show(const Frame& f) { effects::show(visitor, f); }
  void none(const Frame& f = Frame()) { effects::none(visitor, f); }

  VisitorEffect visitor;
};

TEST(VisitorFlightTest, TheBirdComesDownAlongASmoothstep) {
  struct Case {
    VisitorKind kind;
    double since;
    bool reduced;
    double height;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {VisitorKind::bird, 0, false, 60},   {VisitorKind::bird, 0.15, false, 50.625},
      {VisitorKind::bird, 0.3, false, 30}, {VisitorKind::bird, 0.6, false, 0},
      {VisitorKind::bird, 5, false, 0},    {VisitorKind::bird, -1, false, 60},
      {VisitorKind::bird, nan, false, 60}, {VisitorKind::bird, 0.1, true, 0},
      {VisitorKind::cat, 0, false, 0},
  };
  for (const Case& c : cases) {
    // The height is 60 * (1 - (3x² - 2x³)) with x = since / 0.6, held to 0..1. At 0.15 s x is
    // 0.25, the smoothstep 0.15625 and the height 50.625. A negative or NaN time counts as the
    // start of the flight; reduced motion and the cat give 0.
    EXPECT_NEAR(VisitorEffect::flightHeight(c.kind, c.since, c.reduced), c.height, 1e-9)
        << "after " << c.since << " s";
  }
}

TEST_F(VisitorEffectTest, ABirdFadesInAndBeatsItsWingsOnlyWhileComingDown) {
  EXPECT_TRUE(visitor.layer->isHidden());
  show({.flight = 30});
  EXPECT_FALSE(visitor.layer->isHidden());
  EXPECT_TRUE(visitor.isShown());
  EXPECT_TRUE(has(*visitor.layer, "fadeIn"));
  EXPECT_DOUBLE_EQ(visitor.layer->presentation().opacity, 0);
  EXPECT_DOUBLE_EQ(visitor.drawnSize(), 46 * 0.34);
  ASSERT_TRUE(visitor.wing());
  EXPECT_TRUE(has(*visitor.wing(), "flap"));
  EXPECT_TRUE(has(*visitor.layer, "hop"));

  // Kept for comparison with the sublayers after the next frame, to tell moving the visitor from
  // building it again.
  const auto drawing = visitor.layer->sublayers();
  advance(0.2);
  // A height of 0.5 already counts as landed while 0.6 below counts as flying, so the wings stop a
  // little before exactly 0 and start again if the bird rises.
  show({.flight = 0.5});
  EXPECT_FALSE(has(*visitor.wing(), "flap")) << "landed: the wings fold";
  EXPECT_EQ(visitor.layer->sublayers(), drawing) << "placing keeps the drawing";
  show({.flight = 0.6});
  EXPECT_TRUE(has(*visitor.wing(), "flap"));
  advance(0.2);
  EXPECT_FALSE(has(*visitor.layer, "fadeIn"));
  EXPECT_DOUBLE_EQ(visitor.layer->presentation().opacity, 1);
}

TEST_F(VisitorEffectTest, WithReducedMotionTheBirdStandsStillAndFadesInPlace) {
  show({.flight = 30, .still = true});
  EXPECT_FALSE(visitor.isFlapping());
  // A still bird has neither hop nor flap, which leaves a single animation.
  EXPECT_EQ(testing::animationCount(*visitor.layer), 1) << "only the fade-in";
  advance(1);
  none({.still = true});
  EXPECT_EQ(visitor.layer->position(), Point(200, 40)) << "it leaves where it stands";
  // The model opacity drops to 0 at once and the animation covers the change, so half of the 0.4 s
  // fade still shows 0.5.
  EXPECT_DOUBLE_EQ(visitor.layer->opacity(), 0);
  EXPECT_NEAR(visitor.layer->presentation(now() + 0.2).opacity, 0.5, 1e-9);
  EXPECT_FALSE(visitor.isFlapping());
}

TEST_F(VisitorEffectTest, TurningReduceMotionOnStopsTheHopToo) {
  show({});
  EXPECT_TRUE(has(*visitor.layer, "hop"));
  // Kind and size are as before and no time has passed, so the running hop has to be taken off
  // because of `still` alone, and the fade-in must survive it.
  show({.still = true});
  EXPECT_FALSE(has(*visitor.layer, "hop"));
  EXPECT_EQ(testing::animationCount(*visitor.layer), 1) << "only the fade-in still runs";
}

TEST_F(VisitorEffectTest, ALeavingBirdFliesOffAwayFromItsFacingAndClearsAfterOneSecond) {
  struct Case {
    const char* name;
    Frame frame;
    Point target;  // the point it flies to
  };
  // The target lies 1.8 pet sizes along `up` and 1.2 sizes along the edge, against the facing.
  // Forward on the bottom that is (200 - 55.2, 40 + 82.8) = (144.8, 122.8); on the left Dock the
  // axes swap, giving (282.8, -15.2).
  const Case cases[] = {
      {"forward on the bottom", {}, {200 - 1.2 * 46, 40 + 1.8 * 46}},
      {"backward on the bottom", {.facing = PetFacing::backward}, {200 + 1.2 * 46, 40 + 1.8 * 46}},
      {"forward on a left Dock",
       {.angle = -std::numbers::pi / 2, .up = {1, 0}, .along = {0, 1}},
       {200 + 1.8 * 46, 40 - 1.2 * 46}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hides the fixture's visitor so that each case starts with one that has never been shown. The
    // calls below name the free functions because the fixture's own would drive the other visitor.
    VisitorEffect visitor;
    effects::show(visitor, c.frame);
    advance(1);
    const double left = now();
    effects::none(visitor, c.frame);
    EXPECT_FALSE(visitor.isShown());
    EXPECT_EQ(visitor.leftAt(), left);
    // The model position is the target from the first leaving frame; only the presentation travels
    // there.
    EXPECT_NEAR(visitor.layer->position().x, c.target.x, 1e-9);
    EXPECT_NEAR(visitor.layer->position().y, c.target.y, 1e-9);
    EXPECT_TRUE(visitor.isFlapping()) << "the wings beat as it flies off";
    const Point half = visitor.layer->presentation(left + 0.55).position;
    EXPECT_GT(std::hypot(half.x - 200, half.y - 40), 1) << "on its way";

    // The two frames fall at 1.05 s and 1.11 s after leaving, on either side of the 1.1 s limit.
    advance(1.05);
    effects::none(visitor, c.frame);
    EXPECT_FALSE(visitor.layer->isHidden()) << "frames before 1.1 s change nothing";
    EXPECT_FALSE(visitor.layer->sublayers().empty());
    advance(0.06);
    effects::none(visitor, c.frame);
    EXPECT_TRUE(visitor.layer->isHidden());
    EXPECT_TRUE(visitor.layer->sublayers().empty());
    EXPECT_TRUE(visitor.layer->animationKeys().empty());
    EXPECT_FALSE(visitor.shownKind());
    EXPECT_DOUBLE_EQ(visitor.drawnSize(), 0);
    EXPECT_FALSE(visitor.leftAt());
  }
}

TEST_F(VisitorEffectTest, ACatFadesWhereItStands) {
  show({.kind = VisitorKind::cat, .point = {120, 30}});
  EXPECT_FALSE(visitor.wing());
  EXPECT_TRUE(testing::hasAnimation(*visitor.layer, "stride"));
  EXPECT_TRUE(testing::hasAnimation(*visitor.layer, "sway"));
  EXPECT_TRUE(testing::hasAnimation(*visitor.layer, "bob"));
  advance(0.5);
  const double left = now();
  none();
  // The leaving frame carries the default point (200, 40), so this also shows that a leaving cat
  // ignores the point it is given.
  EXPECT_EQ(visitor.layer->position(), Point(120, 30));
  EXPECT_NEAR(visitor.layer->presentation(left + 0.2).opacity, 0.5, 1e-9);
  advance(0.45);
  EXPECT_FALSE(has(*visitor.layer, "leave")) << "the fade lasts 0.4 s";
  none();
  EXPECT_FALSE(visitor.layer->isHidden()) << "cleared only 1.1 s after leaving";
  // Brings the time since leaving to 0.45 + 0.7 = 1.15 s, past the limit.
  advance(0.7);
  none();
  EXPECT_TRUE(visitor.layer->isHidden());
}

TEST_F(VisitorEffectTest, AVisitorBackWhileLeavingShowsAtOnce) {
  show({});
  advance(0.5);
  none();
  // Still inside the 1.1 s, so the old drawing has not been cleared when the visitor returns.
  advance(0.6);
  show({.point = {210, 40}});
  EXPECT_TRUE(visitor.isShown());
  EXPECT_FALSE(visitor.leftAt());
  EXPECT_FALSE(has(*visitor.layer, "leave"));
  EXPECT_TRUE(has(*visitor.layer, "fadeIn"));
  EXPECT_DOUBLE_EQ(visitor.layer->opacity(), 1);
  EXPECT_EQ(visitor.layer->position(), Point(210, 40));
  // Now 1.6 s after the departure: a leave time that had not been reset would make the next frame
  // clear the visitor.
  advance(1);
  show({.point = {210, 40}});
  EXPECT_FALSE(visitor.layer->isHidden()) << "no clearing is pending";
}

TEST_F(VisitorEffectTest, APetSizeChangeRebuildsWithoutANewFadeIn) {
  show({.kind = VisitorKind::cat});
  // Lets the first fade-in end, so that a "fadeIn" key found after the rebuild could only be a new
  // one.
  advance(0.5);
  const auto before = visitor.layer->sublayers();
  show({.kind = VisitorKind::cat, .size = 69});
  EXPECT_DOUBLE_EQ(visitor.drawnSize(), 0.75 * 69);
  EXPECT_NE(visitor.layer->sublayers(), before);
  EXPECT_FALSE(has(*visitor.layer, "fadeIn"));
  // The drawn height is 0.75 * 69 = 51.75. The bounds are 1.5 times as wide and centred on x = 0
  // with their bottom at 0, which puts the layer's origin between the feet.
  EXPECT_EQ(visitor.layer->bounds(), layers::Rect(-0.75 * 51.75, 0, 1.5 * 51.75, 51.75));

  show({.kind = VisitorKind::bird, .size = 69});
  EXPECT_EQ(visitor.shownKind(), VisitorKind::bird) << "a new kind rebuilds too";
  EXPECT_TRUE(visitor.wing());
}

TEST_F(VisitorEffectTest, TheBirdStandsOnThePointAndMirroredFacesLeft) {
  EffectCanvas& view = canvas(60, 46, 40);
  view.root().addSublayer(visitor.layer);
  const Point feet{70, 20};
  const double s = 100 * 0.34;
  // Standing still keeps the hop out of the measured bounds, and the wait that follows lets the
  // fade-in finish before rendering.
  show({.point = feet, .mirrored = true, .size = 100, .still = true});
  advance(0.4);
  const QImage image = view.render(4);
  const layers::Rect drawn = EffectCanvas::opaqueRootBounds(image);
  EXPECT_NEAR(drawn.minY(), feet.y - 0.025 * s, 0.5) << "the feet on the point";
  // Mirrored, the beak points left: the bird reaches 0.56 s left of the point and 0.62 s right.
  EXPECT_NEAR(drawn.minX(), feet.x - 0.56 * s - 0.35 * 0.05 * s, 0.6);
  // With s = 34 the right edge is expected at 70 + 21.08 + 0.85 = 91.93; the last term allows for
  // a line drawn around the shape.
  EXPECT_NEAR(drawn.maxX(), feet.x + 0.62 * s + 0.025 * s, 0.6);
  const QColor beak = EffectCanvas::rootPixel(image, feet.x - 0.45 * s, 0.735 * s + feet.y);
  EXPECT_GT(beak.redF(), 0.9);
  EXPECT_NEAR(beak.greenF(), 0.75, 0.05) << "the yellow beak is on the left";
}

}  // namespace
}  // namespace kibblet::effects
