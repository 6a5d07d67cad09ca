/*
 * Places a bone along its fall from the progress it is given, with no clock of its own. The
 * drawing sits in a holder and is rebuilt only when its length, taken from the rectangle's height,
 * changes; other frames just set the holder's position and rotation.
 */
#include "effects/TreatEffect.h"

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/RebuildKey.h"
#include "effects/Shapes.h"
#include "platform/layers/Path.h"
#include "platform/layers/Transaction.h"

namespace kibblet {

using effects::floorWidth;
using effects::makeEffectLayer;
using effects::makeShape;
using effects::rgb;
using layers::Point;

namespace {

struct Colors {
  QColor fill = rgb(0.83, 0.58, 0.32);
  QColor outline = rgb(0.42, 0.25, 0.1);
};

const Colors& colors() {
  static const Colors c;
  return c;
}

}  // namespace

TreatEffect::TreatEffect() : layer(makeEffectLayer()), bone_(std::make_shared<layers::Layer>()) {
  layer->addSublayer(bone_);
}

void TreatEffect::update(std::optional<double> progress, Point mouth, const layers::Rect& rect) {
  // Declared before the first layer change, because it covers the changes made while it is in
  // scope, including the hiding on the early return.
  layers::Transaction immediate;  // every change of this frame shows at once
  immediate.setDisableActions(true);
  if (!progress) {
    layer->setHidden(true);
    return;
  }
  layer->setHidden(false);
  layer->setFrame(rect);
  const double w = rect.width(), h = rect.height(), t = *progress;
  // The stored length starts at 0, so the first rectangle with a height triggers the first
  // drawing.
  const double length = 0.16 * h;
  if (!(length == drawnLength_)) {  // also when either is not a number
    drawnLength_ = length;
    drawBone(length);
  }
  const Point m{rect.minX() + mouth.x * w, rect.minY() + mouth.y * h};
  const Point s{m.x + 0.16 * w, m.y + 0.95 * h};
  // Moves evenly in x but with the square of t in y, so the bone falls faster and faster. For w =
  // h = 100 it starts 16 beside and 95 above the mouth; at t = 0.5 it is 8 beside and 71.25 above.
  bone_->setPosition({s.x + (m.x - s.x) * t, s.y + (m.y - s.y) * t * t});
  bone_->setTransform(layers::AffineTransform::rotation(4 * t + 0.6));
}

void TreatEffect::drawBone(double length) {
  const double s = 0.2 * length;
  bone_->removeAllSublayers();
  // Bounds centred on the origin make the bone spin about its middle. The knobs reach 0.46 of the
  // length sideways and 0.19 up and down, so the fill stays inside.
  bone_->setBounds({-0.5 * length, -0.25 * length, length, 0.5 * length});
  layers::Path bone;
  bone.addRoundedRect({-0.36 * length, -0.5 * s, 0.72 * length, s}, s / 3, s / 3);
  for (Point c : {Point{-0.36 * length, -0.45 * s}, Point{-0.36 * length, 0.45 * s},
                  Point{0.36 * length, -0.45 * s}, Point{0.36 * length, 0.45 * s}}) {
    bone.addEllipse({c.x - s / 2, c.y - s / 2, s, s});
  }
  auto shape = makeShape(bone, colors().fill, colors().outline, floorWidth(0.07 * length, 0.5));
  shape->setLineJoin(layers::LineJoin::round);
  bone_->addSublayer(shape);
}

}  // namespace kibblet
