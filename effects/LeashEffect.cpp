/*
 * Draws a static leash from the collar to a hand loop, and redraws only when shown_ reports a
 * change. Shapes are added from back to front: the leash, the loop, then the clip that covers the
 * leash's upper end.
 */
#include "effects/LeashEffect.h"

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
  QColor red = rgb(0.88, 0.27, 0.27);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

}  // namespace

LeashEffect::LeashEffect() : layer(effects::makeEffectLayer()) {}

void LeashEffect::update(bool show, const Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  if (shown_.show(*layer, rect, false)) draw(rect);
}

void LeashEffect::draw(const Rect& rect) {
  const double w = rect.width(), h = rect.height();
  const double lw = effects::floorWidth(0.02 * h, 0.75);
  const Point collar{rect.minX() + 0.655 * w, rect.minY() + 0.57 * h};
  const Point hand{rect.minX() + 0.92 * w, rect.minY() + 0.06 * h};

  Path leash;
  leash.moveTo(collar);
  // The leash ends 0.1 of the height left of the hand, which is exactly the left end of the loop's
  // ellipse.
  leash.addCurve({hand.x - 0.1 * h, hand.y}, {collar.x + 0.12 * h, collar.y - 0.2 * h},
                 {hand.x - 0.3 * h, hand.y + 0.02 * h});
  strokeLine(leash, 0.04 * h, lw);
  strokeLine(effects::ellipsePath({hand.x - 0.1 * h, hand.y - 0.035 * h, 0.2 * h, 0.07 * h}),
             0.035 * h, lw);

  const double side = 0.07 * h;
  layer->addSublayer(makeShape(
      effects::roundedRectPath({collar.x - side / 2, collar.y - side / 2, side, side}, 0.021 * h),
      rgb(0.78, 0.8, 0.84), palette().outline, lw));
}

void LeashEffect::strokeLine(const Path& path, double width, double lineWidth) {
  const Palette& c = palette();
  // The wider outline stroke must go in first, so that the red one leaves a rim of lineWidth on
  // both sides. With width 4 and lineWidth 2 the strokes are 8 and 4 wide.
  for (auto [colour, w] : {std::pair{c.outline, width + 2 * lineWidth}, {c.red, width}}) {
    auto stroke = makeShape(path, std::nullopt, colour, w);
    stroke->setLineCap(layers::LineCap::round);
    layer->addSublayer(stroke);
  }
}

}  // namespace kibblet
