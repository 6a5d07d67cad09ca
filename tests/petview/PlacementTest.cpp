// Where the pet stands on each dock edge, how the sprite is turned, and the small geometry the
// view shares with its effects: placeOnEdge, the walkway's easing and the head crown.
#include <QPainter>
#include <cmath>
#include <numbers>

#include "core/Bundle.h"
#include "core/ImagePet.h"
#include "tests/petview/PetViewHarness.h"

namespace kibblet::testing {
namespace {

using layers::Point;

constexpr double kPi = std::numbers::pi;

void expectNear(Point a, Point b, double tolerance = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

struct EdgeCase {
  DockEdge edge;
  PetFacing facing;
  Point feet;     // sprite position at the middle of the track, 60-point pet at scale 1
  double angle;   // of the base transform
  bool flipped;
};

TEST_F(PetViewTest, SpriteStandsOnEachEdgeWithItsFeetTowardTheDock) {
  const EdgeCase cases[] = {
      // bottom: length 1040, track 980; position 490 -> x0 = 200 + 980 * 0.5.
      {DockEdge::bottom, PetFacing::forward, {200 + 490 + 30, 40}, 0, false},
      {DockEdge::bottom, PetFacing::backward, {200 + 490 + 30, 40}, 0, true},
      // sides: length 260, track 200; position 100.
      {DockEdge::right, PetFacing::forward, {1400, 20 + 100 + 30}, kPi / 2, false},
      {DockEdge::right, PetFacing::backward, {1400, 20 + 100 + 30}, kPi / 2, true},
      {DockEdge::left, PetFacing::forward, {40, 20 + 100 + 30}, -kPi / 2, true},
      {DockEdge::left, PetFacing::backward, {40, 20 + 100 + 30}, -kPi / 2, false},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edge) * 2 + (c.facing == PetFacing::forward ? 0 : 1));
    auto view = makeView(c.edge);
    view->brain().enter(PetState::sit, 5);
    view->brain().facing = c.facing;
    view->render();
    expectNear(view->sprite().position(), c.feet);
    EXPECT_EQ(view->isFlipped(), c.flipped);
    const auto expected = layers::AffineTransform::rotation(c.angle) *
                          layers::AffineTransform::scale(c.flipped ? -1 : 1, 1);
    const auto t = view->sprite().transform();
    EXPECT_NEAR(t.a, expected.a, 1e-9);
    EXPECT_NEAR(t.b, expected.b, 1e-9);
    EXPECT_NEAR(t.c, expected.c, 1e-9);
    EXPECT_NEAR(t.d, expected.d, 1e-9);
    // The pet's back points away from the dock: the sprite's top maps along the outward vector.
    const Point up = t.apply(Point{0, 1});
    const Point outward = c.edge == DockEdge::bottom ? Point{0, 1}
                          : c.edge == DockEdge::left ? Point{1, 0}
                                                     : Point{-1, 0};
    expectNear(up, outward);
  }
}

TEST_F(PetViewTest, FirstPlacementUsesTheStartProgressAndLaterOnesClamp) {
  auto view = std::make_unique<PetView>(testPack(), 0.25, services());
  view->setSize({kWidth, kHeight});
  view->setWalkway(DockEdge::bottom, false, {{0, 40}, {40, 40}});  // shorter than the pet
  EXPECT_FALSE(view->isPlaced());
  EXPECT_EQ(view->brain().track, 0);
  view->setWalkway(DockEdge::bottom, false, {{0, 40}, {460, 40}});
  EXPECT_TRUE(view->isPlaced());
  EXPECT_DOUBLE_EQ(view->brain().track, 400);
  EXPECT_DOUBLE_EQ(view->brain().position, 100);
  view->brain().position = 390;
  view->brain().fetchHome = 380;
  view->brain().hideSpot = 395;
  view->brain().pounceTo = 400;
  view->brain().fastWalkHome = 350;
  view->setWalkway(DockEdge::bottom, false, {{0, 40}, {260, 40}});
  EXPECT_DOUBLE_EQ(view->brain().track, 200);
  EXPECT_DOUBLE_EQ(view->brain().position, 200);
  // Where later moves head for shrinks with the track too.
  EXPECT_DOUBLE_EQ(view->brain().fetchHome, 200);
  EXPECT_DOUBLE_EQ(view->brain().hideSpot, 200);
  EXPECT_DOUBLE_EQ(view->brain().pounceTo, 200);
  EXPECT_EQ(view->brain().fastWalkHome, 200);
  // At scale 2 the track is counted in unscaled points: (260 - 120) / 2.
  view->setSizeScale(2);
  EXPECT_DOUBLE_EQ(view->brain().track, 70);
  EXPECT_EQ(view->sprite().bounds(), layers::Rect(0, 0, 120, 92));
}

TEST_F(PetViewTest, ReducedMotionDrawsNoHopTiltSquashOrFlip) {
  auto view = makeView(DockEdge::bottom, true);
  PetSignals still;
  still.reducesMotion = true;
  view->setPetSignals(still);
  enter(*view, PetState::backflip, 0.9);
  advance(0.45);
  EXPECT_EQ(view->sprite().transform(), layers::AffineTransform::identity());
  EXPECT_DOUBLE_EQ(view->sprite().position().y, 40);
}

TEST(PlaceOnEdge, LaysItemsAlongEachEdge) {
  const Walkway bottom{{100, 10}, {300, 10}};
  auto b = PetView::placeOnEdge(DockEdge::bottom, true, 50, 30, bottom, 0.5, 4);
  EXPECT_TRUE(b.flipped);
  expectNear(b.centre, {100 + 75 + 25, 14});
  EXPECT_EQ(b.angle, 0);
  const Walkway side{{20, 100}, {20, 300}};
  auto r = PetView::placeOnEdge(DockEdge::right, false, 50, 30, side, 2, 4);  // clamped to 1
  EXPECT_FALSE(r.flipped);
  expectNear(r.centre, {16, 100 + 150 + 25});
  EXPECT_DOUBLE_EQ(r.angle, kPi / 2);
  auto l = PetView::placeOnEdge(DockEdge::left, false, 50, 30, side, 0, 4);
  EXPECT_TRUE(l.flipped);
  expectNear(l.centre, {24, 125});
  EXPECT_DOUBLE_EQ(l.angle, -kPi / 2);
  // An item longer than the walkway sits at its start.
  auto longItem = PetView::placeOnEdge(DockEdge::bottom, false, 500, 30, bottom, 0.7, 0);
  expectNear(longItem.centre, {350, 10});
}

TEST(WalkwayTransitionTest, HoldsThenEasesOutOntoTheNewLine) {
  const WalkwayTransition t{{{0, 0}, {100, 0}}, {{0, 40}, {100, 40}}, 0};
  auto at = [&](double elapsed) {
    WalkwayTransition u = t;
    u.elapsed = elapsed;
    return u.current().start.y;
  };
  EXPECT_EQ(at(0), 0);
  EXPECT_EQ(at(0.14), 0);
  EXPECT_NEAR(at(0.14 + 0.125), 40 * 0.75, 1e-9);  // 1 - (1 - 0.5)^2
  EXPECT_NEAR(at(0.39), 40, 1e-9);
  EXPECT_NEAR(at(2), 40, 1e-9);
  EXPECT_FALSE((WalkwayTransition{t.from, t.to, 0.38}.isFinished()));
  EXPECT_TRUE((WalkwayTransition{t.from, t.to, 0.39}.isFinished()));
}

TEST(HeadCrown, FindsTheTopOfTheHeadByAlpha) {
  QImage clear(100, 100, QImage::Format_ARGB32_Premultiplied);
  clear.fill(Qt::transparent);
  EXPECT_FALSE(PetView::findHeadCrown(clear));
  EXPECT_FALSE(PetView::findHeadCrown(QImage()));

  QImage square(100, 100, QImage::Format_ARGB32_Premultiplied);
  square.fill(Qt::black);
  const auto crown = PetView::findHeadCrown(square);
  ASSERT_TRUE(crown);
  EXPECT_NEAR(crown->x, 0.7, 1e-9);
  EXPECT_NEAR(crown->y, 0.906, 1e-9);

  // Opaque only left of the head's band: no head.
  QImage tail(100, 100, QImage::Format_ARGB32_Premultiplied);
  tail.fill(Qt::transparent);
  QPainter(&tail).fillRect(0, 0, 40, 100, Qt::black);
  EXPECT_FALSE(PetView::findHeadCrown(tail));
}

TEST(HeadCrown, SitsOnTheCorgisHeadInEveryStanding) {
  const std::optional<PetPack> corgi = ImagePet::makePack(Bundle::main(), ImagePet::corgi());
  ASSERT_TRUE(corgi);
  for (PetState state : {PetState::idle, PetState::walk, PetState::sit, PetState::run}) {
    SCOPED_TRACE(toString(state).toStdString());
    const auto animation = PetPack::animation(state, corgi->animations);
    ASSERT_TRUE(animation);
    for (const QImage& frame : animation->frames) {
      const auto crown = PetView::findHeadCrown(frame);
      ASSERT_TRUE(crown);
      // The corgi faces right with its head in the front half, near the frame's top.
      EXPECT_GT(crown->x, 0.6);
      EXPECT_LT(crown->x, 0.95);
      EXPECT_GT(crown->y, 0.5);
      EXPECT_LT(crown->y, 0.95);
    }
  }
}

}  // namespace
}  // namespace kibblet::testing
