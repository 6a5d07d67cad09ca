/*
 * Keeps one layer in step with a per-frame call: update hides it, or asks the rebuild key whether
 * the present drawing still fits and draws only when it does not. The parts are stacked from back
 * to front, sponge to flame, with y growing upward from the ground at 0.
 */
#include "effects/CakeEffect.h"

#include <array>

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"
#include "platform/layers/Animation.h"

namespace kibblet::effects {

using layers::AffineTransform;
using layers::KeyframeAnimation;
using layers::Path;
using layers::Point;

namespace {

struct CakeColours {
  QColor brown = rgb(0.35, 0.18, 0.1);
  QColor sponge = rgb(0.98, 0.86, 0.62);
  QColor icing = rgb(0.98, 0.6, 0.75);
  QColor candle = rgb(0.45, 0.7, 1);
  QColor flame = rgb(1, 0.72, 0.2);
  std::array<QColor, 3> sprinkles = {rgb(1, 1, 1), rgb(0.5, 0.85, 0.5), rgb(1, 0.85, 0.3)};
};

const CakeColours& colours() {
  static const CakeColours c;
  return c;
}

}  // namespace

CakeEffect::CakeEffect() : layer(makeEffectLayer()) {}

void CakeEffect::update(bool show, bool still, const layers::Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  // Frames with an unchanged rectangle and still flag stop here; drawing on each of them would add
  // the sublayers again and start the flicker over.
  if (!shown_.show(*layer, rect, still)) return;

  const CakeColours& c = colours();
  const double w = rect.width(), h = rect.height();
  const double lw = floorWidth(0.016 * h, 0.6);
  // For a sprite 100 by 100, cw is 26 and ch 14.3, so the cake spans x 73 to 99 with its candle at
  // 86.
  const double cw = 0.26 * h;
  const double ch = 0.55 * cw;
  const double left = 0.86 * w - cw / 2;
  const double top = ch;
  const double cx = left + cw / 2;

  layer->addSublayer(
      makeRoundShape(roundedRectPath({left, 0, cw, ch}, 0.08 * cw), c.sponge, c.brown, lw));

  // Icing over the top, ending in two drips and two straight stretches along its lower edge.
  const double y1 = top - 0.35 * ch;
  // Only control points go this low: a quadratic curve reaches halfway to its control point, so
  // the drips end at top - 0.45 ch.
  const double drip = top - 0.55 * ch;
  Path icing;
  icing.moveTo({left, top});
  icing.lineTo({left + cw, top});
  icing.lineTo({left + cw, y1});
  icing.addQuadCurve({left + 0.75 * cw, y1}, {left + 0.875 * cw, drip});
  icing.addQuadCurve({left + 0.5 * cw, y1}, {left + 0.625 * cw, y1});
  icing.addQuadCurve({left + 0.25 * cw, y1}, {left + 0.375 * cw, drip});
  icing.addQuadCurve({left, y1}, {left + 0.125 * cw, y1});
  icing.closeSubpath();
  layer->addSublayer(makeRoundShape(icing, c.icing, c.brown, lw));

  const double dot = 0.07 * cw;
  for (int i = 0; i < 3; ++i) {
    layer->addSublayer(makeShape(
        ellipsePath({left + (0.2 + 0.28 * i) * cw, top - 0.2 * ch, dot, dot}), c.sprinkles[i]));
  }

  layer->addSublayer(
      makeRoundShape(rectPath({cx - 0.06 * cw, top, 0.12 * cw, 0.4 * cw}), c.candle, c.brown, lw));

  const double fh = 0.28 * cw;
  Path flamePath;
  flamePath.moveTo({0, 0});
  flamePath.addQuadCurve({0, fh}, {0.5 * fh, 0.3 * fh});
  flamePath.addQuadCurve({0, 0}, {-0.5 * fh, 0.3 * fh});
  flamePath.closeSubpath();
  auto flame = makeRoundShape(flamePath, c.flame, c.brown, 0.7 * lw);
  // The flame's path starts at its own origin, so this position is its foot, lifted by lw off the
  // candle's tip.
  flame->setPosition({cx, top + 0.4 * cw + lw});
  if (!still) {
    KeyframeAnimation flicker("transform");
    // Starts and ends at identity, so a repeat joins the one before without a jump.
    flicker.values = {AffineTransform::identity(), AffineTransform::scale(0.9, 1.12),
                      AffineTransform::rotation(0.1), AffineTransform::scale(1.05, 0.9),
                      AffineTransform::identity()};
    flicker.duration = 0.6;
    flicker.repeatCount = layers::repeatForever;
    flame->addAnimation(flicker, "flicker");
  }
  layer->addSublayer(flame);
}

}  // namespace kibblet::effects
