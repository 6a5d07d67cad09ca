// The one-shot bursts: each removes exactly its own container (or piece) when its last animation
// ends, and the pieces fly, turn and fade as drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "effects/BatsEffect.h"
#include "effects/CameraFlash.h"
#include "effects/ConfettiEffect.h"
#include "effects/DizzyStarsEffect.h"
#include "effects/DustPuff.h"
#include "effects/FireworksEffect.h"
#include "effects/HeartsEffect.h"
#include "effects/KeycapEffect.h"
#include "platform/layers/TextLayer.h"
#include "tests/effects/EffectHarness.h"
#include "tests/effects/FractionRandom.h"

namespace kibblet::effects {
namespace {

using layers::Layer;
using layers::Point;
using layers::Rect;
using testing::EffectCanvas;
using testing::EffectTest;
using testing::FractionRandom;

constexpr double pi = std::numbers::pi;

// Compares one coordinate at a time, so a failure names the axis. The checks of a flight's last
// moment pass a looser tolerance, because they sample just before the end.
void expectNear(Point actual, Point expected, double tolerance = 1e-6) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Reads the rotation from the matrix's first column, so a uniform positive scale does not disturb
// it. The result wraps at half a turn, so the tests only compare angles within ±π.
double angleOf(const layers::AffineTransform& t) { return std::atan2(t.b, t.a); }

class BurstEffectsTest : public EffectTest {
 protected:
  // Declared before the confetti and keycaps, which are handed it on construction; members are
  // initialised in the order of their declaration.
  FractionRandom random;
  ConfettiEffect confetti{random};
  BatsEffect bats;
  DizzyStarsEffect dizzy;
  DustPuff dust;
  FireworksEffect fireworks;
  HeartsEffect hearts;
  KeycapEffect keycaps{clock, random};

  // Bursts are stacked in the order they were played. at() throws for a missing one, so the test
  // fails instead of reading past the end. The reference is good only while that burst is still in
  // its host.
  static const Layer& container(const Layer& host, size_t i = 0) { return *host.sublayers().at(i); }
};

TEST_F(BurstEffectsTest, EachBurstGoesWhenItsLastAnimationEndsAndOverlappingOnesApart) {
  const double k = 1.5;
  struct Case {
    const char* name;
    const Layer& host;
    double duration;
    std::function<void()> play;
  };
  // The bats' durations grow by 0.12 s for each bat after the first: two take 1.4 + 0.12 = 1.52 s,
  // five take 1.4 + 4 × 0.12 = 1.88 s. Cases that share a host rely on the one before having
  // emptied it.
  const Case cases[] = {
      {"confetti", *confetti.layer, 1.8,
       [&] {
         confetti.burst({40, 40}, k);
       }},
      {"one bat", *bats.layer, 1.4,
       [&] {
         bats.play(1, {40, 40}, k);
       }},
      {"two bats", *bats.layer, 1.52,
       [&] {
         bats.play(2, {40, 40}, k);
       }},
      {"five bats", *bats.layer, 1.88,
       [&] {
         bats.play(5, {40, 40}, k);
       }},
      {"dizzy stars", *dizzy.layer, 1.2,
       [&] {
         dizzy.play({40, 40}, k);
       }},
      {"dust", *dust.layer, 0.55,
       [&] {
         dust.puff({40, 40}, 0, k);
       }},
      {"fireworks", *fireworks.layer, 1.1,
       [&] {
         fireworks.burst(std::nullopt, {40, 40}, k);
       }},
      {"hearts", *hearts.burstLayer, 1.0,
       [&] {
         hearts.burst({40, 40}, k);
       }},
      {"floating heart", *hearts.burstLayer, 1.4,
       [&] {
         hearts.floatHeart({40, 40}, k);
       }},
      {"keycap", *keycaps.layer, 1.1,
       [&] {
         keycaps.spawn({0, 0}, {10, 10}, k, 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.play();
    ASSERT_EQ(c.host.sublayers().size(), 1u);
    advance(c.duration / 2);
    // The second burst starts at half the duration D, so the checks below fall at D - 0.02, D +
    // 0.02, 1.5 D - 0.02 and 1.5 D + 0.02. For confetti, with D = 1.8, that is 1.78, 1.82, 2.68
    // and 2.72 s. A keycap's second spawn comes 0.55 s after its first, late enough not to be
    // refused as too soon.
    c.play();
    EXPECT_EQ(c.host.sublayers().size(), 2u);
    advance(c.duration / 2 - 0.02);
    EXPECT_EQ(c.host.sublayers().size(), 2u) << "both run until just before the first ends";
    advance(0.04);
    EXPECT_EQ(c.host.sublayers().size(), 1u) << "the first goes when its animations end";
    advance(c.duration / 2 - 0.04);
    EXPECT_EQ(c.host.sublayers().size(), 1u);
    advance(0.04);
    EXPECT_TRUE(c.host.sublayers().empty()) << "nothing of a burst remains";
  }
}

TEST_F(BurstEffectsTest, NoBatsLeaveNothingAtOnce) {
  bats.play(0, {10, 10}, 1);
  EXPECT_TRUE(bats.layer->sublayers().empty());
  // Zero is a case of its own: the rule of 1.4 s plus 0.12 s per further bat would give 1.28 s
  // here.
  EXPECT_DOUBLE_EQ(BatsEffect::burstDuration(0), 0);
}

TEST_F(BurstEffectsTest, BatsRiseOnePetHeightSwervingFirstAndStartOneAfterAnother) {
  // With k = 1 the pet is 46 high; the end points below are fractions of that.
  const double s = 46, t0 = now();
  bats.play(2, {100, 50}, 1);
  const Layer& box = container(*bats.layer);
  EXPECT_EQ(box.position(), Point(100, 50));
  const Layer& first = *box.sublayers().at(0);
  const Layer& second = *box.sublayers().at(1);
  EXPECT_DOUBLE_EQ(first.opacity(), 0) << "nothing lingers after the flight";

  EXPECT_GT(first.presentation(t0 + 0.06).opacity, 0);
  EXPECT_EQ(second.presentation(t0 + 0.06).opacity, 0) << "the second waits 0.12 s";
  // While it waits, the second bat is held at the container's origin, the point where both flights
  // begin.
  expectNear(second.presentation(t0 + 0.06).position, {0, 0});

  EXPECT_LT(first.presentation(t0 + 0.15).position.x, 0) << "the first swerves left";
  // 0.27 s on the clock is 0.15 s into the second bat's own flight, the same moment at which the
  // first one was sampled.
  EXPECT_GT(second.presentation(t0 + 0.27).position.x, 0) << "the second swerves right";
  // Sampled a hair before the end, because a finished animation no longer shapes the presentation.
  // The first bat ends at (23, 46), the second at (-34.5, 46).
  expectNear(first.presentation(t0 + 1.4 - 1e-7).position, {0.5 * s, s}, 1e-3);
  expectNear(second.presentation(t0 + 1.52 - 1e-7).position, {-0.75 * s, s}, 1e-3);

  // The wing beat repeats every 0.18 s inside the flight.
  EXPECT_NEAR(first.presentation(t0 + 0.09).transform.d, 0.25, 1e-9);
  EXPECT_NEAR(first.presentation(t0 + 0.18).transform.d, 1, 1e-9);
  // Halfway through the second beat, 0.18 + 0.09 s: the wings are squeezed to a quarter of their
  // height again, which shows that the beat loops.
  EXPECT_NEAR(first.presentation(t0 + 0.27).transform.d, 0.25, 1e-9);
  // The second bat's beat counts from its own delayed start, not from the moment of the call.
  EXPECT_NEAR(second.presentation(t0 + 0.12 + 0.09).transform.d, 0.25, 1e-9);
}

TEST_F(BurstEffectsTest, DizzyStarsCircleTheOrbitAThirdApartTwiceWhileSpinning) {
  const double t0 = now();
  dizzy.play({50, 60}, 2);
  const Layer& box = container(*dizzy.layer);
  ASSERT_EQ(box.sublayers().size(), 3u);
  auto at = [&](int star, double t) { return box.sublayers()[star]->presentation(t0 + t); };

  // One lap takes 0.6 s, so the first star is back at the orbit's right end at that time and makes
  // two laps in its 1.2 s.
  expectNear(at(0, 0).position, {22, 0});
  expectNear(at(0, 0.6).position, {22, 0}, 1e-6);
  for (double t : {0.05, 0.3, 0.55, 0.8, 1.1}) {
    for (int i = 0; i < 3; ++i) {
      const Point p = at(i, t).position;
      // The equation of an ellipse with half axes 22 and 7, the orbit's size for k = 2; any point
      // on it gives 1.
      EXPECT_NEAR(std::pow(p.x / 22, 2) + std::pow(p.y / 7, 2), 1, 0.01)
          << "star " << i << " at " << t << " s is on the orbit";
    }
  }
  // Each star is a third of a lap ahead of the one before it.
  for (double t : {0.05, 0.3, 0.55, 0.75}) {
    // A third of a 0.6 s lap is 0.2 s. The times stop at 0.75 so that the furthest look ahead,
    // 0.75 + 0.4 = 1.15 s, still falls inside the 1.2 s flight.
    expectNear(at(1, t).position, at(0, t + 0.2).position, 1e-6);
    expectNear(at(2, t).position, at(0, t + 0.4).position, 1e-6);
  }
  // A quarter turn at 0.15 s, and the same angle again at 0.75 s, which is one 0.6 s turn later.
  EXPECT_NEAR(angleOf(at(0, 0.15).transform), pi / 2, 1e-6);
  EXPECT_NEAR(angleOf(at(2, 0.75).transform), pi / 2, 1e-6);
  // The stars fade in from nothing, are opaque at half time and have faded out when the container
  // goes, so the removal is not seen as a jump.
  EXPECT_DOUBLE_EQ(at(1, 0).opacity, 0);
  EXPECT_DOUBLE_EQ(at(1, 0.6).opacity, 1);
  EXPECT_NEAR(at(1, 1.2 - 1e-6).opacity, 0, 1e-4);
}

TEST_F(BurstEffectsTest, CameraFlashIsASquareOverTheLargerSideAndLeavesNothing) {
  CameraFlash flash;
  const double t0 = now();
  flash.flash({10, 20, 200, 50});
  // The side is 1.4 times the larger side of the rectangle: 1.4 × 200 = 280 here and 1.4 × 60 = 84
  // for the second flash. The square is centred on the rectangle, at (10 + 100, 20 + 25).
  EXPECT_EQ(flash.layer->bounds(), Rect(0, 0, 280, 280));
  EXPECT_EQ(flash.layer->position(), Point(110, 45));
  EXPECT_DOUBLE_EQ(flash.layer->opacity(), 0);
  EXPECT_NEAR(flash.layer->presentation(t0 + 0.0675).opacity, 1, 1e-9);
  EXPECT_NEAR(flash.layer->presentation(t0).transform.a, 0.6, 1e-9);

  advance(0.2);
  flash.flash({0, 0, 30, 60});
  // Both flashes use the same layer and the same animation key, so they cannot pile up as the
  // container bursts do.
  EXPECT_EQ(flash.layer->animationKeys(), std::vector<std::string>{"flash"})
      << "a second flash replaces the first";
  EXPECT_EQ(flash.layer->bounds(), Rect(0, 0, 84, 84));
  advance(0.5);
  // Once the animation is gone the layer shows its own opacity, which is 0; nothing has to be
  // removed.
  EXPECT_TRUE(flash.layer->animationKeys().empty());
  EXPECT_DOUBLE_EQ(flash.layer->presentation().opacity, 0);
}

TEST_F(BurstEffectsTest, DustPuffsRunAlongTheDocksEdgeAndAwayFromIt) {
  const double k = 1;
  struct Case {
    const char* dock;
    double angle;
    Point farLeft;  // where the far cloud of side -1 ends, from the point
    Point farRight;
  };
  // The far cloud's centre ends 0.6 of its diameter away from the edge.
  const double up = (1.1 - 0.5) * DustPuff::cloud(1, 3, k).diameter;
  // The side docks' points are the bottom dock's turned by the angle. A turn of -π/2 takes (x, y)
  // to (y, -x), so (-22, up) becomes (up, 22).
  const Case cases[] = {
      {"bottom", 0, {-22, up}, {22, up}},
      {"left", -pi / 2, {up, 22}, {up, -22}},
      {"right", pi / 2, {-up, -22}, {-up, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dock);
    Layer host;
    host.addSublayer(dust.layer);
    dust.puff({100, 100}, c.angle, k);
    // No time passes between the cases, so the earlier puffs are still there and the newest is the
    // last.
    const Layer& box = container(*dust.layer, dust.layer->sublayers().size() - 1);
    ASSERT_EQ(box.sublayers().size(), 6u);
    // The clouds' own positions already hold the end of the movement, so no clock is needed. They
    // are in the turned container's space and must be converted to the host's before comparing.
    auto end = [&](int i) { return host.convertPoint(box.sublayers()[i]->position(), box); };
    // Indices 0 to 2 belong to side -1 and 3 to 5 to side 1, with the far cloud last on each side.
    expectNear(end(2), Point{100, 100} + c.farLeft, 1e-9);
    expectNear(end(5), Point{100, 100} + c.farRight, 1e-9);
  }
  // The nearer clouds are bigger and travel less.
  EXPECT_GT(DustPuff::cloud(1, 1, k).diameter, DustPuff::cloud(1, 3, k).diameter);
  EXPECT_LT(DustPuff::cloud(1, 1, k).end.x, DustPuff::cloud(1, 3, k).end.x);
}

TEST_F(BurstEffectsTest, FireworkColoursCountOnAcrossPalettes) {
  auto lastColour = [&] {
    const Layer& box = container(*fireworks.layer, fireworks.layer->sublayers().size() - 1);
    // An EXPECT and not an ASSERT, because a fatal assertion may only stand in a function that
    // returns void.
    EXPECT_EQ(box.sublayers().size(), 14u);
    return *box.sublayers().front()->backgroundColor();
  };
  const auto& standard = FireworksEffect::defaultPalette();
  const auto& warm = FireworksEffect::warmPalette();
  // Six shots over five colours, so the last one wraps round to the first colour.
  for (int shot = 0; shot < 6; ++shot) {
    fireworks.burst(std::nullopt, {0, 0}, 1);
    EXPECT_EQ(lastColour(), standard[shot % 5]) << "shot " << shot;
  }
  // One running count serves every palette and is reduced by the size of the one in use: shot 6
  // takes warm[0], shot 7 warm[1], and shot 8 standard[3]. Changing the palette does not start the
  // count again.
  fireworks.burst(warm, {0, 0}, 1);
  EXPECT_EQ(lastColour(), warm[6 % 3]);
  fireworks.burst(warm, {0, 0}, 1);
  EXPECT_EQ(lastColour(), warm[7 % 3]);
  fireworks.burst(std::vector<QColor>{}, {0, 0}, 1);
  EXPECT_EQ(lastColour(), standard[8 % 5]) << "an empty palette falls back to the default one";
  // 6 + 2 + 1 bursts: the one with the empty palette is counted too.
  EXPECT_EQ(fireworks.nextColor(), 9);
}

TEST(FireworksShotTest, ShotsGoLeftCentreRightAndEveryOtherHigher) {
  const Rect sprite{100, 20, 80, 60};
  const double k = 2;
  // The middle shot is at the sprite's centre, x = 140, and the outer ones 36 to either side, 0.45
  // of its width. Heights are 44 or 64 above its top edge at y = 80. Three columns against two
  // heights make the pattern repeat only after six shots.
  const Point expected[] = {{104, 124}, {140, 144}, {176, 124}, {104, 144}, {140, 124}, {176, 144}};
  for (int i = 0; i < 6; ++i) {
    const Point p = FireworksEffect::shotPoint(i, sprite, k);
    EXPECT_NEAR(p.x, expected[i].x, 1e-9) << "shot " << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-9) << "shot " << i;
  }
  EXPECT_NEAR(5 * FireworksEffect::kShotInterval, 1.9, 1e-12);
}

TEST_F(BurstEffectsTest, SparksArcUpAndLandOnARingBelowTheCentre) {
  const double t0 = now(), r = 26;
  fireworks.burst(std::nullopt, {0, 0}, 1);
  const Layer& box = container(*fireworks.layer);
  // Three directions out of fourteen: straight right, straight left, and about 257 degrees, nearly
  // straight down.
  for (int m : {0, 7, 10}) {
    const double a = m * 2 * pi / 14;
    // Each spark ends on a circle of radius 26 that has sunk by a quarter of it, 6.5; spark 0
    // therefore lands at (26, -6.5).
    expectNear(box.sublayers()[m]->presentation(t0 + 1.1 - 1e-7).position,
               {r * std::cos(a), r * std::sin(a) - 0.25 * r}, 1e-3);
  }
}

TEST_F(BurstEffectsTest, ConfettiStripsSpreadFromLeftToRightAndSpinByParity) {
  const double k = 1, t0 = now();
  // Every draw lands mid-range: no jitter, height 0.85, spin 6.5 rad.
  confetti.burst({0, 0}, k);
  const Layer& box = container(*confetti.layer);
  ASSERT_EQ(box.sublayers().size(), 18u);
  // Each strip takes exactly three draws; a scripted sequence of draws depends on that number.
  EXPECT_EQ(random.draws(), 3 * 18);
  const Layer& leftmost = *box.sublayers()[0];
  const Layer& rightmost = *box.sublayers()[17];
  expectNear(leftmost.presentation(t0 + 1.8 - 1e-7).position, {-34, -12}, 1e-3);
  expectNear(rightmost.presentation(t0 + 1.8 - 1e-7).position, {34, -12}, 1e-3);
  // Sampled early, at 1/18 of the flight, when the turn is only 6.5 / 18 = 0.36 rad. The whole
  // spin of 6.5 rad is more than a full turn, which the angle could not show. Strip 0 turns the
  // positive way, strip 17 the negative.
  EXPECT_NEAR(angleOf(leftmost.presentation(t0 + 0.1).transform), 6.5 / 18, 1e-6);
  EXPECT_NEAR(angleOf(rightmost.presentation(t0 + 0.1).transform), -6.5 / 18, 1e-6);
  EXPECT_EQ(*box.sublayers()[7]->backgroundColor(), ConfettiEffect::palette()[2]);
  EXPECT_DOUBLE_EQ(leftmost.opacity(), 0);
}

TEST(ConfettiSizeTest, StripsNeverShrinkBelowTheirFloor) {
  // At 0.2 plain scaling would give 0.44 by 0.9, so both sides are raised to their floors.
  EXPECT_EQ(ConfettiEffect::stripSize(0.2), layers::Size(1.5, 3));
  EXPECT_EQ(ConfettiEffect::stripSize(1), layers::Size(2.2, 4.5));
  EXPECT_EQ(ConfettiEffect::stripSize(2), layers::Size(4.4, 9));
}

TEST_F(BurstEffectsTest, KeycapsAreLimitedByRateAndByCrowd) {
  // Presses at these seconds; whether each makes a keycap. Keycaps fly for 1.1 s.
  struct Press {
    double at;
    bool made;
  };
  // A press is refused when it follows the last spawn too closely (0.17 s is too soon, 0.19 s is
  // enough) or when four keycaps are in flight. At 0.8 s the wait is over but those of 0.0, 0.2,
  // 0.39 and 0.6 still fly; at 1.12 s the first has gone.
  const Press presses[] = {
      {0.0, true},   {0.1, false}, {0.2, true},  {0.37, false},
      {0.39, true},  {0.6, true},  {0.8, false},  // four in flight
      {1.05, false},                              // still four: the first ends at 1.1 s
      {1.12, true},                               // the refused presses did not restart the wait
  };
  const double start = now();
  for (const Press& p : presses) {
    advance(start + p.at - now());
    const auto before = keycaps.lastSpawn();
    // Counted after the clock has moved, so keycaps that ended in the meantime are already out of
    // the number.
    const size_t flying = keycaps.layer->sublayers().size();
    keycaps.spawn({0, 0}, {20, 30}, 1, 2);
    EXPECT_EQ(keycaps.layer->sublayers().size(), flying + (p.made ? 1 : 0)) << "press at " << p.at;
    if (p.made) {
      EXPECT_EQ(keycaps.lastSpawn(), now());
    } else {
      EXPECT_EQ(keycaps.lastSpawn(), before) << "a refused press leaves the last spawn";
    }
  }
}

TEST(KeycapRulesTest, TiltAwayFromTheDriftAndAdmission) {
  EXPECT_DOUBLE_EQ(KeycapEffect::tilt(-1), 0.35);
  EXPECT_DOUBLE_EQ(KeycapEffect::tilt(0), 0.35) << "no drift tilts the positive way";
  EXPECT_DOUBLE_EQ(KeycapEffect::tilt(0.01), -0.35);
  // Without an earlier spawn only the crowd counts: three in flight leave room for one more, four
  // do not. With one, 0.1 s since it is refused even with nothing in flight.
  EXPECT_TRUE(KeycapEffect::admits(std::nullopt, 5, 0));
  EXPECT_TRUE(KeycapEffect::admits(std::nullopt, 5, 3));
  EXPECT_FALSE(KeycapEffect::admits(std::nullopt, 5, 4));
  EXPECT_FALSE(KeycapEffect::admits(4.9, 5, 0));
  EXPECT_TRUE(KeycapEffect::admits(4.5, 5, 3));
  EXPECT_EQ(KeycapEffect::letters().size(), 16);
}

TEST_F(BurstEffectsTest, AKeycapShowsTheDrawnLetterAndLandsDriftedFromTheTarget) {
  const double k = 2, s = 18;
  struct Case {
    double letterDraw, driftDraw;
    QString letter;
    double drift, tilt;
  };
  // The letter draw runs over the indices 0 to 15, so 7 / 15 picks index 7. The drift draw runs
  // from -s to s, with 0.5 in the middle; s is 9 × k = 18.
  const Case cases[] = {
      {0, 0.5, "a", 0, 0.35},
      {1, 1, "?", s, -0.35},
      {7 / 15.0, 0, ";", -s, 0.35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter.toStdString());
    // Long enough for the previous keycap to end and for the wait between spawns to pass.
    advance(2);
    // The order matters: the letter is drawn first, then the drift.
    random.script({c.letterDraw, c.driftDraw});
    const double t0 = now();
    keycaps.spawn({5, 5}, {100, 80}, k, 3);
    const Layer& keycap = *keycaps.layer->sublayers().back();
    ASSERT_EQ(keycap.sublayers().size(), 1u);
    // The cast is unchecked and relies on the letter being the key's only sublayer, hence the
    // fatal check of the count before it.
    const auto& text = static_cast<const layers::TextLayer&>(*keycap.sublayers()[0]);
    EXPECT_EQ(text.string(), c.letter);
    EXPECT_DOUBLE_EQ(text.contentsScale(), 3);
    // The key's own position is already the landing point, while its presentation still starts at
    // the source.
    EXPECT_EQ(keycap.position(), Point(100 + c.drift, 80));
    expectNear(keycap.presentation(t0).position, {5, 5});
    EXPECT_NEAR(angleOf(keycap.presentation(t0 + 1.1 - 1e-7).transform), c.tilt, 1e-4);
  }
}

TEST_F(BurstEffectsTest, TheKeycapsShadowLiesBelowIt) {
  EffectCanvas& view = canvas(60, 46, 40);
  view.root().addSublayer(keycaps.layer);
  const double t0 = now();
  random.script({0.4, 0.5});  // no drift, no tilt
  keycaps.spawn({70, 70}, {70, 70}, 2, 4);
  // At 0.4 of the flight the key is at its full size and still opaque; its tilt is 0.13 rad.
  advance(0.44);
  const auto shown = keycaps.layer->sublayers()[0]->presentation(t0 + 0.44);
  const QImage image = view.render(4);
  const double half = 9;  // half of 9 × k
  const Point c = shown.position;
  // The y axis points up, so below is the smaller y. Both samples lie 1.2 points outside the key's
  // edge, one on each side, so only something drawn beyond the key can colour them.
  const QColor below = EffectCanvas::rootPixel(image, c.x, c.y - half - 1.2);
  const QColor above = EffectCanvas::rootPixel(image, c.x, c.y + half + 1.2);
  EXPECT_GT(below.alpha(), 150);
  EXPECT_LT(below.lightness(), 100) << "the dark shadow shows under the key";
  EXPECT_EQ(above.alpha(), 0) << "nothing above the key";
  EXPECT_GT(EffectCanvas::rootPixel(image, c.x - half + 3, c.y - 2).lightness(), 200)
      << "the key's face is near white";
}

}  // namespace
}  // namespace kibblet::effects
