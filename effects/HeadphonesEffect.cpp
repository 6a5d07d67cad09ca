/*
 * Draws static headphones from back to front: band outline, band, ear cup, cushion. update() makes
 * the pose part of the rebuild key, so changing between sitting and standing redraws even in the
 * same rectangle.
 */
#include "effects/HeadphonesEffect.h"

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using effects::makeShape;
using effects::rgb;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

struct Palette {
  QColor outline = effects::outlineBrown();
  QColor body = rgb(0.28, 0.3, 0.36);
  QColor cushion = rgb(0.42, 0.75, 0.95);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

}  // namespace

HeadphonesEffect::HeadphonesEffect() : layer(effects::makeEffectLayer()) {}

void HeadphonesEffect::update(bool show, Pose pose, const Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  // The still flag is fixed to false because nothing here moves.
  if (shown_.show(*layer, rect, false, pose)) draw(pose, rect);
}

void HeadphonesEffect::draw(Pose pose, const Rect& rect) {
  const Palette& c = palette();
  const double w = rect.width(), h = rect.height(), x0 = rect.minX(), y0 = rect.minY();
  const double d = pose == Pose::sitting ? -0.045 : 0;
  const double lw = effects::floorWidth(0.02 * h, 0.75);

  const Point near{x0 + (0.54 + d) * w, y0 + 0.69 * h};
  const Point far{x0 + (0.7 + d) * w, y0 + 0.84 * h};
  const double crown = y0 + 0.95 * h;
  Path band;
  band.moveTo({near.x, near.y + 0.04 * h});
  // A quadratic curve doesn't reach its control point, so that is set above the crown. In units of
  // h the control is at 1.061 and the band's centre line peaks near 0.93; half the band's width
  // brings its top to about 0.95, the crown.
  band.addQuadCurve(far, {x0 + (0.6 + d) * w, crown + 0.6 * (crown - (near.y + far.y) / 2)});
  // The wider stroke comes first and shows as a rim of lw on both sides of the second.
  for (auto [colour, width] : {std::pair{c.outline, 2 * lw + 0.04 * h}, {c.body, 0.04 * h}}) {
    auto stroke = makeShape(band, std::nullopt, colour, width);
    stroke->setLineCap(layers::LineCap::round);
    layer->addSublayer(stroke);
  }
  // Drawn after the band to cover its near end, which starts 0.04 h above the cup's centre, inside
  // the cup's half height of 0.085 h.
  makeEarCup(near, 0.17 * h, lw);
}

void HeadphonesEffect::makeEarCup(Point centre, double s, double lineWidth) {
  const Palette& c = palette();
  const Rect cup{centre.x - 0.42 * s, centre.y - 0.5 * s, 0.84 * s, s};
  layer->addSublayer(
      makeShape(effects::roundedRectPath(cup, 0.35 * s), c.body, c.outline, lineWidth));
  layer->addSublayer(makeShape(effects::ellipsePath(cup.insetBy(0.2 * s, 0.22 * s)), c.cushion));
}

}  // namespace kibblet
