/*
 * Draws a tilted page as layers and, unless it must hold still, drops two clumps from it. update()
 * asks shown_ whether the rectangle or the still flag calls for a new drawing, and draw() then
 * adds the parts, sized as fractions of the rectangle with y growing upward. The page parts sit in
 * a rotated container, while the clumps go into the outer layer so that they fall straight down.
 */
#include "effects/DugUpFileEffect.h"

#include <cmath>

#include "effects/Animations.h"
#include "effects/Burst.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using effects::floorWidth;
using effects::makeRoundShape;
using effects::rgb;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

struct Palette {
  QColor outline = effects::outlineBrown();
  QColor paper = rgb(0.99, 0.98, 0.95);
  QColor fold = rgb(0.86, 0.85, 0.82);
  QColor text = rgb(0.6, 0.64, 0.7);
  QColor soil = rgb(0.55, 0.38, 0.22);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

constexpr double kTilt = 0.3;  // radians, counter-clockwise
// Right ends of the text lines as fractions of the page width; the loop in draw() counts to 4, so
// the two must change together.
constexpr double kLineEnds[] = {0.495, 0.88, 0.78, 0.88};

struct Speck {
  double fx, fy, size;  // size in units of 0.04 H
};
constexpr Speck kSpecks[] = {{0.25, 0.8, 1}, {0.7, 0.62, 0.7}, {0.5, 0.92, 0.8}};

}  // namespace

DugUpFileEffect::DugUpFileEffect() : layer(effects::makeEffectLayer()) {}

void DugUpFileEffect::update(bool show, bool still, const Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  // draw() only appends sublayers, so it runs just when show() asks for it; a call per frame would
  // stack pages and restart the clumps.
  if (shown_.show(*layer, rect, still)) draw(still, rect);
}

void DugUpFileEffect::draw(bool still, const Rect& rect) {
  const Palette& c = palette();
  const double W = rect.width(), H = rect.height();
  const double lw = floorWidth(0.018 * H, 0.6);
  const double dw = 0.22 * H, dh = 0.28 * H, f = 0.32 * dw;

  // The container's position is the page's top-left corner; the page hangs below it.
  const Point corner{rect.minX() + 0.74 * W, rect.minY() + 0.56 * H};
  auto document = effects::makeHolder(corner);
  document->setTransform(layers::AffineTransform::rotation(kTilt));
  document->addSublayer(
      makeRoundShape(effects::polygonPath({{0, 0}, {dw - f, 0}, {dw, -f}, {dw, -dh}, {0, -dh}}),
                     c.paper, c.outline, lw));
  document->addSublayer(makeRoundShape(effects::polygonPath({{dw - f, 0}, {dw - f, -f}, {dw, -f}}),
                                       c.fold, c.outline, lw));
  Path lines;
  for (int i = 0; i < 4; ++i) {
    // The lines start below the fold: with H = 100, f is 7.04 and they lie at -8.1, -12.6, -17.1
    // and -21.5, above the page's bottom at -28.
    const double y = -1.15 * f - i * 0.16 * dh;
    lines.moveTo({0.18 * dw, y});
    lines.lineTo({kLineEnds[i] * dw, y});
  }
  document->addSublayer(makeRoundShape(lines, std::nullopt, c.text, floorWidth(0.022 * H, 0.5)));
  for (const Speck& s : kSpecks) {
    const double size = s.size * 0.04 * H;
    auto speck = effects::makeShape(
        effects::ellipsePath({s.fx * dw - size / 2, -s.fy * dh - 0.4 * size, size, 0.8 * size}),
        c.soil);
    speck->setOpacity(0.8);
    document->addSublayer(speck);
  }
  layer->addSublayer(document);

  if (still) return;
  // Two clumps drop off the page's tilted bottom edge to the ground, once.
  const double diameter = 0.045 * H, cosT = std::cos(kTilt), sinT = std::sin(kTilt);
  for (int i = 0; i < 2; ++i) {
    const double t = (i == 0 ? 0.3 : 0.75) * dw;
    // The page point (t, -dh) is rotated by hand, because the clump is no child of the tilted
    // container. With H = 100 and t = 6.6 it lies 14.6 right of the corner and 24.8 below it.
    const Point start{corner.x + sinT * dh + cosT * t, corner.y - cosT * dh + sinT * t};
    auto clump =
        effects::makeShape(effects::ellipsePath({-diameter / 2, -diameter / 2, diameter, diameter}),
                           c.soil, c.outline, 0.8 * lw);
    clump->setPosition(start);
    clump->setOpacity(0);
    layers::AnimationGroup fall;
    layers::BasicAnimation drop("position.y", start.y, rect.minY() + diameter / 2);
    drop.timingFunction = layers::TimingFunction::easeIn();
    fall.add(drop);
    fall.add(effects::keyframes("opacity", {1.0, 1.0, 0.0}, {0, 0.7, 1}));
    fall.duration = 0.45;
    effects::startAfter(fall, i * 0.15);
    clump->addAnimation(fall, "fall");
    layer->addSublayer(clump);
  }
}

}  // namespace kibblet
