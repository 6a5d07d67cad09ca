/*
 * Builds one of two drawings into a single layer: a tub with foam and bubbles, or a ring of
 * sparkles. Every update goes through the rebuild key, which gets the bounds, the still flag and
 * the mode and decides whether anything is drawn anew; between rebuilds the looping animations run
 * without further calls. Sizes and places come from the fraction tables, scaled by the sprite's
 * bounds, with y growing upwards.
 */
#include "effects/BathEffect.h"

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using effects::floorWidth;
using effects::keyframes;
using effects::looping;
using effects::makeRoundShape;
using effects::makeShape;
using effects::rgb;
using layers::AnimationGroup;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

struct Palette {
  QColor outline = effects::outlineBrown();
  QColor tub = rgb(0.94, 0.97, 1);
  QColor shine = rgb(1, 1, 1, 0.9);
  QColor rim = rgb(0.52, 0.76, 0.92);
  QColor feet = rgb(0.45, 0.62, 0.75);
  QColor foam = rgb(1, 1, 1);
  QColor bubble = rgb(0.9, 0.97, 1, 0.75);
  QColor bubbleEdge = rgb(0.45, 0.7, 0.88);
  QColor sparkle = rgb(1, 0.96, 0.7);
  QColor sparkleEdge = rgb(0.95, 0.72, 0.2);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

// fx is a fraction of the tub's width, fy a height above the tub's top edge and fr a radius, both
// as fractions of the sprite's height.
struct Foam {
  double fx, fy, fr;
};
constexpr Foam kFoam[] = {
    {0.04, 0.01, 0.063}, {0.19333, 0.02333, 0.065}, {0.34667, 0.03667, 0.083},
    {0.5, 0.05, 0.085},  {0.65333, 0.03667, 0.083}, {0.80667, 0.02333, 0.065},
    {0.96, 0.01, 0.063}, {0.36, 0.12, 0.06},        {0.58, 0.11, 0.055},
};

// fx is a fraction of the tub's width, fr a radius as a fraction of the sprite's height, and dx
// the sideways sway as a fraction of the sprite's width.
struct Bubble {
  double fx, fr, dx;
};
constexpr Bubble kBubbles[] = {
    {0.22, 0.05, 0.04}, {0.5, 0.035, -0.03}, {0.72, 0.045, 0.03}, {0.38, 0.03, -0.04}};

// fx and fy place the centre as fractions of the sprite's bounds; fs is the size across as a
// fraction of its height.
struct Sparkle {
  double fx, fy, fs;
};
constexpr Sparkle kSparkles[] = {{0.08, 0.72, 0.13},
                                 {0.42, 0.98, 0.1},
                                 {0.95, 0.88, 0.12},
                                 {0.97, 0.3, 0.09},
                                 {0.02, 0.28, 0.08}};

}  // namespace

BathEffect::BathEffect() : layer(effects::makeEffectLayer()) {}

void BathEffect::update(std::optional<Mode> mode, bool still, const Rect& rect) {
  if (!mode) {
    shown_.hide(*layer);
    return;
  }
  if (!shown_.show(*layer, rect, still, *mode)) return;
  if (*mode == Mode::tub) {
    drawTub(still, rect);
  } else {
    drawSparkles(still, rect);
  }
}

void BathEffect::drawTub(bool still, const Rect& rect) {
  const Palette& c = palette();
  const double W = rect.width(), H = rect.height(), minY = rect.minY();
  const double lw = floorWidth(0.018 * H, 0.6);
  // The tub starts flush with the sprite's left edge and covers 76% of its width. In a 100 by 100
  // sprite at the origin it spans x from 0 to 76 and y from 0 to 38.
  const double left = rect.minX(), tw = 0.76 * W, right = left + tw;
  const double top = minY + 0.38 * H;

  // Feet, reaching below the sprite's bottom edge.
  const double f = 0.09 * H;
  Path feet;
  // The feet are added before the body, which covers their upper part: with f = 9 they reach from
  // 4.95 below the bottom edge to 2.25 above it.
  for (double at : {0.2, 0.8})
    feet.addEllipse({left + at * tw - f / 2, minY - 0.55 * f, f, 0.8 * f});
  layer->addSublayer(makeRoundShape(feet, c.feet, c.outline, lw));

  // Body with rounded lower corners.
  const double d = 0.75 * (top - minY), corner = 0.6 * d;
  Path body;
  body.moveTo({left, top});
  body.lineTo({right, top});
  // The curve leaves the top corner straight down and meets the bottom edge level, so the side
  // bends smoothly into the base.
  body.addCurve({right - corner, minY}, {right, top - corner}, {right - 0.15 * d, minY});
  body.lineTo({left + corner, minY});
  body.addCurve({left, top}, {left + 0.15 * d, minY}, {left, top - corner});
  body.closeSubpath();
  layer->addSublayer(makeRoundShape(body, c.tub, c.outline, lw));

  Path shine;
  shine.moveTo({left + 0.16 * tw, top - 0.08 * H});
  shine.addQuadCurve({left + 0.3 * tw, minY + 0.06 * H}, {left + 0.15 * tw, minY + 0.08 * H});
  auto shineLayer = makeShape(shine, std::nullopt, c.shine, floorWidth(0.03 * H, 0.8));
  shineLayer->setLineCap(layers::LineCap::round);
  layer->addSublayer(shineLayer);

  layer->addSublayer(
      makeRoundShape(effects::roundedRectPath(
                         {left - 0.015 * W, top - 0.03 * H, tw + 0.03 * W, 0.06 * H}, 0.03 * H),
                     c.rim, c.outline, lw));

  // Foam: one path of circles, outlined wide underneath, then filled on top, so only the outer
  // edge of the merged cloud shows.
  Path foam;
  for (const Foam& b : kFoam) {
    const double r = b.fr * H;
    foam.addEllipse({left + b.fx * tw - r, top + b.fy * H - r, 2 * r, 2 * r});
  }
  // The fill above hides the inner half of this stroke and the arcs where circles overlap, so
  // twice the line width leaves an edge about lw wide, like the other outlines.
  layer->addSublayer(makeRoundShape(foam, c.foam, c.outline, 2 * lw));
  layer->addSublayer(makeShape(foam, c.foam));

  // Bubbles exist only to move, so the still tub has none.
  if (still) return;
  // The bound must match the number of entries in kBubbles.
  for (int i = 0; i < 4; ++i) {
    const Bubble& b = kBubbles[i];
    const double r = b.fr * H;
    auto bubble = makeShape(effects::ellipsePath({-r, -r, 2 * r, 2 * r}), c.bubble, c.bubbleEdge,
                            floorWidth(0.7 * lw, 0.5));
    bubble->setPosition({left + b.fx * tw, top + 0.1 * H});
    // Invisible by itself; only the animation below brings the bubble into view.
    bubble->setOpacity(0);
    AnimationGroup rise;
    rise.add(keyframes("transform.translation.y", {0.0, 0.45 * H}));
    rise.add(keyframes("transform.translation.x", {0.0, b.dx * W, 0.0, b.dx * W}));
    // Fades in over the first 15% of a pass, then out over the last 15% while the scale grows from
    // 1 to 1.5, as if the bubble burst.
    rise.add(keyframes("opacity", {0.0, 1.0, 1.0, 0.0}, {0, 0.15, 0.85, 1}));
    rise.add(keyframes("transform.scale", {0.6, 1.0, 1.0, 1.5}, {0, 0.2, 0.85, 1}));
    // Offsets of 0, 0.4, 0.8 and 1.2 s spread the four bubbles evenly over the 1.6 s pass.
    bubble->addAnimation(looping(rise, 1.6, i * 1.6 * 0.25), "bubble");
    layer->addSublayer(bubble);
  }
}

void BathEffect::drawSparkles(bool still, const Rect& rect) {
  const Palette& c = palette();
  const double W = rect.width(), H = rect.height();
  for (int i = 0; i < 5; ++i) {
    const Sparkle& s = kSparkles[i];
    auto sparkle =
        makeShape(sparklePath(s.fs * H), c.sparkle, c.sparkleEdge, floorWidth(0.012 * H, 0.5));
    // Round joins keep the outline from shooting out beyond the sharp tips.
    sparkle->setLineJoin(layers::LineJoin::round);
    sparkle->setPosition({rect.minX() + s.fx * W, rect.minY() + s.fy * H});
    // Without the animation a sparkle stays at full size and opacity. With it, neighbours in the
    // table run 0.14 s apart, so they don't twinkle in step.
    if (!still) {
      AnimationGroup twinkle;
      twinkle.add(keyframes("transform.scale", {0.2, 1.0, 0.2}));
      twinkle.add(keyframes("opacity", {0.2, 1.0, 0.2}));
      sparkle->addAnimation(looping(twinkle, 0.7, i * 0.7 / 5), "twinkle");
    }
    layer->addSublayer(sparkle);
  }
}

// Joins the four tips by curves whose control point is the centre, which pulls the sides inwards.
// For a size of 10 the tips lie 5 from the centre, while the middle of the upper right side is at
// {1.25, 1.25}.
Path BathEffect::sparklePath(double size) {
  const double r = size / 2;
  const Point o{0, 0};
  Path p;
  p.moveTo({0, r});
  p.addQuadCurve({r, 0}, o);
  p.addQuadCurve({0, -r}, o);
  p.addQuadCurve({-r, 0}, o);
  p.addQuadCurve({0, r}, o);
  p.closeSubpath();
  return p;
}

}  // namespace kibblet
