// Offscreen renders checked at the pixels that show a fault.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <numbers>

#include "platform/layers/GradientLayer.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Renderer.h"
#include "platform/layers/ShapeLayer.h"
#include "platform/layers/TextLayer.h"
#include "tests/layers/LayerWorld.h"

namespace kibblet::layers {
namespace {

using testing::pixelAt;

// Renders small layer trees offscreen and checks single pixels whose colour or alpha would differ
// if a drawing rule were broken. A test calls window() first, which creates the root and sets up
// the renderer, then hangs layers with add(), renders, and reads with at() in y-up layer points or
// pixelAt() in y-down window points. The later tests keep an image between frames and check which
// region is repainted, that such frames equal whole renders, and how a host receives updates and
// paints. Time comes from the fixture's manual clock, so animations stand exactly where a test
// puts them.
const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);

class RenderTest : public testing::LayerWorld {
 protected:
  // A transparent window of w × h points whose root layer covers it.
  void window(double w, double h, double dpr = 1) {
    // A second call replaces the tree with an empty one, which lets a test loop over cases with
    // one renderer.
    root = std::make_shared<Layer>();
    root->setBounds({0, 0, w, h});
    // The default anchor is the middle, so this position puts the root's lower left corner at (0,
    // 0).
    root->setPosition({w / 2, h / 2});
    renderer.setSize({w, h});
    renderer.setDevicePixelRatio(dpr);
    renderer.setRootLayer(root);
  }

  // Window points are y down; layer points y up from the bottom of the window.
  QColor at(const QImage& img, double x, double yUp) {
    // In a window 60 high, 10 up is row 50 from the top. At ratio 1 a whole number therefore reads
    // the pixel just below that height.
    return pixelAt(img, x, renderer.size().height - yUp);
  }

  // Needs window() to have run, since root is null before it. Returns the layer so that a test can
  // build, add and keep it in one expression.
  std::shared_ptr<Layer> add(std::shared_ptr<Layer> l) {
    root->addSublayer(l);
    return l;
  }

  static std::shared_ptr<Layer> square(const Rect& frame, QColor c) {
    auto l = std::make_shared<Layer>();
    l->setFrame(frame);
    l->setBackgroundColor(c);
    return l;
  }

  // The base class is built first and destroyed last, so the engine exists for the renderer's
  // whole life.
  Renderer renderer{engine};
  std::shared_ptr<Layer> root;
};

// The tolerance allows for rounding in blending and in turning premultiplied pixels back into
// plain colours.
void expectColor(const QColor& c, int r, int g, int b, int a, int tolerance = 3) {
  EXPECT_NEAR(c.red(), r, tolerance) << "red";
  EXPECT_NEAR(c.green(), g, tolerance) << "green";
  EXPECT_NEAR(c.blue(), b, tolerance) << "blue";
  EXPECT_NEAR(c.alpha(), a, tolerance) << "alpha";
}

TEST_F(RenderTest, TheLayerWorldIsFlippedOnceIntoTheWindow) {
  window(40, 30, 2);
  add(square({0, 0, 10, 10}, red));
  const QImage img = renderer.renderImage();
  EXPECT_EQ(img.size(), QSize(80, 60));
  // Read with pixelAt and not at(), so that the flip under test is not mixed with the helper's
  // own. The square covers window y 20 to 30; without a flip it would show at (5, 5).
  expectColor(pixelAt(img, 5, 25), 255, 0, 0, 255);  // bottom-left in the window
  EXPECT_EQ(pixelAt(img, 5, 5).alpha(), 0);
}

// An even-odd fill would leave a hole wherever two shapes overlap, and so would a winding fill of
// shapes that run in opposite directions.
TEST_F(RenderTest, OverlappingPrimitivesMergeWithoutHoles) {
  window(100, 60);
  Path foam;
  foam.addEllipse({10, 10, 30, 30});
  foam.addEllipse({25, 10, 30, 30});
  foam.addRoundedRect({40, 20, 40, 10}, 5, 5);
  foam.addRect({70, 5, 20, 40});
  auto s = std::make_shared<ShapeLayer>();
  s->setPath(foam);  // default fill: black
  add(s);
  const QImage img = renderer.renderImage();
  // The first three points each lie in two shapes: both ellipses, the second ellipse and the
  // rounded bar, the bar and the rectangle. The last lies in one only.
  for (Point p : {Point{32, 25}, Point{50, 25}, Point{75, 25}, Point{15, 25}}) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    expectColor(at(img, p.x, p.y), 0, 0, 0, 255);
  }
  EXPECT_EQ(at(img, 60, 10).alpha(), 0);
}

TEST_F(RenderTest, AConicGradientSweepsCounterClockwiseInsideItsCornerRadius) {
  window(60, 60, 2);
  auto ball = std::make_shared<GradientLayer>();
  ball->setType(GradientType::conic);
  // The four colours stand a third of a turn apart. A quarter turn is three quarters of the way
  // from red to green, about (64, 191, 0); half a turn is midway between green and blue; three
  // quarters is about (64, 0, 191).
  ball->setColors({red, green, blue, red});
  ball->setStartPoint({0.5, 0.5});
  ball->setEndPoint({0.5, 0});  // the first colour points down
  ball->setFrame({10, 10, 40, 40});
  ball->setCornerRadius(20);
  ball->setBorderWidth(2);
  ball->setBorderColor(QColor(0, 0, 0));
  add(ball);
  const QImage img = renderer.renderImage();
  EXPECT_EQ(at(img, 11.5, 11.5).alpha(), 0);  // the corner lies outside the disc
  EXPECT_EQ(at(img, 48.5, 48.5).alpha(), 0);
  expectColor(at(img, 30.5, 11), 0, 0, 0, 255, 10);  // the border, on top
  // From the bottom round to the right (a quarter), top (half) and left (three quarters).
  const QColor below = at(img, 30.6, 16), right = at(img, 44, 30), top = at(img, 30, 44),
               left = at(img, 16, 30);
  EXPECT_GT(below.red(), 230);
  EXPECT_LT(below.blue(), 30);
  EXPECT_GT(right.green(), 150);
  EXPECT_GT(right.green(), 2 * right.red());
  EXPECT_LT(right.blue(), 20);
  EXPECT_NEAR(top.green(), top.blue(), 20);
  EXPECT_LT(top.red(), 20);
  EXPECT_GT(left.blue(), 150);
  EXPECT_GT(left.blue(), 2 * left.red());
  EXPECT_LT(left.green(), 20);
}

TEST_F(RenderTest, ARadialGradientFillsTheInscribedEllipse) {
  window(100, 50);
  auto glow = std::make_shared<GradientLayer>();
  glow->setType(GradientType::radial);
  QColor clear = white;
  clear.setAlpha(0);
  glow->setColors({white, clear});
  // The end point sets the radii by its distance from the start along each axis: 50 across and 25
  // up.
  glow->setStartPoint({0.5, 0.5});
  glow->setEndPoint({1, 1});
  glow->setFrame({0, 0, 100, 50});
  add(glow);
  const QImage img = renderer.renderImage();
  EXPECT_GT(at(img, 50, 25).alpha(), 245);
  // Half way out along either axis is half way down the gradient: an ellipse, not a circle.
  EXPECT_NEAR(at(img, 75, 25).alpha(), 128, 6);
  EXPECT_NEAR(at(img, 50, 37.5).alpha(), 128, 6);
  EXPECT_LT(at(img, 99, 25).alpha(), 10);
  EXPECT_LT(at(img, 50, 49.5).alpha(), 10);
  // Past the end of the gradient the last colour goes on, here fully transparent.
  EXPECT_EQ(at(img, 2, 2).alpha(), 0);
}

TEST_F(RenderTest, TextIsDrawnUprightFromTheTopOfItsBounds) {
  window(60, 80);
  auto t = std::make_shared<TextLayer>();
  // Uses whichever font the system offers, so the limits below are loose and not tied to one
  // font's metrics.
  t->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  t->setFontSize(30);
  t->setString("T");
  t->setForegroundColor(QColor(0, 0, 0));
  t->setFrame({0, 0, 60, 80});
  add(t);
  const QImage img = renderer.renderImage();
  // Ink per window row (y down).
  int first = -1, last = -1, widest = -1, widestCount = 0;
  for (int y = 0; y < img.height(); ++y) {
    int count = 0;
    // Counts only pixels more than half opaque, which leaves out the faint fringe of antialiasing.
    for (int x = 0; x < img.width(); ++x) count += qAlpha(img.pixel(x, y)) > 128;
    if (count == 0) continue;
    if (first < 0) first = y;
    last = y;
    // A strict comparison keeps the topmost of equally wide rows.
    if (count > widestCount) {
      widestCount = count;
      widest = y;
    }
  }
  // With nothing drawn all three values stay -1 and would pass every check below, so the test must
  // stop here.
  ASSERT_GE(first, 0);
  EXPECT_LT(first, 15);          // just below the top edge
  EXPECT_LT(last, 40);           // nothing in the lower half of the bounds
  EXPECT_LT(widest, first + 5);  // the bar of the T is at its top: upright
}

// The sign of the stroke width chooses the mode: zero fills only, negative fills and outlines,
// positive outlines without a fill.
TEST_F(RenderTest, TextIsFilledOutlinedOrBoth) {
  struct Case {
    const char* what;
    double strokeWidth;
    bool fillInside, outline;
  };
  const Case cases[] = {{"filled", 0, true, false},
                        {"filled and outlined", -10, true, true},
                        {"outlined only", 10, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window(80, 80);
    auto t = std::make_shared<TextLayer>();
    t->setFontSize(60);
    t->setString(QString::fromUtf8("█"));  // a solid block
    t->setForegroundColor(QColor(255, 255, 0));
    t->setStrokeColor(blue);
    t->setStrokeWidth(c.strokeWidth);
    t->setAlignment(TextAlignment::center);
    t->setFrame({0, 0, 80, 80});
    add(t);
    const QImage img = renderer.renderImage();
    // Find the block's left edge on the row through its middle.
    int y = -1, edge = -1;
    for (int row = 0; row < img.height() && edge < 0; ++row) {
      for (int x = 0; x < img.width(); ++x) {
        if (qAlpha(img.pixel(x, row)) > 200) {
          // Goes 15 rows below the first solid one, clear of the outline along the block's top.
          // Otherwise the sample meant for the inside could land on that outline.
          y = row + 15;
          break;
        }
      }
      if (y >= 0) {
        for (int x = 0; x < img.width(); ++x) {
          // For the outline-only case the first solid pixel on this row belongs to the left
          // outline, since the inside is empty.
          if (qAlpha(img.pixel(x, y)) > 200) {
            edge = x;
            break;
          }
        }
      }
    }
    // An edge of -1 would send the two samples below to meaningless places.
    ASSERT_GE(edge, 0);
    // One pixel in from the edge lies within the outline if there is one; twelve pixels in lies
    // beyond it.
    const QColor rim = pixelAt(img, edge + 1, y);
    const QColor inside = pixelAt(img, edge + 12, y);
    if (c.outline) {
      EXPECT_GT(rim.blue(), 200);
      EXPECT_LT(rim.red(), 60);
    } else {
      EXPECT_GT(rim.red(), 200);
    }
    if (c.fillInside) {
      expectColor(inside, 255, 255, 0, 255);
    } else {
      EXPECT_EQ(inside.alpha(), 0);
    }
  }
}

TEST_F(RenderTest, OpacityFadesTheComposedSubtree) {
  window(100, 40);
  auto holder = std::make_shared<Layer>();
  // The holder's sublayers are drawn together first and faded once. Fading each square by itself
  // would give the overlap an alpha of about 191 in place of 128.
  holder->setOpacity(0.5);
  holder->addSublayer(square({0, 0, 30, 30}, red));
  holder->addSublayer(square({15, 0, 30, 30}, red));
  add(holder);
  // One shape's fill and stroke are composed too: the stroke hides the fill beneath it.
  auto ring = std::make_shared<ShapeLayer>();
  Path disc;
  disc.addRect({60, 5, 30, 30});
  ring->setPath(disc);
  ring->setFillColor(red);
  ring->setStrokeColor(blue);
  // Centred on the path, the stroke covers x 56 to 64 on the left side, so x = 62 lies over the
  // fill as well.
  ring->setLineWidth(8);
  ring->setOpacity(0.5);
  add(ring);
  const QImage img = renderer.renderImage();
  expectColor(at(img, 22, 15), 255, 0, 0, 128);  // where the squares overlap
  expectColor(at(img, 5, 15), 255, 0, 0, 128);
  expectColor(at(img, 62, 20), 0, 0, 255, 128);  // the stroke's inner half, over the fill
  expectColor(at(img, 75, 20), 255, 0, 0, 128);
}

TEST_F(RenderTest, HardAndSoftShadowsFollowWhatTheSubtreeDraws) {
  window(120, 60);
  // The keycap: a hard-edged copy below.
  auto key = square({10, 20, 20, 20}, white);
  key->setShadowColor(QColor(64, 64, 64));
  key->setShadowOpacity(0.9);
  key->setShadowRadius(0);
  // The key spans y 20 to 40 and its shadow 16 to 36, so only the strip from 16 to 20 shows. Its
  // alpha is 0.9 * 255, about 230.
  key->setShadowOffset({0, -4});
  add(key);
  // The bolts: a holder that draws nothing itself; its shadow glows around its sublayer.
  auto bolts = std::make_shared<Layer>();
  // The holder has neither size nor background, so a shadow made from its own shape would be
  // empty. It has to come from what the sublayers draw.
  bolts->setShadowColor(blue);
  bolts->setShadowOpacity(1);
  bolts->setShadowRadius(6);
  bolts->setShadowOffset({0, 0});
  bolts->addSublayer(square({70, 20, 20, 20}, red));
  add(bolts);
  const QImage img = renderer.renderImage();

  expectColor(at(img, 20, 17.5), 64, 64, 64, 230, 4);  // below the key, within the offset
  EXPECT_EQ(at(img, 20, 15.5).alpha(), 0);             // a hard edge: nothing beyond it
  EXPECT_EQ(at(img, 31, 30).alpha(), 0);               // no offset sideways
  expectColor(at(img, 20, 30), 255, 255, 255, 255);    // the key over its shadow

  // The red square ends at x = 90; the samples lie 1, 4 and 10 points beyond it and must fade step
  // by step.
  const int near = at(img, 91, 30).alpha(), mid = at(img, 94, 30).alpha(),
            far = at(img, 100, 30).alpha();
  EXPECT_GT(near, 60);
  EXPECT_LT(near, 200);
  EXPECT_LT(mid, near);
  EXPECT_LT(far, 12);
  EXPECT_GT(at(img, 91, 30).blue(), 200);
  expectColor(at(img, 80, 30), 255, 0, 0, 255);
}

TEST_F(RenderTest, ImageContentsAreUprightScaledAndFiltered) {
  window(100, 60, 2);
  // Top row red, bottom row blue, as images are stored top first.
  auto tall = std::make_shared<QImage>(1, 2, QImage::Format_ARGB32_Premultiplied);
  // Opaque colours have the same value premultiplied or not, so they can be written straight into
  // this format.
  tall->setPixel(0, 0, red.rgba());
  tall->setPixel(0, 1, blue.rgba());
  auto sprite = std::make_shared<Layer>();
  sprite->setFrame({0, 0, 20, 40});
  sprite->setContents(tall);
  sprite->setMagnificationFilter(ContentsFilter::nearest);
  add(sprite);
  // Centred at natural size: 20 × 20 pixels at scale 2 are 10 × 10 points.
  auto icon = std::make_shared<QImage>(20, 20, QImage::Format_ARGB32_Premultiplied);
  icon->fill(green);
  auto centred = std::make_shared<Layer>();
  centred->setFrame({30, 0, 30, 30});
  centred->setContents(icon);
  centred->setContentsGravity(ContentsGravity::center);
  // The 10 by 10 result sits in the middle of the frame, at x 40 to 50 and y 10 to 20. The points
  // (38, 15) and (45, 21) fall just outside.
  centred->setContentsScale(2);
  add(centred);
  // Two pixels side by side, stretched: sharp with nearest, blended with linear.
  auto pair = std::make_shared<QImage>(2, 1, QImage::Format_ARGB32_Premultiplied);
  pair->setPixel(0, 0, red.rgba());
  pair->setPixel(1, 0, blue.rgba());
  auto sharp = std::make_shared<Layer>();
  sharp->setFrame({60, 40, 40, 10});
  sharp->setContents(pair);
  sharp->setMagnificationFilter(ContentsFilter::nearest);
  add(sharp);
  auto smooth = std::make_shared<Layer>();
  smooth->setFrame({60, 50, 40, 10});
  // Sets no filter, so this one also checks that linear is the default.
  smooth->setContents(pair);
  add(smooth);
  const QImage img = renderer.renderImage();

  expectColor(at(img, 10, 35), 255, 0, 0, 255);
  expectColor(at(img, 10, 5), 0, 0, 255, 255);
  expectColor(at(img, 45, 15), 0, 255, 0, 255);
  EXPECT_EQ(at(img, 38, 15).alpha(), 0);
  EXPECT_EQ(at(img, 45, 21).alpha(), 0);
  expectColor(at(img, 79, 45), 255, 0, 0, 255);
  // The two pixels' centres are stretched to x = 70 and x = 90, so near 79 a linear blend holds
  // plenty of both colours. With nearest, everything left of 80 is pure red.
  const QColor blended = at(img, 79, 55);
  EXPECT_GT(blended.blue(), 60);
  EXPECT_GT(blended.red(), 60);
}

TEST_F(RenderTest, BackgroundsAndBordersAreRoundedAndBordersLieAboveSublayers) {
  window(60, 60);
  auto l = square({10, 10, 40, 40}, green);
  l->setCornerRadius(12);
  l->setBorderWidth(3);
  l->setBorderColor(blue);
  auto cover = std::make_shared<Layer>();
  // Given in l's coordinates: in the window it spans x 10 to 50 and y 10 to 30, over l's lower
  // corners and border.
  cover->setFrame({0, 0, 40, 20});
  cover->setBackgroundColor(red);
  l->addSublayer(cover);
  add(l);
  const QImage img = renderer.renderImage();
  // The corner's circle has its centre at (22, 38) and radius 12; this point is about 15.6 away.
  EXPECT_EQ(at(img, 11, 49).alpha(), 0);           // a rounded corner
  expectColor(at(img, 11, 11), 255, 0, 0, 255);    // the corner radius clips no sublayer
  expectColor(at(img, 30, 11.5), 0, 0, 255, 255);  // the border, over the sublayer
  expectColor(at(img, 30, 20), 255, 0, 0, 255);
  expectColor(at(img, 30, 40), 0, 255, 0, 255);
}

TEST_F(RenderTest, StrokesHaveDashesCapsAndAWidthOfTheirOwn) {
  window(60, 30);
  Path line;
  line.moveTo({5, 10});
  line.lineTo({45, 10});
  auto dashed = std::make_shared<ShapeLayer>();
  dashed->setPath(line);
  // A shape layer fills with black unless told otherwise, so no fill has to be asked for.
  dashed->setFillColor(std::nullopt);
  dashed->setStrokeColor(red);
  dashed->setLineWidth(4);
  // Measured along the path from its start at x = 5: drawn to 11, blank to 15, drawn to 21. The
  // samples at 8, 13 and 18 fall in these three stretches.
  dashed->setLineDashPattern({6, 4});
  add(dashed);
  auto round = std::make_shared<ShapeLayer>();
  Path dot;
  dot.moveTo({20, 22});
  dot.lineTo({30, 22});
  round->setPath(dot);
  round->setStrokeColor(blue);
  round->setLineWidth(4);
  round->setLineCap(LineCap::round);
  add(round);
  const QImage img = renderer.renderImage();
  expectColor(at(img, 8, 10), 255, 0, 0, 255);
  EXPECT_EQ(at(img, 13, 10).alpha(), 0);
  expectColor(at(img, 18, 10), 255, 0, 0, 255);
  EXPECT_EQ(at(img, 8, 13).alpha(), 0);
  // Half the line width is 2, so the cap reaches from the end point at 20 down to x = 18.
  EXPECT_GT(at(img, 18.8, 22).alpha(), 128);  // the round cap reaches past the end point
  EXPECT_EQ(at(img, 25, 15).alpha(), 0);      // the open path is not filled
}

TEST_F(RenderTest, WhatIsDrawnIsThePresentation) {
  window(40, 40);
  auto l = add(square({10, 10, 20, 20}, red));
  BasicAnimation fade("opacity", 0.0, 1.0);
  fade.duration = 1;
  l->addAnimation(fade, "fade");
  BasicAnimation slide("position", Point{20, 20}, Point{-20, 20});
  slide.duration = 1;
  // The slide has not begun at the moment of the render. Were it applied already, the square would
  // have moved off the sampled pixel.
  slide.beginTime = now() + 5;
  l->addAnimation(slide, "slide");
  // Moves the clock alone, without running the scheduler, so the render itself must work out the
  // animated values for the current time.
  clock.advance(0.5);
  const QImage img = renderer.renderImage();
  EXPECT_NEAR(at(img, 20, 20).alpha(), 128, 3);
  // The animation changes what is drawn, never the value stored in the layer.
  EXPECT_EQ(l->opacity(), 1);
}

class DirtyRegionTest : public RenderTest {};

TEST_F(DirtyRegionTest, OnlyWhatChangedIsRepainted) {
  window(400, 300);
  auto a = add(square({10, 10, 20, 20}, red));
  auto b = add(square({300, 200, 30, 30}, green));
  auto holder = std::make_shared<Layer>();
  holder->setPosition({100, 100});
  auto c = square({0, 0, 10, 10}, blue);
  holder->addSublayer(c);
  add(holder);
  QImage frame;
  // The empty image has no earlier frame to build on, so everything is painted. The same image is
  // passed on each time, and the next call finds nothing to do.
  EXPECT_EQ(renderer.renderFrame(frame).boundingRect(), QRect(0, 0, 400, 300));
  EXPECT_TRUE(renderer.renderFrame(frame).isEmpty());

  // An empty region is refused, so a change that went unnoticed fails here as surely as one that
  // repaints too much.
  auto within = [](const QRegion& r, const QRect& box) {
    return !r.isEmpty() && box.contains(r.boundingRect());
  };
  b->setBackgroundColor(blue);
  // 300 - 200 - 30 = 70 is the top edge. The margin of 3 used below leaves room for antialiased
  // edges.
  const QRect bWindow(300, 70, 30, 30);  // y down
  EXPECT_TRUE(within(renderer.renderFrame(frame), bWindow.adjusted(-3, -3, 3, 3)));

  a->setPosition({80, 20});  // from (20, 20): old and new places, nothing else
  const QRegion moved = renderer.renderFrame(frame);
  EXPECT_TRUE(moved.contains(QPoint(12, 285)));
  EXPECT_TRUE(moved.contains(QPoint(85, 285)));
  // This point lies between the old and the new place, so joining the two into one box would fail.
  EXPECT_FALSE(moved.contains(QPoint(50, 285)));
  EXPECT_FALSE(moved.intersects(bWindow));

  holder->setPosition({150, 100});  // a holder that draws nothing moves what it holds
  const QRegion held = renderer.renderFrame(frame);
  EXPECT_TRUE(held.contains(QPoint(105, 195)));
  EXPECT_TRUE(held.contains(QPoint(155, 195)));
  c->setHidden(true);
  // A hidden layer draws nothing, but the place it left must still be repainted.
  EXPECT_TRUE(renderer.renderFrame(frame).contains(QPoint(155, 195)));

  BasicAnimation spin("transform.rotation.z", 0.0, 6.0);
  spin.duration = 10;
  b->addAnimation(spin, "spin");
  // Paints the animation's first frame, so that the next region holds only what 0.1 seconds of
  // turning change.
  renderer.renderFrame(frame);
  clock.advance(0.1);
  // Half the diagonal of the 30-point square is about 21.2 against a half side of 15, so no angle
  // reaches more than 6.2 beyond its box.
  EXPECT_TRUE(within(renderer.renderFrame(frame), bWindow.adjusted(-10, -10, 10, 10)));
}

TEST_F(DirtyRegionTest, IncrementalFramesMatchWholeRenders) {
  window(160, 120, 2);
  auto mover = add(square({10, 10, 30, 20}, red));
  BasicAnimation slide("position", Point{25, 20}, Point{120, 90});
  slide.duration = 1;
  mover->addAnimation(slide, "slide");
  auto turner = std::make_shared<ShapeLayer>();
  Path star;
  star.moveTo({0, 20});
  star.lineTo({6, -10});
  star.lineTo({-16, 8});
  star.lineTo({16, 8});
  star.lineTo({-6, -10});
  star.closeSubpath();
  turner->setPath(star);
  turner->setFillColor(QColor(250, 200, 0));
  turner->setStrokeColor(QColor(120, 60, 0));
  // The stroke reaches outside the path, and the layer has no bounds of its own, so the dirty area
  // must come from what is really drawn.
  turner->setLineWidth(2);
  turner->setPosition({80, 60});
  BasicAnimation spin("transform.rotation.z", 0.0, 3.0);
  spin.duration = 1;
  turner->addAnimation(spin, "spin");
  add(turner);
  auto glowing = std::make_shared<Layer>();
  glowing->setShadowColor(blue);
  glowing->setShadowOpacity(0.8);
  glowing->setShadowRadius(4);
  glowing->setShadowOffset({2, -2});
  glowing->setOpacity(0.7);
  auto piece = square({100, 20, 20, 20}, green);
  // The shadow and opacity belong to the holder, so moving this piece must also repaint the shadow
  // around its old and new places.
  glowing->addSublayer(piece);
  add(glowing);

  // A second renderer on the same tree supplies the reference. It redraws everything, at the same
  // clock time as the incremental frame.
  Renderer whole(engine);
  whole.setSize(renderer.size());
  whole.setDevicePixelRatio(2);
  whole.setRootLayer(root);
  // Lives across the loop: each pass repaints only the dirty region on top of the last frame, so a
  // missed pixel stays stale and is counted.
  QImage frame;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    if (i == 3) piece->setPosition({60, 100});
    // A smaller radius shrinks the shadow, so the wider area it covered before has to be cleared.
    if (i == 5) glowing->setShadowRadius(1);
    // At 6 * 0.13 = 0.78 seconds the slide is still running, so the layer goes while being
    // animated.
    if (i == 6) mover->removeFromSuperlayer();
    renderer.renderFrame(frame);
    const QImage full = whole.renderImage();
    ASSERT_EQ(frame.size(), full.size());
    int differing = 0;
    for (int y = 0; y < full.height(); ++y) {
      for (int x = 0; x < full.width(); ++x) differing += frame.pixel(x, y) != full.pixel(x, y);
    }
    // Exact equality: a clipped repaint must blend and antialias just as a whole one does.
    EXPECT_EQ(differing, 0);
    clock.advance(0.13);
  }
}

TEST_F(DirtyRegionTest, AHostHearsOfChangesOncePerTurn) {
  window(100, 100);
  std::vector<QRegion> updates;
  renderer.setUpdateHandler([&](const QRegion& r) { updates.push_back(r); });
  scheduler.drain();
  ASSERT_EQ(updates.size(), 1u);  // the first frame: everything
  auto l = add(square({10, 10, 10, 10}, red));
  l->setBackgroundColor(green);
  l->setCornerRadius(2);
  // Three changes have been made, yet the handler is quiet until the scheduler runs; then they
  // arrive as one region.
  EXPECT_EQ(updates.size(), 1u);
  scheduler.drain();
  ASSERT_EQ(updates.size(), 2u);
  // The square covers x 10 to 20 and window y 80 to 90; the box adds 3 on each side.
  EXPECT_TRUE(QRect(7, 77, 16, 16).contains(updates[1].boundingRect()));

  QImage target(100, 100, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::transparent);
  renderer.paint(target, updates[1]);
  expectColor(pixelAt(target, 15, 85), 0, 255, 0, 255);
}

// How a window hosts a renderer: updates go to QWidget::update, paint events to paint().
class HostWidget : public QWidget {
 public:
  // Keeps only a reference, so the renderer has to outlive the widget.
  explicit HostWidget(Renderer& renderer) : renderer_(renderer) {
    // QWidget::update only asks for a paint event; the drawing happens later in paintEvent,
    // limited to the region Qt hands over.
    renderer_.setUpdateHandler([this](const QRegion& r) { update(r); });
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    // The size is in logical points and the pixel ratio is passed separately, so layer coordinates
    // do not change with the screen.
    renderer_.setSize({static_cast<double>(width()), static_cast<double>(height())});
    renderer_.setDevicePixelRatio(devicePixelRatioF());
  }
  void paintEvent(QPaintEvent* e) override { renderer_.paint(*this, e->region()); }

 private:
  Renderer& renderer_;
};

TEST_F(DirtyRegionTest, AWidgetHostsTheRenderer) {
  window(80, 60);
  add(square({0, 0, 20, 10}, red));
  HostWidget host(renderer);
  host.resize(80, 60);
  // Without a translucent background Qt would fill the widget first, and the uncovered pixel could
  // not have an alpha of 0.
  host.setAttribute(Qt::WA_TranslucentBackground);
  // Grabbing paints the widget without showing it, which brings the resize and paint handlers into
  // play.
  const QImage shot = host.grab().toImage();
  expectColor(pixelAt(shot, 10, 55), 255, 0, 0, 255);
  EXPECT_EQ(pixelAt(shot, 40, 20).alpha(), 0);
}

}  // namespace
}  // namespace kibblet::layers
