/*
 * Shows a pet cooling down, with a panting tongue, a waving fan held by an arm and paw, and drops
 * of sweat. update() rebuilds the drawing when shown_ asks for it and calls the three add methods
 * in back-to-front order with one shared line width. Each part is complete without its animation,
 * so the still version skips the motion and the second drop.
 */
#include "effects/HeatEffect.h"

#include <cmath>
#include <numbers>

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using effects::makeRoundShape;
using effects::makeShape;
using effects::rgb;
using layers::BasicAnimation;
using layers::Path;
using layers::Point;
using layers::Rect;
using layers::TimingFunction;

namespace {

constexpr double kDegree = std::numbers::pi / 180;

const QColor& outline() {
  static const QColor c = effects::outlineBrown();
  return c;
}

// Maps fractions of the rectangle to a point, with (0, 0) at its lower left, as y grows upward.
Point at(const Rect& r, double fx, double fy) {
  return {r.minX() + fx * r.width(), r.minY() + fy * r.height()};
}

}  // namespace

HeatEffect::HeatEffect() : layer(effects::makeEffectLayer()) {}

void HeatEffect::update(bool show, bool still, const Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  if (!shown_.show(*layer, rect, still)) return;
  const double lw = effects::floorWidth(0.02 * rect.height(), 0.75);
  addTongue(still, rect, lw);
  addFan(still, rect, lw);
  addSweat(still, rect, lw);
}

void HeatEffect::addTongue(bool still, const Rect& rect, double lw) {
  const double t = 0.085 * rect.height();
  const Rect bounds{0, 0, 0.8 * t, t};
  auto tongue =
      makeShape(effects::roundedRectPath(bounds, 0.4 * t), rgb(0.93, 0.42, 0.5), outline(), lw);
  tongue->setBounds(bounds);
  // With the anchor at the top centre, the pant stretches the tongue downward and leaves its root
  // in place. At a height of 100 the tongue is 8.5 long and varies from about 5.5 to 9.4.
  tongue->setAnchorPoint({0.5, 1});  // hangs from the mouth
  tongue->setPosition(at(rect, 0.64, 0.585));
  if (!still) {
    BasicAnimation pant("transform.scale.y", 0.65, 1.1);
    pant.autoreverses = true;
    tongue->addAnimation(effects::looping(pant, 0.15), "pant");
  }
  layer->addSublayer(tongue);
}

void HeatEffect::addFan(bool still, const Rect& rect, double lw) {
  const double h = rect.height(), r = 0.26 * h;
  const Point pivot = at(rect, 0.76, 0.27);

  Path wedge;
  wedge.moveTo({0, 0});
  wedge.addArc({0, 0}, r, 40 * kDegree, 140 * kDegree, false);
  wedge.closeSubpath();
  auto fan = makeRoundShape(wedge, rgb(0.62, 0.84, 0.98), outline(), lw);
  // The bounds run from -r to r, so the anchor at half their width falls on x = 0, the wedge's
  // tip. Position and rotation then both act on the tip; other bounds would make the fan swing
  // about a different point.
  fan->setBounds({-r, 0, 2 * r, r});
  fan->setAnchorPoint({0.5, 0});  // the pivot, the bounds' origin
  fan->setPosition(pivot);
  Path ribs;
  // Four ribs split the wedge from 40 to 140 degrees into five parts of 20. They stop at 0.97 r to
  // leave room for their round caps.
  for (double a : {60.0, 80.0, 100.0, 120.0}) {
    ribs.moveTo({0, 0});
    ribs.lineTo({0.97 * r * std::cos(a * kDegree), 0.97 * r * std::sin(a * kDegree)});
  }
  auto ribLayer = makeShape(ribs, std::nullopt, rgb(0.3, 0.56, 0.82), 0.7 * lw);
  ribLayer->setLineCap(layers::LineCap::round);
  fan->addSublayer(ribLayer);
  // The resting angle is the middle of the wave from -0.85 to -0.25, so a still fan looks caught
  // in mid-swing.
  fan->setTransform(layers::AffineTransform::rotation(-0.55));
  if (!still) {
    BasicAnimation wave("transform.rotation.z", -0.85, -0.25);
    wave.autoreverses = true;
    wave.timingFunction = TimingFunction::easeInEaseOut();
    fan->addAnimation(effects::looping(wave, 0.175), "wave");
  }
  layer->addSublayer(fan);

  // The arm from the shoulder to the pivot, below the fan; its outline shows only along the
  // outer part, so the arm seems to come out of the body.
  const Point shoulder = at(rect, 0.6, 0.36);
  const double a = 0.09 * h;
  Path whole;
  whole.moveTo(shoulder);
  whole.lineTo(pivot);
  Path outer;
  outer.moveTo(shoulder + (pivot - shoulder) * 0.45);
  outer.lineTo(pivot);
  auto arm = makeShape(whole, std::nullopt, rgb(1, 0.94, 0.84), a);
  arm->setLineCap(layers::LineCap::round);
  // Wider than the arm by lw on each side: at a height of 100 the arm is 9 wide and its outline
  // 13.
  auto armOutline = makeShape(outer, std::nullopt, outline(), 2 * lw + a);
  armOutline->setLineCap(layers::LineCap::round);
  // The fan must already be in the layer, as it is the reference for the arm, and the arm in turn
  // for its outline. From back to front this gives outline, arm, fan.
  layer->insertSublayer(arm, fan.get());
  layer->insertSublayer(armOutline, arm.get());

  const double p = 0.1 * h;
  auto paw = makeShape(effects::ellipsePath({-0.5 * p, -0.4 * p, p, 0.8 * p}), rgb(1, 0.95, 0.86),
                       outline(), lw);
  paw->setPosition(pivot);
  // Added last, so the paw covers both the fan's tip and the end of the arm.
  layer->addSublayer(paw);
}

void HeatEffect::addSweat(bool still, const Rect& rect, double lw) {
  const double h = rect.height(), d = 0.09 * h;
  const Point spots[] = {at(rect, 0.5, 0.8), at(rect, 0.78, 0.86)};
  // Must not exceed the number of spots.
  const int count = still ? 1 : 2;
  for (int i = 0; i < count; ++i) {
    const Rect bounds{0, 0, 0.7 * d, d};
    auto drop = makeShape(dropPath(bounds), rgb(0.55, 0.8, 1), rgb(0.2, 0.45, 0.75), 0.8 * lw);
    drop->setBounds(bounds);
    drop->setPosition(spots[i]);
    if (!still) {
      layers::AnimationGroup drip;
      // Falls by 0.14 h from the drop's own spot: at a height of 100 the first runs from 80 to 66.
      BasicAnimation run("position.y", spots[i].y, spots[i].y - 0.14 * h);
      run.timingFunction = TimingFunction::easeIn();
      drip.add(run);
      drip.add(effects::keyframes("opacity", {0.0, 1.0, 1.0, 0.0}, {0, 0.15, 0.6, 1}));
      drop->addAnimation(effects::looping(drip, 1.2, i * 0.6), "drip");
    }
    layer->addSublayer(drop);
  }
}

// Builds a pointed top on a round bottom, starting at the point and going down the right side. The
// control height is 0.6 of maxY, so the box is expected to start at y = 0, as in addSweat().
Path HeatEffect::dropPath(const Rect& box) {
  const double q = 0.5 * box.width();
  const Point centre{box.midX(), box.minY() + q};
  Path p;
  p.moveTo({box.midX(), box.maxY()});
  p.addQuadCurve({box.maxX(), centre.y}, {box.maxX(), 0.6 * box.maxY()});
  // With y upward, clockwise from 0 to pi passes under the centre and forms the round bottom. A
  // box of 6.3 by 9 gives a radius of 3.15.
  p.addArc(centre, q, 0, std::numbers::pi, true);
  p.addQuadCurve({box.midX(), box.maxY()}, {box.minX(), 0.6 * box.maxY()});
  p.closeSubpath();
  return p;
}

}  // namespace kibblet
