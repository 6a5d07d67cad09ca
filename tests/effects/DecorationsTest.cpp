// The cake and the lamp beside a calm pet, and the drifting hearts: the state-driven protocol
// over the three drawings, who shows when, and where the cake stands.
#include <gtest/gtest.h>

#include <functional>

#include "effects/CakeEffect.h"
#include "effects/DiyaEffect.h"
#include "effects/HeartsEffect.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet::effects {
namespace {

using layers::Layer;
using layers::Rect;
using testing::EffectCanvas;
using testing::EffectTest;

class DecorationsTest : public EffectTest {
 protected:
  CakeEffect cake;
  DiyaEffect diya;
  HeartsEffect hearts;
};

TEST_F(DecorationsTest, RebuiltOnlyWhenTheBoundsOrTheStillFlagChange) {
  struct Case {
    const char* name;
    Layer& layer;
    // Wraps the three effects in one signature, because the hearts are driven by drift and the
    // others by update.
    std::function<void(bool show, bool still, const Rect&)> update;
    const char* loop;  // the key of its looping animation
  };
  const Case cases[] = {
      {"cake", *cake.layer, [&](bool sh, bool st, const Rect& r) { cake.update(sh, st, r); },
       "flicker"},
      {"diya", *diya.layer, [&](bool sh, bool st, const Rect& r) { diya.update(sh, st, r); },
       "flicker"},
      {"hearts", *hearts.layer, [&](bool sh, bool st, const Rect& r) { hearts.drift(sh, st, r); },
       "drift"},
  };
  const Rect small{0, 0, 69, 46}, big{0, 0, 103.5, 69};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.layer.isHidden()) << "hidden until first shown";
    c.update(true, false, small);
    EXPECT_FALSE(c.layer.isHidden());
    EXPECT_EQ(c.layer.frame(), small);
    // A copy of the list of pointers. Comparing it later tests whether the very same sublayers are
    // there, and holding them keeps their addresses from being used again by a new drawing.
    const auto drawing = c.layer.sublayers();
    ASSERT_FALSE(drawing.empty());
    EXPECT_TRUE(testing::hasAnimation(c.layer, c.loop));

    advance(0.3);
    c.update(true, false, small);
    EXPECT_EQ(c.layer.sublayers(), drawing) << "same inputs keep the drawing and its loops";

    c.update(true, true, small);
    EXPECT_NE(c.layer.sublayers(), drawing);
    // Counting to 0 covers every animation in the drawing, not just the one named in the case.
    EXPECT_EQ(testing::animationCount(c.layer), 0) << "the still form does not loop";

    c.update(true, true, big);
    EXPECT_EQ(c.layer.frame(), big) << "a new pet size rebuilds";

    c.update(false, true, big);
    EXPECT_TRUE(c.layer.isHidden());
    EXPECT_TRUE(c.layer.sublayers().empty());
    // A second hide in a row must change nothing, since the effect may be told to stay hidden
    // again and again.
    c.update(false, true, big);
    EXPECT_TRUE(c.layer.isHidden());

    c.update(true, false, big);
    EXPECT_FALSE(c.layer.isHidden()) << "showing again after a hide rebuilds";
    EXPECT_TRUE(testing::hasAnimation(c.layer, c.loop));
  }
}

TEST(DecorationRulesTest, TheCakeStandsBesideACalmPetOnItsBirthdayAndOutranksTheLamp) {
  struct Case {
    PetState state;
    bool birthday, diwali;
    bool cake, diya;
  };
  // The cake needs a calm state and a birthday; the lamp needs a calm state, Diwali and no
  // birthday. The two are therefore never shown together, and a state that is not calm rules out
  // both.
  const Case cases[] = {
      {PetState::idle, true, false, true, false},
      {PetState::sleep, true, true, true, false},  // a birthday on Diwali: only the cake
      {PetState::flinch, false, true, false, true},
      {PetState::offline, false, true, false, true},
      {PetState::walk, true, true, false, false},  // not calm
      {PetState::jump, false, true, false, false},
      {PetState::sit, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.state).toStdString());
    EXPECT_EQ(CakeEffect::shows(c.state, c.birthday), c.cake);
    EXPECT_EQ(DiyaEffect::shows(c.state, c.diwali, c.birthday), c.diya);
  }
  // Pins the number of calm states, so adding or removing one fails here and calls for another
  // look at the table.
  EXPECT_EQ(calmStates.size(), 11);
}

TEST_F(DecorationsTest, TheCakeStandsOnTheGroundAtTheRightWithItsFlameAboveTheCandle) {
  EffectCanvas& view = canvas(100, 50, 10);
  view.sprite().addSublayer(cake.layer);
  // The still form has no flicker, so the flame's height and colours do not depend on the moment
  // of rendering.
  cake.update(true, true, view.spriteRect());
  const QImage image = view.render(4);
  // The cake is 13 points wide and 7.15 tall, centred at x = 86, from the ground up.
  const Rect drawn = view.opaqueSpriteBounds(image);
  EXPECT_NEAR(drawn.midX(), 86, 0.6);
  EXPECT_NEAR(drawn.minY(), 0, 0.6) << "it stands on the sprite's bottom edge";
  // Heights added from the ground up: cake 7.15, candle 5.2, a gap of 0.8 and the flame 3.64,
  // which makes 16.79.
  EXPECT_NEAR(drawn.maxY(), 7.15 + 5.2 + 0.8 + 3.64, 0.8) << "the flame's tip is on top";
  // Sampled 3 points left of the centre, beside the candle at x = 86, and low enough to miss the
  // icing.
  const QColor sponge = view.spritePixel(image, 83, 1.5);
  EXPECT_NEAR(sponge.redF(), 0.98, 0.02);
  EXPECT_NEAR(sponge.greenF(), 0.86, 0.02);
  // The same column just under the cake's top at 7.15, where the icing covers the sponge.
  const QColor icing = view.spritePixel(image, 83, 6.3);
  EXPECT_NEAR(icing.greenF(), 0.6, 0.03) << "pink icing on the top";
  // One point above the flame's base, which lies at 7.15 + 5.2 + 0.8 = 13.15.
  const QColor flame = view.spritePixel(image, 86, 7.15 + 5.2 + 0.8 + 1);
  EXPECT_NEAR(flame.blueF(), 0.2, 0.05) << "an orange flame above the candle";
  EXPECT_NEAR(flame.greenF(), 0.72, 0.05);
}

}  // namespace
}  // namespace kibblet::effects
