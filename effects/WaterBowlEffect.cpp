/*
 * Draws a water bowl in the right-hand part of a rectangle and, unless a still picture is asked
 * for, adds looping ripples and splashing drops. Each update either hides the layer or passes the
 * rectangle and still flag to the rebuild key, and the sublayers are built only when the key's
 * show call returns true. Shapes are placed by fractions of the rectangle, with y growing upwards,
 * so the picture scales with it. After the build the motion runs on layer animations, without
 * further calls here.
 */
#include "effects/WaterBowlEffect.h"

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using effects::floorWidth;
using effects::keyframes;
using effects::makeRoundShape;
using effects::makeShape;
using effects::rgb;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

struct Palette {
  QColor outline = effects::outlineBrown();
  QColor bowl = rgb(0.3, 0.55, 0.86);
  QColor band = rgb(0.55, 0.75, 0.96);
  QColor water = rgb(0.66, 0.88, 1);
  QColor glint = rgb(1, 1, 1, 0.85);
  QColor ripple = rgb(1, 1, 1, 0.9);
  QColor drop = rgb(0.7, 0.9, 1);
  QColor dropEdge = rgb(0.35, 0.62, 0.9);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

// Both are fractions of the rectangle: dx of its width, sideways from the ripple centre, and rise
// of its height.
struct Drop {
  double dx, rise;
};
constexpr Drop kDrops[] = {{-0.06, 0.13}, {0.02, 0.17}, {0.08, 0.11}};

}  // namespace

WaterBowlEffect::WaterBowlEffect() : layer(effects::makeEffectLayer()) {}

void WaterBowlEffect::update(bool show, bool still, const Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  if (shown_.show(*layer, rect, still)) drawBowl(still, rect);
}

// Only adds sublayers and removes none, so it must start from an empty layer.
void WaterBowlEffect::drawBowl(bool still, const Rect& rect) {
  const Palette& c = palette();
  const double W = rect.width(), H = rect.height();
  const double lw = floorWidth(0.018 * H, 0.6);
  const auto at = [&](double fx, double fy) {
    return Point{rect.minX() + fx * W, rect.minY() + fy * H};
  };

  Path bowl;
  bowl.moveTo(at(0.715, 0.255));
  bowl.lineTo(at(1, 0.255));
  bowl.addQuadCurve(at(0.965, 0.01), at(0.99, 0.05));
  bowl.lineTo(at(0.755, 0.01));
  bowl.addQuadCurve(at(0.715, 0.255), at(0.725, 0.05));
  bowl.closeSubpath();
  layer->addSublayer(makeRoundShape(bowl, c.bowl, c.outline, lw));

  const Point bandCorner = at(0.745, 0.145);
  layer->addSublayer(makeShape(effects::rectPath({bandCorner, {0.225 * W, 0.05 * H}}), c.band));

  // The ellipse straddles the bowl's rim: 0.2175 plus half of 0.075 is 0.255, the rim's height,
  // and 0.285 is the rim's width from 0.715 to 1. It is added after the bowl to cover the straight
  // rim line.
  const Point waterCorner = at(0.715, 0.2175);
  const Rect S{waterCorner, {0.285 * W, 0.075 * H}};
  const double sw = S.width(), sh = S.height();
  layer->addSublayer(makeRoundShape(effects::ellipsePath(S), c.water, c.outline, lw));
  layer->addSublayer(makeShape(
      effects::ellipsePath({S.minX() + 0.18 * sw, S.midY(), 0.22 * sw, 0.28 * sh}), c.glint));

  if (still) return;
  const Point centre{S.minX() + 0.4 * sw, S.midY()};
  for (int i = 0; i < 2; ++i) {
    // The path is centred on the origin so that scaling spreads it from its position. At full
    // scale it reaches from 0 to 0.8 of the water's width, just touching the left edge.
    auto ripple = makeShape(effects::ellipsePath({-0.4 * sw, -0.36 * sh, 0.8 * sw, 0.72 * sh}),
                            std::nullopt, c.ripple, floorWidth(0.6 * lw, 0.5));
    ripple->setPosition(centre);
    ripple->setOpacity(0);
    layers::AnimationGroup spread;
    spread.add(layers::BasicAnimation("transform.scale", 0.15, 1.0));
    spread.add(keyframes("opacity", {0.0, 1.0, 0.0}, {0, 0.2, 1}));
    // The offset of 0.7 is half the 1.4 second cycle, so one ripple is halfway through as the
    // other begins.
    ripple->addAnimation(effects::looping(spread, 1.4, i * 0.7), "ripple");
    layer->addSublayer(ripple);
  }
  for (int i = 0; i < 3; ++i) {
    const Drop& d = kDrops[i];
    auto drop = makeShape(effects::ellipsePath({-0.02 * H, -0.02 * H, 0.04 * H, 0.048 * H}), c.drop,
                          c.dropEdge, floorWidth(0.5 * lw, 0.4));
    drop->setPosition({centre.x + d.dx * W, centre.y});
    drop->setOpacity(0);
    auto splash = keyframes("transform.translation.y", {0.0, d.rise * H, 0.0});
    // One timing function per leg: the drop slows towards its peak and speeds up as it falls back.
    splash.timingFunctions = {layers::TimingFunction::easeOut(), layers::TimingFunction::easeIn()};
    layers::AnimationGroup group;
    group.add(splash);
    group.add(keyframes("opacity", {0.0, 1.0, 1.0, 0.0}, {0, 0.1, 0.85, 1}));
    // Offsets of 0, 0.27 and 0.53 seconds spread the three drops evenly over the 0.8 second cycle.
    drop->addAnimation(effects::looping(group, 0.8, i * 0.8 / 3), "drop");
    layer->addSublayer(drop);
  }
}

}  // namespace kibblet
