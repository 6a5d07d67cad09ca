/*
 * Draws three nested arcs in front of the nose and lets looping animations do the flickering. An
 * update either hides the layer or asks the rebuild key whether the rectangle or the still flag
 * calls for a new drawing, so unchanged frames cost no drawing.
 */
#include "effects/SniffEffect.h"

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using layers::Rect;

namespace {

const QColor& markColour() {
  static const QColor c = effects::rgb(0.3, 0.18, 0.08, 0.85);
  return c;
}

}  // namespace

SniffEffect::SniffEffect() : layer(effects::makeEffectLayer()) {}

void SniffEffect::update(bool show, bool still, const Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  if (shown_.show(*layer, rect, still)) draw(still, rect);
}

void SniffEffect::draw(bool still, const Rect& rect) {
  const double W = rect.width(), H = rect.height();
  const double lw = effects::floorWidth(0.025 * H, 0.75);
  for (int i = 0; i < 3; ++i) {
    // Later arcs start further out and are taller: at H = 100, a is 5, 11, 17 and b is 7, 9.5, 12.
    // The control point at a + 0.7 b makes the first arc bulge to x = 7.45.
    const double a = (0.05 + 0.06 * i) * H, b = (0.07 + 0.025 * i) * H;
    layers::Path arc;
    arc.moveTo({a, b});
    arc.addQuadCurve({a, -b}, {a + 0.7 * b, 0});
    auto mark = effects::makeShape(arc, std::nullopt, markColour(), lw);
    mark->setLineCap(layers::LineCap::round);
    mark->setPosition({rect.minX() + 0.84 * W, rect.minY() + 0.58 * H});
    if (!still) {
      layers::AnimationGroup flicker;
      flicker.add(effects::keyframes("opacity", {0.0, 1.0, 0.0}, {0, 0.3, 1}));
      flicker.add(layers::BasicAnimation("transform.translation.x", 0.0, 0.05 * H));
      // The offsets 0, 1/9 and 2/9 are thirds of the 1/3 s loop, which spreads the three marks
      // evenly over it.
      mark->addAnimation(effects::looping(flicker, 1.0 / 3, i / 9.0), "sniff");
      // With its own opacity at 0 a mark shows only through the flicker. A still mark has no
      // flicker, so it skips this and stays visible.
      mark->setOpacity(0);
    }
    layer->addSublayer(mark);
  }
}

}  // namespace kibblet
