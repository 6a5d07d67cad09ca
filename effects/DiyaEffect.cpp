/*
 * Draws an oil lamp into one layer when the rebuild key asks for it, and otherwise only shows or
 * hides what is there. The order of adding is the order of depth: the glow lies behind the bowl,
 * the rim covers the bowl's upper edge, and the flame comes last.
 */
#include "effects/DiyaEffect.h"

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"
#include "platform/layers/Animation.h"
#include "platform/layers/GradientLayer.h"

namespace kibblet::effects {

using layers::AffineTransform;
using layers::KeyframeAnimation;
using layers::Path;
using layers::Point;

namespace {

struct DiyaColours {
  QColor edge = rgb(0.35, 0.16, 0.08);
  QColor bowl = rgb(0.85, 0.42, 0.2);
  QColor rim = rgb(0.98, 0.78, 0.3);
  QColor flame = rgb(1, 0.72, 0.2);
  QColor innerFlame = rgb(1, 0.95, 0.6);
};

const DiyaColours& colours() {
  static const DiyaColours c;
  return c;
}

}  // namespace

DiyaEffect::DiyaEffect() : layer(makeEffectLayer()) {}

// Inside the class this name hides the free function makeShape, which is why the flame's calls are
// written with effects::.
std::shared_ptr<layers::ShapeLayer> DiyaEffect::makeShape(const Path& path,
                                                          const std::optional<QColor>& fill,
                                                          double lineWidth) {
  return makeRoundShape(path, fill, colours().edge, lineWidth);
}

void DiyaEffect::update(bool show, bool still, const layers::Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  if (!shown_.show(*layer, rect, still)) return;

  const DiyaColours& c = colours();
  const double w = rect.width(), h = rect.height();
  const double lw = floorWidth(0.016 * h, 0.6);
  // For a sprite 100 by 100, size is 30 and b 11.4: the rim runs from (70, 11.4) up to the spout
  // at (100, 13.1).
  const double size = 0.3 * h;
  const double cx = 0.85 * w;
  const double b = 0.38 * size;

  auto glow = std::make_shared<layers::GradientLayer>();
  glow->setType(layers::GradientType::radial);
  // Both stops share one colour and differ only in alpha, so the glow fades without changing hue.
  glow->setColors({rgb(1, 0.8, 0.35, 0.55), rgb(1, 0.8, 0.35, 0)});
  glow->setStartPoint({0.5, 0.5});
  glow->setEndPoint({1, 1});
  glow->setFrame({cx - size, 0, 2 * size, 1.6 * size});
  layer->addSublayer(glow);

  const Point rimStart{cx - size / 2, b};
  const Point spout{cx + size / 2, 1.15 * b};
  Path bowl;
  bowl.moveTo(rimStart);
  // The control point lies below the ground, but the curve goes only halfway toward it and its
  // middle stays at about 0.29 b.
  bowl.addQuadCurve(spout, {cx, -0.5 * b});
  bowl.closeSubpath();
  layer->addSublayer(makeShape(bowl, c.bowl, lw));

  Path rimLine;
  rimLine.moveTo(rimStart);
  rimLine.lineTo(spout);
  auto rim = makeShape(rimLine, std::nullopt, 2.2 * lw);
  // Replaces the edge colour that makeShape gave the line; the rim has no fill, being an open
  // line.
  rim->setStrokeColor(c.rim);
  layer->addSublayer(rim);

  const double fh = 0.55 * size;
  Path flamePath;
  flamePath.moveTo({0, 0});
  flamePath.addQuadCurve({0, fh}, {0.45 * fh, 0.35 * fh});
  flamePath.addQuadCurve({0, 0}, {-0.45 * fh, 0.35 * fh});
  flamePath.closeSubpath();
  auto flame = effects::makeShape(flamePath, c.flame, c.edge, 0.7 * lw);
  // Anchored at the foot of the flame, so the flicker stretches and tilts it there instead of
  // lifting it off the rim.
  flame->setAnchorPoint({0, 0});
  flame->setPosition({cx + 0.32 * size, 1.1 * b});
  // Scaling about the origin keeps both feet together, and as a sublayer the inner flame follows
  // the flicker.
  flame->addSublayer(
      effects::makeShape(flamePath.transformed(AffineTransform::scale(0.5, 0.55)), c.innerFlame));
  if (!still) {
    KeyframeAnimation flicker("transform");
    flicker.values = {AffineTransform::identity(), AffineTransform::scale(0.92, 1.12),
                      AffineTransform::rotation(0.08), AffineTransform::scale(1.05, 0.9),
                      AffineTransform::identity()};
    flicker.duration = 0.6;
    flicker.repeatCount = layers::repeatForever;
    flame->addAnimation(flicker, "flicker");
  }
  layer->addSublayer(flame);
}

}  // namespace kibblet::effects
