/*
 * Draws the ball once as a round gradient layer and lets a looping rotation spin it. The rebuild
 * key decides on each update whether the bounds or the still flag call for a new drawing.
 */
#include "effects/BeachballEffect.h"

#include <numbers>
#include <vector>

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "platform/layers/GradientLayer.h"

namespace kibblet {

using effects::floorWidth;
using effects::looping;
using effects::makeEffectLayer;
using effects::outlineBrown;
using effects::rgb;
namespace {

const std::vector<QColor>& rainbow() {
  // The last colour repeats the first, so the sweep closes without a visible seam.
  static const std::vector<QColor> colours{
      rgb(0.98, 0.36, 0.36), rgb(0.99, 0.65, 0.25), rgb(0.99, 0.86, 0.3),  rgb(0.45, 0.82, 0.4),
      rgb(0.3, 0.6, 0.95),   rgb(0.62, 0.42, 0.9),  rgb(0.98, 0.36, 0.36),
  };
  return colours;
}

}  // namespace

BeachballEffect::BeachballEffect() : layer(makeEffectLayer()) {}

void BeachballEffect::update(bool show, bool still, const layers::Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  if (shown_.show(*layer, rect, still)) build(still, rect);
}

void BeachballEffect::build(bool still, const layers::Rect& rect) {
  const double h = rect.height(), d = 0.26 * h;
  auto ball = std::make_shared<layers::GradientLayer>();
  ball->setType(layers::GradientType::conic);
  ball->setColors(rainbow());
  // For a conic gradient the start point is the centre and the end point sets the direction in
  // which the sweep begins.
  ball->setStartPoint({0.5, 0.5});
  ball->setEndPoint({0.5, 0});
  ball->setBounds({0, 0, d, d});
  ball->setCornerRadius(d / 2);
  ball->setBorderColor(outlineBrown());
  ball->setBorderWidth(floorWidth(0.018 * h, 0.6));
  // Leaves a gap of 0.12 h in front of the sprite: a height of 100 gives d = 26 and a centre 25
  // past the right edge.
  ball->setPosition({rect.maxX() + 0.12 * h + d / 2, rect.minY() + d / 2});
  if (!still) {
    ball->addAnimation(
        looping(layers::BasicAnimation("transform.rotation.z", 0.0, -2 * std::numbers::pi), 0.7),
        "spin");
  }
  layer->addSublayer(ball);
}

}  // namespace kibblet
