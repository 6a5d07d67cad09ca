// The outfit piece: empty for hats, built once per outfit and size, moved to the neck or the eyes
// on every frame, and drawn the right way up.
#include "effects/OutfitEffect.h"

#include <gtest/gtest.h>

#include "effects/EffectColor.h"
#include "platform/layers/ShapeLayer.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet::effects {
namespace {

using layers::Point;
using layers::Rect;

class OutfitEffectTest : public testing::EffectTest {};

TEST_F(OutfitEffectTest, PlacesNeckPiecesAndGlassesFromTheHeadAnchor) {
  struct Case {
    Outfit outfit;
    std::optional<Point> anchor;
    Point at;  // fractions of the sprite
  };
  const Case cases[] = {
      {Outfit::bandana, std::nullopt, {0.62, 0.56}},
      {Outfit::bellCollar, std::nullopt, {0.62, 0.56}},
      {Outfit::sunglasses, std::nullopt, {0.668, 0.73}},
      {Outfit::heartGlasses, std::nullopt, {0.668, 0.73}},
      {Outfit::roundGlasses, Point{0.7, 0.9}, {0.758, 0.8}},
      {Outfit::scarf, Point{0.7, 0.9}, {0.71, 0.63}},
  };
  const Rect r{0, 0, 100, 50};
  for (const Case& c : cases) {
    OutfitEffect e;
    e.update(c.outfit, c.anchor, r);
    ASSERT_NE(e.piece(), nullptr);
    EXPECT_NEAR(e.piece()->position().x, c.at.x * 100, 1e-9) << toString(c.outfit).toStdString();
    EXPECT_NEAR(e.piece()->position().y, c.at.y * 50, 1e-9) << toString(c.outfit).toStdString();
  }
}

TEST_F(OutfitEffectTest, HatOutfitsLeaveItEmpty) {
  OutfitEffect e;
  const Rect r{0, 0, 60, 46};
  e.update(Outfit::scarf, std::nullopt, r);
  ASSERT_FALSE(e.layer->isHidden());
  for (Outfit hat : {Outfit::crown, Outfit::topHat, Outfit::partyHat}) {
    e.update(hat, std::nullopt, r);
    EXPECT_TRUE(e.layer->isHidden());
    EXPECT_TRUE(e.layer->sublayers().empty());
    EXPECT_EQ(e.piece(), nullptr);
  }
}

TEST_F(OutfitEffectTest, RebuildsOnlyForANewOutfitOrSize) {
  OutfitEffect e;
  const Rect r{0, 0, 60, 46};
  e.update(Outfit::bowTie, Point{0.7, 0.9}, r);
  const auto bowTie = e.piece();
  const auto firstShape = bowTie->sublayers().front();

  e.update(Outfit::bowTie, Point{0.7, 0.9}, r);
  EXPECT_EQ(e.piece(), bowTie);
  EXPECT_EQ(bowTie->sublayers().front(), firstShape);
  e.update(Outfit::bowTie, Point{0.6, 0.85}, r);
  EXPECT_EQ(e.piece(), bowTie) << "the head moving only moves the piece";
  EXPECT_NEAR(bowTie->position().x, 0.61 * 60, 1e-9);

  e.update(Outfit::bandana, Point{0.6, 0.85}, r);
  EXPECT_NE(e.piece(), bowTie);
  const auto bandana = e.piece();
  e.update(Outfit::bandana, Point{0.6, 0.85}, {0, 0, 90, 69});
  EXPECT_NE(e.piece(), bandana);
  ASSERT_EQ(e.layer->sublayers().size(), 1u);

  e.update(std::nullopt, std::nullopt, r);
  EXPECT_TRUE(e.layer->isHidden());
  EXPECT_EQ(e.piece(), nullptr);
  e.update(Outfit::bandana, Point{0.6, 0.85}, {0, 0, 90, 69});
  EXPECT_NE(e.piece(), bandana) << "showing after a hide draws anew";
}

TEST_F(OutfitEffectTest, LineWidthsFollowTheSpriteHeight) {
  // The bell collar's strap is an outline at 2 lw + 0.045 H under the strap at 0.045 H; lw is
  // floored at 0.6, the strap widths are not.
  struct Case {
    double h;
    double lw;
  };
  for (const Case& c : {Case{46, 0.828}, Case{20, 0.6}}) {
    OutfitEffect e;
    e.update(Outfit::bellCollar, std::nullopt, {0, 0, c.h * 1.5, c.h});
    const auto& shapes = e.piece()->sublayers();
    ASSERT_GE(shapes.size(), 3u);
    auto width = [&](int i) {
      return static_cast<const layers::ShapeLayer&>(*shapes[i]).lineWidth();
    };
    EXPECT_NEAR(width(0), 2 * c.lw + 0.045 * c.h, 1e-9);
    EXPECT_NEAR(width(1), 0.045 * c.h, 1e-9);
    EXPECT_NEAR(width(2), c.lw, 1e-9) << "the bell";
  }
}

TEST_F(OutfitEffectTest, PiecesAreDrawnTheRightWayUp) {
  // On a large sprite: the bandana's tip hangs below the knot, and the hearts of the heart
  // glasses have their point at the bottom and their notch at the top.
  const double h = 400;
  auto& canvas = this->canvas(600, h, 10);
  const Point anchor{0.5, 0.8};
  const Point at{0.51 * 600, 0.53 * h};  // the neck
  OutfitEffect bandana;
  canvas.sprite().addSublayer(bandana.layer);
  bandana.update(Outfit::bandana, anchor, canvas.spriteRect());
  QImage image = canvas.render(1);
  const QColor red = rgb(0.86, 0.16, 0.16);
  auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
           std::abs(a.blue() - b.blue()) < 8 && a.alpha() > 240;
  };
  EXPECT_TRUE(near(canvas.spritePixel(image, at.x - 0.02 * h, at.y - 0.1 * h), red));
  EXPECT_EQ(canvas.spritePixel(image, at.x - 0.02 * h, at.y + 0.1 * h).alpha(), 0);
  bandana.layer->removeFromSuperlayer();

  OutfitEffect glasses;
  canvas.sprite().addSublayer(glasses.layer);
  glasses.update(Outfit::heartGlasses, anchor, canvas.spriteRect());
  image = canvas.render(1);
  // The near lens: (-0.085, -0.04) from the piece, 0.085 wide and 0.075 high. Its outline is
  // wide, so the samples lie on the outline's point below and in the gap of the notch above.
  const Point piece{0.558 * 600, 0.7 * h};
  const Rect lens{piece.x - 0.085 * h, piece.y - 0.04 * h, 0.085 * h, 0.075 * h};
  EXPECT_TRUE(near(canvas.spritePixel(image, lens.midX(), lens.midY()), rgb(0.95, 0.25, 0.5)));
  EXPECT_TRUE(near(canvas.spritePixel(image, lens.midX(), lens.minY() - 2), outlineBrown()))
      << "the point, at the bottom";
  EXPECT_EQ(canvas.spritePixel(image, lens.midX(), lens.maxY() + 2).alpha(), 0)
      << "the notch, at the top";
}

}  // namespace
}  // namespace kibblet::effects
