// What the pictures look like where a drawing or layering fault would show, and the behaviour
// particular to single effects (modes, poses, counter-mirroring, the one-time pop and fall).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "effects/BathEffect.h"
#include "effects/DriveEffect.h"
#include "effects/DugUpFileEffect.h"
#include "effects/HeadphonesEffect.h"
#include "effects/HeatEffect.h"
#include "effects/JuggleEffect.h"
#include "effects/LeashEffect.h"
#include "effects/MusicNotesEffect.h"
#include "effects/OfflineEffect.h"
#include "effects/PillowEffect.h"
#include "effects/ShoutEffect.h"
#include "effects/SniffEffect.h"
#include "effects/TrickEffect.h"
#include "platform/layers/ShapeLayer.h"
#include "platform/layers/TextLayer.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet {
namespace {

using effects::testing::animationCount;
using effects::testing::EffectCanvas;
using effects::testing::EffectTest;
using effects::testing::forEachLayer;
using effects::testing::hasAnimation;
using layers::Layer;
using layers::Point;
using layers::Rect;

// A pet of 120 × 92 points: big enough for pixel checks at 4 pixels a point.
constexpr double kW = 120, kH = 92;
const Rect kRect{0, 0, kW, kH};

bool near(const QColor& c, double r, double g, double b, int tolerance = 12) {
  return c.alpha() > 200 && std::abs(c.red() - r * 255) <= tolerance &&
         std::abs(c.green() - g * 255) <= tolerance && std::abs(c.blue() - b * 255) <= tolerance;
}
bool brown(const QColor& c) { return near(c, 0.3, 0.18, 0.08); }

// Compares the four edges rather than origin and size, so a failure names the side that is off.
// Half a point is two pixels at the default render scale.
void expectRect(const Rect& got, const Rect& want, double tolerance = 0.5) {
  EXPECT_NEAR(got.minX(), want.minX(), tolerance) << "minX";
  EXPECT_NEAR(got.minY(), want.minY(), tolerance) << "minY";
  EXPECT_NEAR(got.maxX(), want.maxX(), tolerance) << "maxX";
  EXPECT_NEAR(got.maxY(), want.maxY(), tolerance) << "maxY";
}

// Lists the layers' addresses in walk order. Two equal lists mean the same layer objects were
// kept, and different ones that the effect rebuilt its drawing; a property changed in place does
// not show. Use the pointers for comparison only, since a later update may have destroyed the
// layers.
std::vector<const Layer*> drawing(const Layer& layer) {
  std::vector<const Layer*> out;
  forEachLayer(layer, [&](const Layer& l) { out.push_back(&l); });
  return out;
}

std::set<double> strokeWidths(const Layer& layer) {
  std::set<double> widths;
  forEachLayer(layer, [&](const Layer& l) {
    if (l.kind() != Layer::Kind::shape) return;
    const auto& s = static_cast<const layers::ShapeLayer&>(l);
    // Rounding to six decimals lets computed widths match literals in exact set comparisons, such
    // as 0.03 × 46 against 1.38. Layers without a stroke colour or with zero width draw no line
    // and are left out.
    if (s.strokeColor() && s.lineWidth() > 0) widths.insert(std::round(s.lineWidth() * 1e6) / 1e6);
  });
  return widths;
}

class EffectDrawingTest : public EffectTest {
 protected:
  // canvas() builds its canvas on the first call in a test, so a margin passed to a later call has
  // no effect. The default of 40 points leaves room for parts drawn outside the sprite.
  EffectCanvas& pet(double margin = 40) { return canvas(kW, kH, margin); }
};

TEST_F(EffectDrawingTest, FoamCirclesMergeIntoOneCloud) {
  BathEffect bath;
  pet().sprite().addSublayer(bath.layer);
  bath.update(BathEffect::Mode::tub, true, kRect);
  const QImage img = pet().render();
  // Where the third and fourth foam circles overlap, each one's outline would cross the other
  // unless the fill on top covers it; a hole would show if the overlap were not filled.
  const QColor overlap = pet().spritePixel(img, 38.5, 38.9);
  // White within tolerance means each channel is at least 243, which a brown outline crossing this
  // spot would miss by far.
  EXPECT_TRUE(near(overlap, 1, 1, 1)) << overlap.name(QColor::HexArgb).toStdString();
  // The cloud's outer edge is outlined.
  EXPECT_TRUE(brown(pet().spritePixel(img, 45.6, 39.56 + 7.82 + 0.8)));
}

// Rectangle and flag stay the same between the two updates, so the mode alone must cause the
// rebuild.
TEST_F(EffectDrawingTest, BathModeChangeRedraws) {
  BathEffect bath;
  bath.update(BathEffect::Mode::tub, false, kRect);
  const auto tub = drawing(*bath.layer);
  bath.update(BathEffect::Mode::sparkles, false, kRect);
  EXPECT_NE(drawing(*bath.layer), tub);
  EXPECT_TRUE(hasAnimation(*bath.layer, "twinkle"));
  EXPECT_FALSE(hasAnimation(*bath.layer, "bubble"));
}

TEST_F(EffectDrawingTest, StillJuggleBallsStandAtTopAndLowerCornersAboveTheHead) {
  JuggleEffect juggle;
  pet().sprite().addSublayer(juggle.layer);
  juggle.update(true, true, kRect);
  // Balls of radius 0.065 H outlined 0.018 H wide, on the orbit about (0.88 W, 1.04 H) with
  // radii 0.17 H and 0.22 H, at 90°, 210° and 330°.
  const double cx = 0.88 * kW, cy = 1.04 * kH, rx = 0.17 * kH, ry = 0.22 * kH;
  // A stroke is centred on its path, so half of the 0.018 H outline lies outside the ball.
  const double r = 0.065 * kH + 0.009 * kH;
  const double dx = rx * std::cos(M_PI / 6);
  // The lower balls stand at cy - ry / 2, because the sine of 210° and 330° is -0.5, and the top
  // one at cy + ry. That makes the centres 1.5 ry apart in height, and r is added on every side.
  expectRect(pet().opaqueSpriteBounds(pet().render()),
             {cx - dx - r, cy - ry / 2 - r, 2 * (dx + r), 1.5 * ry + 2 * r});
}

TEST_F(EffectDrawingTest, SittingHeadphonesLieFurtherBack) {
  HeadphonesEffect phones;
  pet().sprite().addSublayer(phones.layer);
  phones.update(true, HeadphonesEffect::Pose::standing, kRect);
  const Rect standing = pet().opaqueSpriteBounds(pet().render());
  const auto drawn = drawing(*phones.layer);
  phones.update(true, HeadphonesEffect::Pose::sitting, kRect);
  EXPECT_NE(drawing(*phones.layer), drawn) << "the pose alone rebuilds";
  const Rect sitting = pet().opaqueSpriteBounds(pet().render());
  // Sitting moves the headphones 0.045 × 120 = 5.4 points to the left. Equal width and top edge
  // show that they are shifted, not resized or raised.
  EXPECT_NEAR(standing.minX() - sitting.minX(), 0.045 * kW, 0.3);
  EXPECT_NEAR(standing.width(), sitting.width(), 0.3);
  EXPECT_NEAR(standing.maxY(), sitting.maxY(), 0.3);
}

TEST_F(EffectDrawingTest, LeashOutlineLiesUnderTheRed) {
  LeashEffect leash;
  pet().sprite().addSublayer(leash.layer);
  leash.update(true, kRect);
  // With these numbers the loop's bottom runs through (110.4, 2.3). The red reaches 1.61 points to
  // either side and the outline 1.84 further, so the brown samples at 4.83 and -0.23 fall in the
  // middle of each outline band. The lower one is below the sprite and relies on the canvas
  // margin.
  const QImage img = pet().render();
  // The bottom of the hand loop: centred at (0.92 W, 0.06 H), 0.07 H tall, stroked 0.035 H wide
  // over an outline 0.02 H wider on each side.
  const double x = 0.92 * kW, bottom = 0.06 * kH - 0.035 * kH;
  EXPECT_TRUE(near(pet().spritePixel(img, x, bottom), 0.88, 0.27, 0.27));
  EXPECT_TRUE(brown(pet().spritePixel(img, x, bottom + 0.0175 * kH + 0.01 * kH)));
  EXPECT_TRUE(brown(pet().spritePixel(img, x, bottom - 0.0175 * kH - 0.01 * kH)));
}

TEST_F(EffectDrawingTest, TongueHangsFromTheMouthWhilePanting) {
  HeatEffect heat;
  pet().sprite().addSublayer(heat.layer);
  heat.update(true, false, kRect);
  // The pink of the tongue along its middle column, at the pant's shortest and longest.
  const auto extent = [&](const QImage& img) {
    double top = -1, bottom = -1;
    // Steps of 0.125 points are half a pixel at the default scale, so no pixel row is skipped.
    // Going upwards, the first pink sample is the bottom and the last one the top; both stay -1 if
    // there is none.
    for (double y = 40; y < 60; y += 0.125) {
      if (near(pet().spritePixel(img, 0.64 * kW, y), 0.93, 0.42, 0.5, 20)) {
        if (bottom < 0) bottom = y;
        top = y;
      }
    }
    return std::pair{top, bottom};
  };
  const auto [shortTop, shortBottom] = extent(pet().render());
  advance(0.15);
  const auto [longTop, longBottom] = extent(pet().render());
  EXPECT_NEAR(shortTop, longTop, 0.6) << "the top edge stays at the mouth";
  // y points up, so a longer tongue has a smaller bottom: it drops by 0.45 × 0.085 × 92, about 3.5
  // points.
  EXPECT_NEAR(shortBottom - longBottom, 0.45 * 0.085 * kH, 0.6);
}

TEST_F(EffectDrawingTest, StillHeatKeepsOneDropAndTheLeaningFan) {
  HeatEffect heat;
  heat.update(true, true, kRect);
  int drops = 0;
  forEachLayer(*heat.layer, [&](const Layer& l) {
    // The layers have no names here, so a drop is recognised by its height, 0.09 × 92 = 8.28
    // points. Changing the drop's size in the effect means changing this test as well.
    if (std::abs(l.bounds().height() - 0.09 * kH) < 1e-9) {
      ++drops;
      EXPECT_NEAR(l.position().x, 0.5 * kW, 1e-9);
      EXPECT_NEAR(l.position().y, 0.8 * kH, 1e-9);
    }
    if (l.bounds().origin.x < 0) {  // the fan, pivoting on its bounds' origin
      // For a rotation a is the cosine and b the sine, so atan2 gives back the angle in radians.
      EXPECT_NEAR(std::atan2(l.transform().b, l.transform().a), -0.55, 1e-9);
    }
  });
  EXPECT_EQ(drops, 1);
}

TEST_F(EffectDrawingTest, DugUpClumpsFallOncePerDrawing) {
  DugUpFileEffect file;
  file.update(true, false, kRect);
  // This refers to the live list, and the clumps below are references into it. They hold until the
  // resize at the end rebuilds the drawing, so nothing may read them after that.
  const auto& parts = file.layer->sublayers();
  ASSERT_EQ(parts.size(), 3u);  // the document, then two clumps
  const Layer& first = *parts[1];
  const Layer& second = *parts[2];
  // presentation() gives the value at the current media time, which is how the test sees a clump
  // that is waiting for its turn.
  EXPECT_DOUBLE_EQ(second.presentation().opacity, 1) << "held on the page until it drops";
  advance(0.5);
  EXPECT_TRUE(first.animationKeys().empty()) << "the first has landed";
  EXPECT_FALSE(second.animationKeys().empty());
  // Now 0.7 seconds in, the second clump has finished too and must stay invisible rather than
  // reappear on the page.
  advance(0.2);
  EXPECT_EQ(animationCount(*file.layer), 0);
  EXPECT_DOUBLE_EQ(second.presentation().opacity, 0);
  file.update(true, false, kRect);
  EXPECT_EQ(animationCount(*file.layer), 0) << "staying in the state drops nothing more";
  // The same proportions at three quarters of the size: the changed rectangle alone forces the
  // rebuild.
  file.update(true, false, {0, 0, 90, 69});
  EXPECT_EQ(animationCount(*file.layer), 2) << "a rebuild drops them again";
}

TEST_F(EffectDrawingTest, DriveKindChangeRedrawsInOneFrame) {
  DriveEffect drive;
  drive.update(DriveKind::drive, kRect);
  const auto usb = drawing(*drive.layer);
  drive.update(DriveKind::sdCard, kRect);
  EXPECT_NE(drawing(*drive.layer), usb);
  EXPECT_FALSE(drive.layer->isHidden());
}

TEST_F(EffectDrawingTest, ShoutRaysFollowTheCrownAndKeepPulsingWhileHidden) {
  const auto expectPoint = [](Point got, Point want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
  };
  expectPoint(ShoutEffect::burstPosition(std::nullopt, kRect), {0.61 * kW, 0.93 * kH});
  // The burst sits a tenth of the height above the crown, and the rectangle's origin counts: x =
  // 10 + 0.5 × 100 = 60 and y = 20 + (0.7 + 0.1) × 50 = 60.
  expectPoint(ShoutEffect::burstPosition(Point{0.5, 0.7}, {10, 20, 100, 50}), {60, 60});

  ShoutEffect shout;
  shout.update(true, std::nullopt, false, kRect);
  const auto rays = drawing(*shout.layer);
  shout.update(true, Point{0.7, 0.8}, false, kRect);
  // A moving crown may only reposition the burst; rebuilding the rays would also replace their
  // layers.
  EXPECT_EQ(drawing(*shout.layer), rays);
  expectPoint(shout.burst->position(), {0.7 * kW, 0.9 * kH});
  shout.update(false, std::nullopt, false, kRect);
  EXPECT_TRUE(shout.layer->isHidden());
  EXPECT_EQ(shout.burst->animationKeys(), std::vector<std::string>{"pulse"});
}

TEST_F(EffectDrawingTest, MusicNotesCounterMirrorWithoutRebuildingAndRebuildForAScale) {
  MusicNotesEffect notes;
  notes.update(true, false, false, kRect, 2);
  ASSERT_EQ(notes.layer->sublayers().size(), 1u);
  const Layer& holder = *notes.layer->sublayers()[0];
  ASSERT_EQ(holder.sublayers().size(), 3u);
  const auto drawn = drawing(*notes.layer);
  // Counter-mirroring flips the holder around the notes, so the note layers themselves can stay.
  // The backing scale, in contrast, is built into the text layers and needs new ones.
  notes.update(true, false, true, kRect, 2);
  EXPECT_EQ(drawing(*notes.layer), drawn);
  EXPECT_EQ(holder.transform(), layers::AffineTransform::scale(-1, 1));
  notes.update(true, false, false, kRect, 2);
  EXPECT_TRUE(holder.transform().isIdentity());

  notes.update(true, false, false, kRect, 1);
  EXPECT_NE(drawing(*notes.layer), drawn);
  // The scale change has rebuilt the tree, so the note is looked up afresh instead of through the
  // earlier holder reference.
  const auto& note =
      static_cast<const layers::TextLayer&>(*notes.layer->sublayers()[0]->sublayers()[0]);
  EXPECT_EQ(note.contentsScale(), 1);

  notes.update(true, true, false, kRect, 1);
  const Layer& still = *notes.layer->sublayers()[0];
  ASSERT_EQ(still.sublayers().size(), 1u) << "one note stands still";
  const auto& one = static_cast<const layers::TextLayer&>(*still.sublayers()[0]);
  EXPECT_EQ(one.string(), QStringLiteral("\u266A"));
  EXPECT_EQ(one.opacity(), 1);
}

TEST_F(EffectDrawingTest, MirroredQuestionMarkReadsTheRightWayRound) {
  // How far right of the glyph's middle the ink of its upper half lies: the hook of an upright
  // "?" bends to the right, a reversed one to the left.
  const auto hookSide = [&](bool spriteMirrored, bool counterMirror) {
    // Each measurement gets a canvas of its own, so a mirrored sprite or an earlier mark cannot
    // carry over into the next one.
    EffectCanvas c(engine, kW, kH, 40);
    if (spriteMirrored) c.sprite().setTransform(layers::AffineTransform::scale(-1, 1));
    OfflineEffect offline;
    c.sprite().addSublayer(offline.layer);
    offline.update(true, true, kRect, 2, counterMirror);
    const QImage img = c.render(2);
    // The sprite mirrors about its anchor in the middle, which takes x to W - x: the mark's centre
    // moves from 103.2 to 16.8, plus the margin of 40. The pixels are read in root points because
    // spritePixel() does not allow for mirroring.
    const double hx = 40 + (spriteMirrored ? kW - 0.86 * kW : 0.86 * kW), hy = 40 + 0.86 * kH;
    const double f = 0.3 * kH;
    double upper = 0, upperInk = 0, all = 0, allInk = 0;
    for (double dy = -0.6 * f; dy <= 0.6 * f; dy += 0.5) {
      for (double dx = -0.5 * f; dx <= 0.5 * f; dx += 0.5) {
        // Alpha serves as the weight, so the sums give the centre of the ink; steps of half a
        // point are one pixel at scale 2.
        const double a = c.rootPixel(img, hx + dx, hy + dy).alphaF();
        all += a * dx;
        allInk += a;
        if (dy > 0) {
          upper += a * dx;
          upperInk += a;
        }
      }
    }
    // Subtracting the whole glyph's centre cancels any offset of the mark from the assumed middle
    // and leaves just the lean of the upper half, positive to the right.
    return upper / upperInk - all / allInk;
  };
  const double upright = hookSide(false, false);
  EXPECT_GT(upright, 0.3);
  EXPECT_NEAR(hookSide(true, true), upright, 0.1);
  EXPECT_NEAR(hookSide(true, false), -upright, 0.1) << "mirrored, the mark reverses";
}

TEST_F(EffectDrawingTest, OfflineRebuildsForABackingScaleButNotForMirroring) {
  OfflineEffect offline;
  offline.update(true, false, kRect, 2, false);
  const auto drawn = drawing(*offline.layer);
  offline.update(true, false, kRect, 2, true);
  EXPECT_EQ(drawing(*offline.layer), drawn);
  EXPECT_TRUE(hasAnimation(*offline.layer, "bob"));
  offline.update(true, false, kRect, 1, true);
  EXPECT_NE(drawing(*offline.layer), drawn);
  // Looked up after the rebuild, because the new holder has to receive the mirroring again.
  const Layer& holder = *offline.layer->sublayers().back();
  EXPECT_EQ(holder.transform(), layers::AffineTransform::scale(-1, 1)) << "mirrored on rebuild too";
}

TEST_F(EffectDrawingTest, PillowReachesBelowAndBeyondTheSprite) {
  PillowEffect pillow;
  pet().sprite().addSublayer(pillow.layer);
  pillow.update(true, true, kRect);
  const double half = 0.009 * kH;  // half the outline
  // The pillow ends at 1.02 W = 122.4, past the sprite's right edge at 120, and starts 1.84 points
  // below it before the outline is added. Clipping to the sprite would fail here.
  expectRect(pet().opaqueSpriteBounds(pet().render()),
             {0.6 * kW - half, -0.02 * kH - half, 0.42 * kW + 2 * half, 0.15 * kH + 2 * half});

  // Hiding empties the kept pillow layer and stops its breathing.
  pillow.update(true, false, kRect);
  EXPECT_TRUE(hasAnimation(*pillow.pillow, "breathe"));
  pillow.update(false, false, kRect);
  EXPECT_EQ(pillow.layer->sublayers().size(), 1u);
  // The pillow layer must be the same object after hiding, as the effect holds on to it through
  // its own pointer.
  EXPECT_EQ(pillow.layer->sublayers()[0], pillow.pillow);
  EXPECT_TRUE(pillow.pillow->sublayers().empty());
  EXPECT_TRUE(pillow.pillow->animationKeys().empty());
}

// The effect is a member so that its memory of the current high five lasts through all updates of
// a test.
class TrickPopTest : public EffectDrawingTest {
 protected:
  // Whether the star's yellow shows at its centre, (0.75 W, 0.3 H) of the sprite `rect`.
  bool starShows(const Rect& rect) {
    // Scaling by the given rectangle finds the star after a resize too: (90, 27.6) for the full
    // pet, (75, 24) for 100 × 80.
    const QImage img = pet().render();
    return near(pet().spritePixel(img, 0.75 * rect.width(), 0.3 * rect.height()), 1, 0.88, 0.3);
  }
  TrickEffect trick;
};

TEST_F(TrickPopTest, PopsOnceAndStaysGoneThenRedrawsStaticOnAResize) {
  pet().sprite().addSublayer(trick.layer);
  trick.update(TrickEffect::Mode::highFive, false, kRect);
  EXPECT_TRUE(hasAnimation(*trick.layer, "pop"));
  advance(0.2);
  EXPECT_TRUE(starShows(kRect));
  advance(1.0);
  trick.update(TrickEffect::Mode::highFive, false, kRect);
  EXPECT_FALSE(starShows(kRect)) << "faded out and held";
  // The finished pop stays attached, and it is what holds the star faded out.
  EXPECT_TRUE(hasAnimation(*trick.layer, "pop"));

  trick.update(TrickEffect::Mode::highFive, true, kRect);
  EXPECT_FALSE(starShows(kRect)) << "the still flag alone changes nothing";

  const Rect smaller{0, 0, 100, 80};
  // A new size forces a redraw, but this high five has already popped, so the star is drawn
  // without animation and shows again.
  trick.update(TrickEffect::Mode::highFive, false, smaller);
  EXPECT_EQ(animationCount(*trick.layer), 0);
  EXPECT_TRUE(starShows(smaller)) << "a redraw within the high five stands still";
}

TEST_F(TrickPopTest, ANewHighFivePopsAgainUnlessMotionIsReduced) {
  trick.update(TrickEffect::Mode::deadEyes, false, kRect);
  EXPECT_EQ(animationCount(*trick.layer), 0);
  trick.update(TrickEffect::Mode::highFive, false, kRect);
  EXPECT_TRUE(hasAnimation(*trick.layer, "pop")) << "straight from dead eyes";
  // Leaving the mode ends the high five; without this the next update would count as the same one
  // and not start afresh.
  trick.update(std::nullopt, false, kRect);
  trick.update(TrickEffect::Mode::highFive, true, kRect);
  EXPECT_EQ(animationCount(*trick.layer), 0);
  trick.update(std::nullopt, false, kRect);
  trick.update(TrickEffect::Mode::highFive, false, kRect);
  EXPECT_TRUE(hasAnimation(*trick.layer, "pop"));
}

TEST_F(EffectDrawingTest, LineWidthsKeepTheirFloors) {
  struct Row {
    const char* name;
    std::function<std::set<double>(const Rect&)> widths;
    double height;
    std::set<double> expected;  // all widths, or (when `some`) some of them
    bool some;
  };
  const auto shout = [](const Rect& r) {
    ShoutEffect e;
    e.update(true, std::nullopt, false, r);
    return strokeWidths(*e.layer);
  };
  const auto sniff = [](const Rect& r) {
    SniffEffect e;
    e.update(true, false, r);
    return strokeWidths(*e.layer);
  };
  const auto offline = [](const Rect& r) {
    OfflineEffect e;
    e.update(true, true, r, 2, false);
    return strokeWidths(*e.layer);
  };
  const auto juggle = [](const Rect& r) {
    JuggleEffect e;
    e.update(true, true, r);
    return strokeWidths(*e.layer);
  };
  // Widths grow with the height down to a floor. Shout is 0.03 H: 1.38 at 46, but 0.6 at 20, so
  // 0.75 applies. Sniff at 0.025 H and offline at 0.02 H share that floor, while juggle's 0.018 H
  // would be 0.36 at 20 and is held at 0.6.
  const Row rows[] = {
      {"shout", shout, 20, {0.75}, false},    {"shout", shout, 46, {1.38}, false},
      {"sniff", sniff, 20, {0.75}, false},    {"sniff", sniff, 46, {1.15}, false},
      {"offline", offline, 46, {0.92}, true}, {"offline", offline, 30, {0.75}, true},
      {"juggle", juggle, 20, {0.6}, false},
  };
  for (const Row& row : rows) {
    const auto got = row.widths({0, 0, row.height * 1.3, row.height});
    // Offline rows ask only that the width occurs among the strokes, so other widths in that
    // drawing do not fail them.
    if (row.some) {
      for (double w : row.expected) EXPECT_TRUE(got.count(w)) << row.name << " at " << row.height;
    } else {
      EXPECT_EQ(got, row.expected) << row.name << " at " << row.height;
    }
  }

  PillowEffect pillow;
  pillow.update(true, true, {0, 0, 60, 46});
  // The checks on the dashes run inside the walk, so without this flag a pillow that lost its
  // dashed line would pass unnoticed.
  bool dashed = false;
  forEachLayer(*pillow.layer, [&](const Layer& l) {
    if (l.kind() != Layer::Kind::shape) return;
    const auto& s = static_cast<const layers::ShapeLayer&>(l);
    if (s.lineDashPattern().empty()) return;
    dashed = true;
    // The line is 0.009 × 46 = 0.414 wide, with dashes three widths long and gaps of two.
    EXPECT_NEAR(s.lineWidth(), 0.414, 1e-9);
    ASSERT_EQ(s.lineDashPattern().size(), 2u);
    EXPECT_NEAR(s.lineDashPattern()[0], 1.242, 1e-9);
    EXPECT_NEAR(s.lineDashPattern()[1], 0.828, 1e-9);
  });
  EXPECT_TRUE(dashed);
}

}  // namespace
}  // namespace kibblet
