/*
 * Keeps one pillow layer inside the effect's layer and refills it when the rectangle or the still
 * flag changes. Hiding empties the pillow and forgets the key, so the next show draws it again and
 * restarts the breathing.
 */
#include "effects/PillowEffect.h"

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using effects::makeShape;
using effects::rgb;
using layers::Path;
using layers::Rect;

namespace {

struct Palette {
  QColor edge = rgb(0.62, 0.52, 0.82);
  QColor fill = rgb(0.97, 0.95, 1);
  QColor shade = rgb(0.86, 0.82, 0.97);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

}  // namespace

PillowEffect::PillowEffect()
    : layer(effects::makeEffectLayer()), pillow(std::make_shared<layers::Layer>()) {
  layer->addSublayer(pillow);
}

void PillowEffect::update(bool show, bool still, const Rect& rect) {
  if (!show) {
    if (layer->isHidden()) return;
    layer->setHidden(true);
    // RebuildKey::hide() would empty the outer layer and so detach the pillow, which is added only
    // in the constructor. For the same reason the update below uses remember() instead of show().
    pillow->removeAllSublayers();
    pillow->removeAllAnimations();
    shown_.forget();
    return;
  }
  layer->setHidden(false);
  if (!shown_.remember(rect, still)) return;
  layer->setFrame(rect);
  drawPillow(still, rect);
}

void PillowEffect::drawPillow(bool still, const Rect& rect) {
  const Palette& c = palette();
  const double W = rect.width(), H = rect.height();
  const double lw = effects::floorWidth(0.018 * H, 0.6);
  pillow->removeAllSublayers();
  pillow->removeAllAnimations();
  // Must come before the frame, because the position is worked out from the anchor point. With it
  // the bottom edge rests while the top sinks: by 1.5 for H = 100.
  pillow->setAnchorPoint({0.5, 0});  // breathes toward its bottom edge
  pillow->setFrame({rect.minX() + 0.6 * W, rect.minY() - 0.02 * H, 0.42 * W, 0.15 * H});
  const double pw = 0.42 * W, ph = 0.15 * H, k = 0.12 * ph;

  Path cushion;
  cushion.moveTo({0, 0});
  // A quadratic curve goes halfway to its control point, so this edge bends inward by k / 2, 0.9
  // for H = 100, and the corners stand out.
  cushion.addQuadCurve({pw, 0}, {pw / 2, k});
  cushion.addQuadCurve({pw, ph}, {pw - 1.6 * k, ph / 2});
  cushion.addQuadCurve({0, ph}, {pw / 2, ph - k});
  cushion.addQuadCurve({0, 0}, {1.6 * k, ph / 2});
  cushion.closeSubpath();
  pillow->addSublayer(effects::makeRoundShape(cushion, c.fill, c.edge, lw));
  pillow->addSublayer(
      makeShape(effects::ellipsePath({0.15 * pw, 0.12 * ph, 0.7 * pw, 0.22 * ph}), c.shade));

  Path seam;
  seam.moveTo({0.12 * pw, ph / 2});
  seam.addQuadCurve({0.88 * pw, ph / 2}, {pw / 2, 0.58 * ph});
  auto stitching = makeShape(seam, std::nullopt, c.edge, effects::floorWidth(0.5 * lw, 0.4));
  stitching->setLineDashPattern({1.5 * lw, lw});
  pillow->addSublayer(stitching);

  if (!still) {
    layers::BasicAnimation breathe("transform.scale.y", 1.0, 0.9);
    breathe.autoreverses = true;
    breathe.timingFunction = layers::TimingFunction::easeInEaseOut();
    pillow->addAnimation(effects::looping(breathe, 1.5), "breathe");
  }
}

}  // namespace kibblet
