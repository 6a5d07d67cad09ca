/*
 * Draws a fan of four rays once and then only moves it. An update compares the rectangle and the
 * still flag with those last drawn, rebuilds the fan inside its holder when they differ, and
 * places the holder at the head in any case. Since the rays are drawn about the holder's origin,
 * neither moving nor scaling it needs a redraw.
 */
#include "effects/ShoutEffect.h"

#include <cmath>

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using layers::Point;
using layers::Rect;

namespace {

const QColor& rayColour() {
  static const QColor c = effects::rgb(0.3, 0.18, 0.08, 0.9);
  return c;
}

}  // namespace

ShoutEffect::ShoutEffect() : layer(effects::makeEffectLayer()), burst(effects::makeHolder()) {
  layer->addSublayer(burst);
}

void ShoutEffect::update(bool show, std::optional<Point> crown, bool still, const Rect& rect) {
  if (!show) {
    layer->setHidden(true);
    return;
  }
  layer->setHidden(false);
  if (shown_.remember(rect, still)) {
    layer->setFrame(rect);
    addLines(still, rect.height());
  }
  burst->setPosition(burstPosition(crown, rect));
}

Point ShoutEffect::burstPosition(std::optional<Point> crown, const Rect& rect) {
  // The added 0.1 lifts the fan a tenth of the height above the crown: with no crown and a 100 by
  // 100 rectangle at the origin it sits at (61, 93).
  const Point c = crown.value_or(Point{0.61, 0.83});
  return {rect.minX() + c.x * rect.width(), rect.minY() + (c.y + 0.1) * rect.height()};
}

void ShoutEffect::addLines(bool still, double h) {
  burst->removeAllSublayers();
  // The pulse runs on the holder and not on the rays, so removing the sublayers alone would leave
  // it running in a still drawing.
  burst->removeAllAnimations();
  const double lw = effects::floorWidth(0.03 * h, 0.75);
  // Angles in radians from straight up, hence sine for x and cosine for y. At h = 100 the ray at
  // 0.75 runs from about (6.8, 7.3) to (13.6, 14.6).
  for (double a : {-0.75, -0.25, 0.25, 0.75}) {
    layers::Path ray;
    ray.moveTo({0.1 * h * std::sin(a), 0.1 * h * std::cos(a)});
    ray.lineTo({0.2 * h * std::sin(a), 0.2 * h * std::cos(a)});
    auto line = effects::makeShape(ray, std::nullopt, rayColour(), lw);
    line->setLineCap(layers::LineCap::round);
    burst->addSublayer(line);
  }
  if (!still) {
    burst->addAnimation(
        effects::looping(effects::keyframes("transform.scale", {0.85, 1.15, 0.85}), 0.4), "pulse");
  }
}

}  // namespace kibblet
