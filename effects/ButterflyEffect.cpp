/*
 * Runs the butterfly through three phases: shown while a point is given, flying off for a second
 * once it is missing, then hidden. The shown flag and the fly-off time record the phase, so update
 * has to keep being called without a point for the final hiding to happen. Wings sit in a layer of
 * their own so that they can flap while the body holds still.
 */
#include "effects/ButterflyEffect.h"

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/RebuildKey.h"
#include "effects/Shapes.h"
#include "platform/layers/Animation.h"
#include "platform/layers/Engine.h"
#include "platform/layers/Path.h"
#include "platform/layers/Transaction.h"

namespace kibblet {

using effects::ellipsePath;
using effects::floorWidth;
using effects::looping;
using effects::makeEffectLayer;
using effects::makeRoundShape;
using effects::makeShape;
using effects::outlineBrown;
using effects::rgb;
using effects::roundedRectPath;
using layers::AffineTransform;
using layers::Layer;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

struct Colors {
  QColor outline = outlineBrown();
  QColor upperWing = rgb(0.98, 0.6, 0.16);
  QColor lowerWing = rgb(0.99, 0.83, 0.3);
  QColor spot = rgb(0.3, 0.18, 0.08, 0.85);
  QColor body = rgb(0.22, 0.14, 0.08);
};

const Colors& colors() {
  static const Colors c;
  return c;
}

// An ellipse of the given size centred on the origin, turned about its centre and then moved.
Path wingPath(double width, double height, Point offset, double angle) {
  return ellipsePath({-width / 2, -height / 2, width, height})
      .transformed(AffineTransform::translation(offset.x, offset.y) *
                   AffineTransform::rotation(angle));
}

}  // namespace

ButterflyEffect::ButterflyEffect() : layer(makeEffectLayer()), wings_(std::make_shared<Layer>()) {}

void ButterflyEffect::update(std::optional<Point> point, double height, bool still,
                             double edgeAngle, Point away) {
  layers::Transaction immediate;  // every change of this frame shows at once
  immediate.setDisableActions(true);
  if (point) {
    const double s = 0.2 * height;
    // A change of size or of the still flag redraws even in mid-show; the position and turn are
    // set again below.
    if (s != drawnSize_ || drawnStill_ != still) draw(still, s);
    // Entered on the first frame with a point, also when the butterfly returns during a fly-off.
    // Clearing the time and the animations cancels that flight, and the opacity it left at 0 goes
    // back to 1.
    if (!isShown_) {
      isShown_ = true;
      flewOffAt_.reset();
      layer->removeAllAnimations();
      layer->setHidden(false);
      layer->setOpacity(1);
      layers::BasicAnimation fadeIn("opacity", 0.0, 1.0);
      fadeIn.duration = 0.3;
      layer->addAnimation(fadeIn, "fadeIn");
    }
    layer->setPosition(*point);
    layer->setTransform(AffineTransform::rotation(edgeAngle));
    return;
  }
  if (isShown_) {
    flyOff(still, height, away);
    return;
  }
  // The wait matches the fly-off animation's duration; hiding earlier would cut it short.
  if (flewOffAt_ && layers::mediaTime() - *flewOffAt_ >= 1) {
    flewOffAt_.reset();
    layer->setHidden(true);
    layer->removeAllAnimations();
    wings_->removeAllAnimations();
    // Forces a redraw at the next showing, which also restores the flap animation removed here.
    drawnSize_ = 0;
  }
}

void ButterflyEffect::draw(bool still, double s) {
  const double lw = floorWidth(0.06 * s, 0.5);
  drawnSize_ = s;
  drawnStill_ = still;
  layer->removeAllSublayers();
  wings_->removeAllSublayers();
  wings_->removeAllAnimations();
  // Bounds centred on the origin put the butterfly's middle at the layer's position, so it also
  // turns about its middle.
  layer->setBounds({-s / 2, -s / 2, s, s});
  wings_->setBounds({});
  wings_->setPosition({0, 0});

  // t mirrors each wing's offset and angle: for s = 100 the upper wings are centred at {-24, 12}
  // and {24, 12}.
  for (double t : {-1.0, 1.0}) {
    wings_->addSublayer(
        makeRoundShape(wingPath(0.5 * s, 0.4 * s, {0.24 * s * t, 0.12 * s}, 0.45 * t),
                       colors().upperWing, colors().outline, lw));
    wings_->addSublayer(
        makeRoundShape(wingPath(0.34 * s, 0.3 * s, {0.17 * s * t, -0.16 * s}, -0.5 * t),
                       colors().lowerWing, colors().outline, lw));
    const double d = 0.09 * s;
    wings_->addSublayer(
        makeShape(ellipsePath({0.3 * s * t - d / 2, 0.18 * s - d / 2, d, d}), colors().spot));
  }
  // Added before the body and antennae, which therefore lie on top of the wings.
  layer->addSublayer(wings_);

  layer->addSublayer(
      makeRoundShape(roundedRectPath({-0.05 * s, -0.28 * s, 0.1 * s, 0.56 * s}, 0.05 * s),
                     colors().body, colors().outline, lw / 2));
  Path antennae;
  antennae.moveTo({0, 0.24 * s});
  antennae.addQuadCurve({-0.16 * s, 0.46 * s}, {-0.02 * s, 0.42 * s});
  antennae.moveTo({0, 0.24 * s});
  antennae.addQuadCurve({0.16 * s, 0.46 * s}, {0.02 * s, 0.42 * s});
  layer->addSublayer(makeRoundShape(antennae, std::nullopt, colors().body, lw));

  if (!still) {
    // Squeezes the wings to a quarter of their width in 0.08 s and back in another 0.08 s.
    auto flap = looping(layers::BasicAnimation("transform.scale.x", 1.0, 0.25), 0.08);
    flap.autoreverses = true;
    flap.timingFunction = layers::TimingFunction::easeInEaseOut();
    wings_->addAnimation(flap, "flap");
  }
}

void ButterflyEffect::flyOff(bool still, double h, Point d) {
  layers::Transaction immediate;  // the model values change at once
  immediate.setDisableActions(true);
  isShown_ = false;
  flewOffAt_ = layers::mediaTime();
  const Point p0 = layer->position();
  // The target is the distance along d plus a sideways part with d's coordinates swapped. For h =
  // 100 and d = {0, 1} the butterfly ends 60 to the right and 160 up; when still it fades on the
  // spot.
  const double away = still ? 0 : 1.6 * h, side = still ? 0 : 0.6 * h;
  // A fade-in that is still running would compete with the fade-out for the opacity.
  layer->removeAnimation("fadeIn");
  const Point p1{p0.x + d.x * away + d.y * side, p0.y + d.y * away + d.x * side};
  // The layer takes its final place and opacity now, so it doesn't jump back when the animation
  // ends.
  layer->setPosition(p1);
  layer->setOpacity(0);
  layers::AnimationGroup group;
  group.duration = 1;
  if (!still) {
    layers::BasicAnimation move("position", p0, p1);
    move.timingFunction = layers::TimingFunction::easeIn();
    group.add(move);
  }
  group.add(layers::BasicAnimation("opacity", 1.0, 0.0));
  layer->addAnimation(group, "flyOff");
}

}  // namespace kibblet
