// Lightning: which shapes show, how long the bolts are and how they fade, where the sparks start,
// the still form, and new shapes on every frame.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/LightningEffect.h"
#include "platform/RandomSource.h"
#include "tests/effects/EffectHarness.h"
#include "tests/effects/FractionRandom.h"

namespace kibblet::effects {
namespace {

using layers::Layer;
using layers::Path;
using layers::Point;
using layers::Rect;
using Mode = LightningEffect::Mode;

// The sprite's centre is (140, 80) and its half sizes are 40 and 30, the numbers behind the
// expected ellipses. Bolt lengths are fractions of its height, 60.
class LightningEffectTest : public testing::EffectTest {
 protected:
  // Members are built before this body runs, so the layers can be attached here. The root needs
  // its bounds because the bolts layer is expected to take the same frame.
  LightningEffectTest() {
    root.setBounds({0, 0, 400, 300});
    root.addSublayer(lightning.glow);
    root.addSublayer(lightning.bolts);
  }

  // Counts the shapes' own hidden flags only. It says nothing of whether the bolts layer holding
  // them is hidden.
  int shownShapes() const {
    int n = 0;
    for (const auto& s : lightning.shapes()) n += s->isHidden() ? 0 : 1;
    return n;
  }
  // Both helpers need a path that is not empty. Reading points[0] of the last element gives the
  // end point because bolts are made of straight segments; on a curve it would be a control point.
  static Point first(const Path& p) { return p.elements().front().points[0]; }
  static Point last(const Path& p) { return p.elements().back().points[0]; }

  // Declared before the effect that draws from it, as members are built in order of declaration.
  // The fixed seed gives the same bolts on every run.
  platform::SystemRandom random{11};
  LightningEffect lightning{random};
  Layer root;
  const Rect sprite{100, 50, 80, 60};
};

TEST_F(LightningEffectTest, ChargingShowsFourSparksAndAStrikeEightBolts) {
  lightning.update(Mode::charging(), false, sprite);
  EXPECT_FALSE(lightning.glow->isHidden());
  EXPECT_FALSE(lightning.bolts->isHidden());
  EXPECT_EQ(shownShapes(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(lightning.shapes()[i]->isHidden()) << i;
  EXPECT_EQ(lightning.bolts->frame(), root.bounds()) << "bolts draw in the root's coordinates";
  // The glow keeps the sprite's centre and is 1.2 times as wide and 1.3 times as high: 80 becomes
  // 96 and 60 becomes 78.
  EXPECT_EQ(lightning.glow->frame(), Rect(92, 41, 96, 78));
  EXPECT_DOUBLE_EQ(lightning.shapes()[0]->lineWidth(), 0.96);

  lightning.update(Mode::strike(0.2), false, sprite);
  EXPECT_EQ(shownShapes(), 8);

  // A copy, so that it still holds the strike's path after the next update.
  const Path kept = lightning.shapes()[0]->path();
  lightning.update(std::nullopt, false, sprite);
  EXPECT_TRUE(lightning.glow->isHidden());
  EXPECT_TRUE(lightning.bolts->isHidden());
  EXPECT_EQ(first(lightning.shapes()[0]->path()), first(kept)) << "the shapes keep their paths";

  lightning.update(Mode::charging(), false, {100, 50, 0, 60});
  EXPECT_TRUE(lightning.glow->isHidden()) << "a sprite of no width shows nothing";
  EXPECT_TRUE(lightning.bolts->isHidden());
}

TEST_F(LightningEffectTest, StrikeBoltsGrowWhileEverythingFades) {
  struct Case {
    double t;
    double length;  // in sprite heights
    double opacity;
  };
  // Progress is clamped to 0..1. Length is 0.25 + 0.35 t and opacity 1 - t, so 0.5 gives 0.425 and
  // 0.5, while -0.5 acts as 0 and 3 as 1.
  const Case cases[] = {
      {-0.5, 0.25, 1}, {0, 0.25, 1}, {0.5, 0.425, 0.5}, {1, 0.6, 0}, {3, 0.6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    lightning.update(Mode::strike(c.t), false, sprite);
    EXPECT_DOUBLE_EQ(lightning.glow->opacity(), c.opacity);
    EXPECT_DOUBLE_EQ(lightning.bolts->opacity(), c.opacity);
    for (int g = 0; g < 8; ++g) {
      const Path& p = lightning.shapes()[g]->path();
      ASSERT_EQ(p.elements().size(), 5u) << "three kinks";
      // Length is measured straight from end to end, so the kinks do not add to it: 15 points at
      // the start of a strike and 36 at its end.
      const Point d = last(p) - first(p);
      EXPECT_NEAR(std::hypot(d.x, d.y), c.length * 60, 1e-9);
      // Straight outward from the ellipse inscribed in the sprite's frame.
      const Point s = first(p);
      EXPECT_NEAR(std::pow((s.x - 140) / 40, 2) + std::pow((s.y - 80) / 30, 2), 1, 1e-9);
    }
  }
  EXPECT_DOUBLE_EQ(LightningEffect::opacity(Mode::charging()), 1);
}

TEST_F(LightningEffectTest, SparksStartJustOutsideThePetAndPointRoughlyAway) {
  testing::FractionRandom fractions;
  LightningEffect scripted(fractions);
  // The scripted effect needs the same root, since its bolts are drawn in the root's coordinates.
  root.addSublayer(scripted.bolts);
  for (double f : {0.0, 0.3, 0.99}) {
    // Per spark: angle, length, turn, two kinks; the first spark varies, the rest mid-range.
    fractions.script({f, f, f, f, f});
    scripted.update(Mode::charging(), false, sprite);
    // The margin widens both half axes by 1.2, so at f = 0 the spark starts at (181.2, 80), to the
    // right of the sprite.
    const double m = 0.02 * 60;
    const double theta = f * 2 * M_PI;
    const Path& p = scripted.shapes()[0]->path();
    const Point s = first(p);
    EXPECT_NEAR(s.x, 140 + (40 + m) * std::cos(theta), 1e-9);
    EXPECT_NEAR(s.y, 80 + (30 + m) * std::sin(theta), 1e-9);
    const Point d = last(p) - s;
    EXPECT_NEAR(std::hypot(d.x, d.y), (0.18 + 0.12 * f) * 60, 1e-9);
    // The turn runs from -0.6 to 0.6 about the outward angle. The remainder brings the sum into
    // the range of atan2: at f = 0.99, 6.220 + 0.588 = 6.808 becomes about 0.525.
    EXPECT_NEAR(std::atan2(d.y, d.x), std::remainder(theta - 0.6 + 1.2 * f, 2 * M_PI), 1e-9);
    ASSERT_EQ(p.elements().size(), 4u) << "two kinks";
    // The first kink lies a third of the way along, pushed to the right of the bolt.
    const Point kink = p.elements()[1].points[0];
    // The bolt's direction turned a quarter counter-clockwise, so it points to the left. A push to
    // the right therefore has a negative projection: -1.68 at f = 0.
    const Point n{-d.y / std::hypot(d.x, d.y), d.x / std::hypot(d.x, d.y)};
    const Point off = kink - (s + d * (1.0 / 3));
    EXPECT_NEAR(off.x * n.x + off.y * n.y, -(0.028 + 0.042 * f) * 60, 1e-9);
  }
}

TEST_F(LightningEffectTest, TheStillFormIsTheGlowAlone) {
  lightning.update(Mode::charging(), true, sprite);
  EXPECT_FALSE(lightning.glow->isHidden());
  EXPECT_DOUBLE_EQ(lightning.glow->opacity(), 1);
  EXPECT_TRUE(lightning.bolts->isHidden());
  lightning.update(Mode::strike(0.75), true, sprite);
  EXPECT_DOUBLE_EQ(lightning.glow->opacity(), 0.25) << "the glow still fades in a strike";
  EXPECT_TRUE(lightning.bolts->isHidden());
}

TEST_F(LightningEffectTest, EveryFrameDrawsNewBolts) {
  lightning.update(Mode::charging(), false, sprite);
  const Point before = first(lightning.shapes()[0]->path());
  lightning.update(Mode::charging(), false, sprite);
  // The seed is fixed, so whether the two starts differ does not vary from run to run.
  EXPECT_NE(first(lightning.shapes()[0]->path()), before);
  EXPECT_EQ(testing::animationCount(root), 0) << "the lightning runs no animations";
}

}  // namespace
}  // namespace kibblet::effects
