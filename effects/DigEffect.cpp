/*
 * Draws a mound and five clods in the sprite layer, and does so again only when the rebuild key
 * reports a change. The clods either loop along arcs from the mound to the ground or, when still,
 * lie scattered where they are.
 */
#include "effects/DigEffect.h"

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using effects::rgb;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

struct Palette {
  QColor outline = effects::outlineBrown();
  QColor dirt = rgb(0.62, 0.45, 0.28);
  QColor clod = rgb(0.45, 0.3, 0.16);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

// Both values are fractions of the sprite's height: dx is the signed distance to the landing
// point, dh roughly the height of the arc above the start.
struct Clod {
  double dx, dh;
};
constexpr Clod kClods[] = {{-0.9, 0.1}, {-0.65, 0.07}, {-1.1, 0.12}, {0.35, 0.4}, {0.5, 0.3}};

}  // namespace

DigEffect::DigEffect() : layer(effects::makeEffectLayer()) {}

void DigEffect::update(bool show, bool still, const Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  if (shown_.show(*layer, rect, still)) draw(still, rect);
}

void DigEffect::draw(bool still, const Rect& rect) {
  const Palette& colours = palette();
  const double W = rect.width(), H = rect.height(), minX = rect.minX(), minY = rect.minY();
  const double lw = effects::floorWidth(0.012 * H, 0.5);

  const double c = minX + 0.7 * W, m = 0.36 * H, b = 0.055 * H;
  Path mound;
  mound.moveTo({c - m / 2, minY});
  // A cubic curve with both control points at 1.3 b peaks at 0.975 b, so the mound is about b
  // high.
  mound.addCurve({c + m / 2, minY}, {c - 0.3 * m, minY + 1.3 * b}, {c + 0.3 * m, minY + 1.3 * b});
  mound.closeSubpath();
  layer->addSublayer(effects::makeShape(mound, colours.dirt, colours.outline, lw));

  for (int i = 0; i < 5; ++i) {
    const Clod& k = kClods[i];
    const double s = (i % 2 == 0 ? 0.034 : 0.025) * H;
    // Clods thrown right leave from the top of the mound, those thrown left from further left and
    // lower.
    const Point start =
        k.dx > 0 ? Point{c, minY + 0.055 * H} : Point{minX + 0.56 * W, minY + 0.04 * H};
    const Point end{start.x + k.dx * H, minY + s / 2};
    auto clod = effects::makeShape(effects::ellipsePath({-s / 2, -s / 2, s, s}), colours.clod);
    if (still) {
      clod->setPosition({start.x + 0.6 * (end.x - start.x), minY + s / 2});
    } else {
      clod->setPosition(start);
      clod->setOpacity(0);
      Path flight;
      flight.moveTo(start);
      // The factor 2 is needed because the curve rises only halfway to its control point: with H =
      // 100, the first clod starts at y 4 and passes about 13.4 midway.
      flight.addQuadCurve(end, {(start.x + end.x) / 2, start.y + 2 * k.dh * H});
      layers::AnimationGroup flick;
      flick.add(effects::along(flight));
      flick.add(effects::keyframes("opacity", {0.0, 1.0, 1.0, 0.0}, {0, 0.1, 0.75, 1}));
      // Offsets of 0 to 0.4 s spread the five clods evenly over the 0.5 s loop.
      clod->addAnimation(effects::looping(flick, 0.5, i * 0.5 / 5), "flick");
    }
    layer->addSublayer(clod);
  }
}

}  // namespace kibblet
