// Geometry rules of the layer tree: frames of transformed layers, bounds with an origin, anchor
// points, sublayer transforms, conversion between layers, and sublayer order.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"
#include "tests/layers/LayerWorld.h"

namespace kibblet::layers {
namespace {

using testing::LayerWorld;
// Builds small layer trees and paths and compares their geometry with values worked out by hand;
// nothing is drawn and time stands still. Layer tests set bounds, anchor, position and transform,
// then read back the frame, convert points between layers or walk the sublayer list. They run on a
// fixture that installs an engine before the test body makes its layers, while the path tests use
// plain TEST and do without one. Coordinates are y up, so positive rotations run
// counter-clockwise.
constexpr double pi = std::numbers::pi;

// Compares the minimum corner and the size. The tolerance takes up floating-point rounding: the
// cosine of pi / 2 comes out near 6e-17, not 0.
void expectRect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.minX(), x, 1e-9);
  EXPECT_NEAR(r.minY(), y, 1e-9);
  EXPECT_NEAR(r.width(), w, 1e-9);
  EXPECT_NEAR(r.height(), h, 1e-9);
}

void expectPoint(Point p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

// Adds nothing to LayerWorld. The layers are locals of a test body, so they go before the engine
// and its scope, which are fixture members.
class GeometryTest : public LayerWorld {};

// The anchor is a fraction of the bounds and is pinned to the position. The corners are taken
// relative to it, transformed, moved to the position and boxed. Plain case: x = 100 - 0.5 * 40 =
// 80, y = 50 - 0.5 * 20 = 40.
TEST_F(GeometryTest, FrameIsTheBoxAroundTheTransformedBounds) {
  struct Case {
    const char* what;
    Rect bounds;
    Point anchor;
    Point position;
    AffineTransform transform;
    Rect frame;
  };
  // Side of the square whose bounds start at (-s/2, -s/2). Its centre anchor is local (0, 0), yet
  // the frame is still position minus half the size: (30 - 10, 40 - 10).
  const double s = 20;
  // A quarter turn swaps the half extents 20 and 10, so the frame runs from (90, 30). About the
  // corner anchor, (40, 20) turns to (-20, 40), which puts the box at x -10 to 10 and y 10 to 50.
  // Scaling by (2, 0.5) gives 80 by 10 and leaves the anchor, the bottom middle, at (100, 50).
  const Case cases[] = {
      {"plain", {0, 0, 40, 20}, {0.5, 0.5}, {100, 50}, {}, {80, 40, 40, 20}},
      {"sprite anchored at its bottom middle",
       {0, 0, 40, 20},
       {0.5, 0},
       {100, 50},
       {},
       {80, 50, 40, 20}},
      {"rotated a quarter turn",
       {0, 0, 40, 20},
       {0.5, 0.5},
       {100, 50},
       AffineTransform::rotation(pi / 2),
       {90, 30, 20, 40}},
      {"rotated 45 degrees",
       {0, 0, 10, 10},
       {0.5, 0.5},
       {0, 0},
       AffineTransform::rotation(pi / 4),
       {-5 * std::sqrt(2.0), -5 * std::sqrt(2.0), 10 * std::sqrt(2.0), 10 * std::sqrt(2.0)}},
      {"rotated about the bottom-left corner",
       {0, 0, 40, 20},
       {0, 0},
       {10, 10},
       AffineTransform::rotation(pi / 2),
       {-10, 10, 20, 40}},
      {"bounds with origin do not move the frame",
       {-s / 2, -s / 2, s, s},
       {0.5, 0.5},
       {30, 40},
       {},
       {20, 30, 20, 20}},
      {"mirrored",
       {0, 0, 40, 20},
       {0.5, 0},
       {100, 50},
       AffineTransform::scale(-1, 1),
       {80, 50, 40, 20}},
      {"scaled about the anchor",
       {0, 0, 40, 20},
       {0.5, 0},
       {100, 50},
       AffineTransform::scale(2, 0.5),
       {60, 50, 80, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Layer l;
    l.setBounds(c.bounds);
    l.setAnchorPoint(c.anchor);
    l.setPosition(c.position);
    l.setTransform(c.transform);
    expectRect(l.frame(), c.frame.minX(), c.frame.minY(), c.frame.width(), c.frame.height());
  }
}

// A new frame changes only the size within the bounds and keeps their origin. The position follows
// from the anchor: x = 10 + 0.5 * 30 = 25, y = 20 + 0 * 40 = 20.
TEST_F(GeometryTest, SettingTheFrameSetsSizeAndPositionThroughTheAnchor) {
  Layer l;
  // The origin is not zero so that a setFrame which reset it would be noticed.
  l.setBounds({-5, -5, 1, 1});
  l.setAnchorPoint({0.5, 0});
  l.setFrame({10, 20, 30, 40});
  expectRect(l.bounds(), -5, -5, 30, 40);
  expectPoint(l.position(), 25, 20);
  expectRect(l.frame(), 10, 20, 30, 40);
}

TEST_F(GeometryTest, BoundsOriginIsWhereSublayerCoordinatesStart) {
  // The fan: bounds (-r, 0, 2r, r), anchor (0.5, 0); its local origin is the pivot.
  auto holder = std::make_shared<Layer>();
  holder->setBounds({0, 0, 100, 100});
  holder->setPosition({50, 50});
  const double r = 10;
  auto fan = std::make_shared<Layer>();
  fan->setBounds({-r, 0, 2 * r, r});
  fan->setAnchorPoint({0.5, 0});
  fan->setPosition({76, 27});
  // A negative angle turns clockwise with y up, so the point above the pivot leans right, to about
  // (81.23, 35.53).
  fan->setTransform(AffineTransform::rotation(-0.55));
  holder->addSublayer(fan);
  // convertPoint takes a point of the layer passed as argument and gives it in the coordinates of
  // the layer it is called on.
  expectPoint(holder->convertPoint({0, 0}, *fan), 76, 27);
  // A point r above the pivot turns with the fan about the pivot.
  const Point tip = holder->convertPoint({0, r}, *fan);
  EXPECT_NEAR(tip.x, 76 + r * std::sin(0.55), 1e-9);
  EXPECT_NEAR(tip.y, 27 + r * std::cos(0.55), 1e-9);
}

TEST_F(GeometryTest, ConversionCrossesTransformsAndSublayerTransformsBothWays) {
  auto root = std::make_shared<Layer>();
  root->setBounds({0, 0, 200, 200});
  root->setPosition({100, 100});
  auto a = std::make_shared<Layer>();
  a->setBounds({0, 0, 40, 40});
  a->setPosition({50, 50});
  a->setTransform(AffineTransform::rotation(pi / 2));
  // A sublayer transform acts on what the layer holds, about its anchor, before the layer's own
  // transform. Swapping the two would lift a1 by 5 after the turn and give another point.
  a->setSublayerTransform(AffineTransform::translation(0, 5));
  auto a1 = std::make_shared<Layer>();
  a1->setBounds({0, 0, 10, 10});
  a1->setPosition({20, 20});
  a->addSublayer(a1);
  auto b = std::make_shared<Layer>();
  b->setBounds({-10, -10, 20, 20});
  b->setPosition({150, 60});
  b->setTransform(AffineTransform::scale(-2, 2));
  root->addSublayer(a);
  root->addSublayer(b);

  // a1's centre is a's centre, lifted 5 by a's sublayer transform, then turned a quarter.
  expectPoint(a->convertPoint({5, 5}, *a1), 20, 25);
  // In a the point lies (0, 5) from the centre. A quarter turn makes that (-5, 0), and a's
  // position (50, 50) gives (45, 50).
  expectPoint(root->convertPoint({5, 5}, *a1), 45, 50);
  // b's local origin sits at its position; its x runs left, doubled.
  expectPoint(root->convertPoint({1, 0}, *b), 148, 60);
  // The route goes up from a1 to the common root and down into b: (3, 4) is (18, 24) in a and (46,
  // 48) in root. Undoing b's position and its scale of (-2, 2) gives (52, -6).
  const Point p = b->convertPoint({3, 4}, *a1);
  const Point back = a1->convertPoint(p, *b);
  expectPoint(back, 3, 4);
  // convertPointTo runs the other way: from the layer it is called on into its argument.
  expectPoint(a1->convertPointTo({3, 4}, *b), p.x, p.y);
  // In a the rect spans x 15 to 25 and y 20 to 30. Turned about (20, 20) and moved, it spans x 40
  // to 50 and y 45 to 55.
  expectRect(root->convertRect({0, 0, 10, 10}, *a1), 40, 45, 10, 10);
}

TEST_F(GeometryTest, SublayersKeepTheirOrderThroughAddInsertAndRemove) {
  auto root = std::make_shared<Layer>();
  auto a = std::make_shared<Layer>(), b = std::make_shared<Layer>(), c = std::make_shared<Layer>();
  root->addSublayer(a);
  root->addSublayer(b);
  // The new sublayer goes directly below the sibling given, so the order from the bottom is a, c,
  // b.
  root->insertSublayer(c, b.get());
  ASSERT_EQ(root->sublayers().size(), 3u);
  EXPECT_EQ(root->sublayers()[1], c);
  root->insertSublayer(b, nullptr);  // an existing sublayer moves to the bottom
  EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<Layer>>{b, a, c}));
  EXPECT_EQ(c->superlayer(), root.get());

  auto other = std::make_shared<Layer>();
  other->addSublayer(a);  // taken from its old superlayer
  EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<Layer>>{b, c}));
  EXPECT_EQ(a->superlayer(), other.get());

  // The sibling has to be a sublayer of the receiver, and a now belongs to other. The next call
  // breaks the same rule with a fresh layer.
  EXPECT_THROW(root->insertSublayer(a, a.get()), std::invalid_argument);
  EXPECT_THROW(root->insertSublayer(std::make_shared<Layer>(), a.get()), std::invalid_argument);
  // A refused insert leaves the tree as it was; a must not be detached before the arguments are
  // checked.
  EXPECT_EQ(a->superlayer(), other.get());
  // c lies under root, so taking root as a sublayer would close a cycle.
  EXPECT_THROW(c->addSublayer(root), std::invalid_argument);

  c->removeFromSuperlayer();
  EXPECT_EQ(c->superlayer(), nullptr);
  EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<Layer>>{b}));
  // Removal also clears the link back to the superlayer. b itself lives on through the test's own
  // pointer.
  root->removeAllSublayers();
  EXPECT_TRUE(root->sublayers().empty());
  EXPECT_EQ(b->superlayer(), nullptr);
}

// The link up to the superlayer does not keep it alive. When the block ends the parent is
// destroyed, and the child, still held here, must read null and not a dangling pointer.
TEST_F(GeometryTest, AReleasedSuperlayerLeavesItsSublayersWithoutOne) {
  auto child = std::make_shared<Layer>();
  {
    auto parent = std::make_shared<Layer>();
    parent->addSublayer(child);
  }
  EXPECT_EQ(child->superlayer(), nullptr);
}

TEST(PathTest, EllipsesStartAtTheRightAndRunCounterClockwise) {
  Path p;
  p.addEllipse({0, 0, 20, 10});
  const auto& e = p.elements();
  // Fatal on purpose, as the lines below index up to e[5]: a move, four quarter curves and a
  // close.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].type, Path::ElementType::moveTo);
  // The ellipse has its centre at (10, 5) and radii 10 and 5. For the curves, points[2] is the end
  // point, after two control points.
  expectPoint(e[0].points[0], 20, 5);
  expectPoint(e[1].points[2], 10, 10);  // then the top
  expectPoint(e[2].points[2], 0, 5);
  expectPoint(e[3].points[2], 10, 0);
  EXPECT_EQ(e[5].type, Path::ElementType::closeSubpath);
}

// The same two angles can be joined over the top or the bottom. The box of the drawn curve tells
// which way was taken.
TEST(PathTest, ArcsRunTheStatedWay) {
  struct Case {
    const char* what;
    double start, end;
    bool clockwise;
    Rect box;
  };
  // Unit circle about the origin, joined from the origin (the fan's wedge starts at its pivot).
  const Case cases[] = {
      {"fan wedge: counter-clockwise 40 to 140 degrees passes the top",
       40 * pi / 180,
       140 * pi / 180,
       false,
       {std::cos(140 * pi / 180), 0, 2 * std::cos(40 * pi / 180), 1}},
      {"drop: clockwise 0 to pi passes the bottom", 0, pi, true, {-1, -1, 2, 1}},
      {"counter-clockwise 0 to pi passes the top", 0, pi, false, {-1, 0, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Path p;
    p.moveTo({0, 0});
    p.addArc({0, 0}, 1, c.start, c.end, c.clockwise);
    // Sample the curve itself rather than its control points.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // A curve element stores no start point, so the end of the element before it is carried along.
    Point cur{0, 0};
    for (const auto& e : p.elements()) {
      if (e.type == Path::ElementType::curveTo) {
        // Evaluates the cubic at 21 places. At u = 0.5 the four points weigh 1/8, 3/8, 3/8 and
        // 1/8.
        for (int k = 0; k <= 20; ++k) {
          const double u = k / 20.0, v = 1 - u;
          const Point q{v * v * v * cur.x + 3 * v * v * u * e.points[0].x +
                            3 * v * u * u * e.points[1].x + u * u * u * e.points[2].x,
                        v * v * v * cur.y + 3 * v * v * u * e.points[0].y +
                            3 * v * u * u * e.points[1].y + u * u * u * e.points[2].y};
          x0 = std::min(x0, q.x);
          x1 = std::max(x1, q.x);
          y0 = std::min(y0, q.y);
          y1 = std::max(y1, q.y);
        }
        cur = e.points[2];
      } else {
        cur = e.points[0];
      }
    }
    // The extremes began at 0, so the expected box is widened to take in the origin as well. The
    // tolerance covers the curve's approximation of a circle and tops that fall between two
    // samples.
    EXPECT_NEAR(x0, std::min(0.0, c.box.minX()), 2e-3);
    EXPECT_NEAR(x1, std::max(0.0, c.box.maxX()), 2e-3);
    EXPECT_NEAR(y0, std::min(0.0, c.box.minY()), 2e-3);
    EXPECT_NEAR(y1, std::max(0.0, c.box.maxY()), 2e-3);
  }
}

TEST(PathTest, TransformedSubpathsCarryTheirTransform) {
  Path wing;
  wing.addEllipse({-2, -1, 4, 2});
  Path p;
  p.moveTo({0, 0});
  p.lineTo({1, 0});
  // The right-hand factor applies first: (2, 0) turns to (0, 2) and then moves to (10, 2). In the
  // other order it would end at (0, 12).
  p.addPath(wing, AffineTransform::translation(10, 0) * AffineTransform::rotation(pi / 2));
  // The turned ellipse starts at its rightmost point turned to the top, then moved.
  expectPoint(p.elements()[2].points[0], 10, 2);
  // The turned wing spans x 9 to 11 and y -2 to 2; together with the line from (0, 0) that makes
  // 11 by 4.
  expectRect(p.boundingBox(), 0, -2, 11, 4);
}

}  // namespace
}  // namespace kibblet::layers
