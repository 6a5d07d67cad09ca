/*
 * Draws one of two small pictures on the ground line, chosen by the kind, and redraws only when
 * the rebuild key sees a new kind or rectangle. Both pictures share the centre line and outline
 * width, and take their sizes from the sprite's height alone.
 */
#include "effects/DriveEffect.h"

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using effects::makeRoundShape;
using effects::makeShape;
using effects::rgb;
using layers::Rect;

namespace {

struct Palette {
  QColor usbBody = rgb(0.2, 0.42, 0.85);
  QColor connector = rgb(0.78, 0.8, 0.83);
  QColor card = rgb(0.16, 0.17, 0.2);
  QColor label = rgb(0.93, 0.35, 0.25);
  QColor contacts = rgb(0.9, 0.72, 0.25);
  QColor edge = rgb(0.1, 0.1, 0.12);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

double lineWidth(const Rect& rect) { return effects::floorWidth(0.02 * rect.height(), 0.5); }

// So near the right edge that a picture may reach past it: with a 100 by 100 sprite at the origin,
// the card spans x 89 to 101.
double centreX(const Rect& rect) { return rect.minX() + 0.95 * rect.width(); }

}  // namespace

DriveEffect::DriveEffect() : layer(effects::makeEffectLayer()) {}

void DriveEffect::update(std::optional<DriveKind> kind, const Rect& rect) {
  if (!kind) {
    layer->setHidden(true);
    return;
  }
  // The still flag is a constant false because nothing here moves; the kind joins the key, so that
  // a change from card to drive redraws on the same rectangle.
  if (!shown_.show(*layer, rect, false, *kind)) return;
  if (*kind == DriveKind::sdCard) {
    drawCard(rect);
  } else {
    drawDrive(rect);
  }
}

void DriveEffect::drawCard(const Rect& rect) {
  const Palette& c = palette();
  const double H = rect.height(), minY = rect.minY();
  // n is the cut of the upper right corner. For H = 100 the card is 12 by 15 with a cut of 3.5.
  const double cw = 0.12 * H, ch = 0.15 * H, n = 0.035 * H, L = centreX(rect) - cw / 2;
  layer->addSublayer(makeRoundShape(effects::polygonPath({{L, minY},
                                                          {L + cw, minY},
                                                          {L + cw, minY + ch - n},
                                                          {L + cw - n, minY + ch},
                                                          {L, minY + ch}}),
                                    c.card, c.edge, lineWidth(rect)));
  layer->addSublayer(
      makeShape(effects::rectPath({L + 0.15 * cw, minY + 0.12 * ch, 0.7 * cw, 0.4 * ch}), c.label));
  // The contacts share one path and so one layer. The last ends at 0.64 cw, left of the cut, which
  // begins at about 0.71 cw.
  layers::Path contacts;
  for (double x : {0.12, 0.32, 0.52})
    contacts.addRect({L + x * cw, minY + 0.66 * ch, 0.12 * cw, 0.2 * ch});
  layer->addSublayer(makeShape(contacts, c.contacts));
}

void DriveEffect::drawDrive(const Rect& rect) {
  const Palette& c = palette();
  const double H = rect.height(), minY = rect.minY(), lw = lineWidth(rect);
  // B is the body's left edge. The plug runs from B - 0.06 H to B + 0.005 H, and that small
  // overlap leaves no gap once the body is added over it.
  const double B = centreX(rect) - 0.04 * H;
  // The plug, pointing toward the pet, under the body.
  layer->addSublayer(
      makeRoundShape(effects::rectPath({B - 0.06 * H, minY + 0.012 * H, 0.065 * H, 0.05 * H}),
                     c.connector, c.edge, lw));
  layer->addSublayer(makeRoundShape(
      effects::roundedRectPath({B, minY, 0.16 * H, 0.075 * H}, 0.02 * H), c.usbBody, c.edge, lw));
}

}  // namespace kibblet
