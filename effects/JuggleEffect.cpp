/*
 * Draws three balls on an elliptical orbit and, unless still, two sweat drops that fly off the
 * head. Update redraws only when shown_ reports a change of bounds or still flag; between redraws
 * the looping animations run without further calls. The still form places the balls by angle and
 * leaves the drops out.
 */
#include "effects/JuggleEffect.h"

#include <array>
#include <cmath>
#include <numbers>

#include "effects/Animations.h"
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
  std::array<QColor, 3> balls{rgb(0.95, 0.35, 0.35), rgb(0.3, 0.6, 0.95), rgb(0.99, 0.8, 0.25)};
  QColor sweat = rgb(0.55, 0.8, 1, 0.95);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

}  // namespace

JuggleEffect::JuggleEffect() : layer(effects::makeEffectLayer()) {}

void JuggleEffect::update(bool show, bool still, const Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  if (shown_.show(*layer, rect, still)) draw(still, rect);
}

void JuggleEffect::draw(bool still, const Rect& rect) {
  const Palette& c = palette();
  const double w = rect.width(), h = rect.height();
  const double lw = effects::floorWidth(0.018 * h, 0.6);

  // The balls' orbit, right of the head and above the sprite's top; not drawn.
  const Point centre{rect.minX() + 0.88 * w, rect.minY() + 1.04 * h};
  // Both radii come from the height, so the orbit keeps its shape whatever the sprite's width.
  const double rx = 0.17 * h, ry = 0.22 * h;
  const Path orbit = effects::ellipsePath({centre.x - rx, centre.y - ry, 2 * rx, 2 * ry});

  const int n = static_cast<int>(c.balls.size());
  const double d = 0.13 * h;
  for (int i = 0; i < n; ++i) {
    auto ball = makeShape(effects::ellipsePath({-d / 2, -d / 2, d, d}), c.balls[i], c.outline, lw);
    if (still) {
      // The balls stand a third of a turn apart starting from the top: 90, 210 and 330 degrees.
      const double theta = 2 * std::numbers::pi * i / n + std::numbers::pi / 2;
      ball->setPosition({centre.x + rx * std::cos(theta), centre.y + ry * std::sin(theta)});
    } else {
      auto around = effects::along(orbit);
      // Pacing keeps the speed constant along the ellipse. With offsets of 0, 0.4 and 0.8 s in a
      // 1.2 s lap, the balls therefore stay evenly spaced.
      around.calculationMode = layers::CalculationMode::paced;
      ball->addAnimation(effects::looping(around, 1.2, 1.2 * i / n), "juggle");
    }
    layer->addSublayer(ball);
  }

  if (still) return;
  const double s = 0.06 * h;
  Path dropPath;
  dropPath.moveTo({0, s});
  dropPath.addQuadCurve({0, -0.5 * s}, {0.9 * s, -0.3 * s});
  dropPath.addQuadCurve({0, s}, {-0.9 * s, -0.3 * s});
  dropPath.closeSubpath();
  const Point from{rect.minX() + 0.56 * w, rect.minY() + 0.86 * h};
  for (int k = 0; k < 2; ++k) {
    auto drop = makeShape(dropPath, c.sweat, c.outline, 0.7 * lw);
    drop->setPosition(from);
    // The drop itself is transparent, so it shows only through the opacity keyframes.
    drop->setOpacity(0);
    const double back = 0.04 * h * k;
    layers::BasicAnimation fly("position", Point{from.x - back, from.y},
                               Point{from.x - 0.1 * h - back, from.y - 0.28 * h});
    fly.timingFunction = layers::TimingFunction::easeIn();
    layers::AnimationGroup sweat;
    sweat.add(fly);
    sweat.add(effects::keyframes("opacity", {0.0, 1.0, 1.0, 0.0}, {0, 0.15, 0.7, 1}));
    // The second drop runs half a period, 0.45 s, apart from the first and starts 0.04 of the
    // height further left, so the two don't fly as a pair.
    drop->addAnimation(effects::looping(sweat, 0.9, 0.45 * k), "sweat");
    layer->addSublayer(drop);
  }
}

}  // namespace kibblet
