/*
 * Builds one piece layer per outfit and pins it to the head. An update first rejects hats and
 * missing outfits, then lets the rebuild key decide whether the piece must be drawn anew, and last
 * moves it to the anchor plus the outfit's offset. The drawing functions work around the origin,
 * which is the pinned point, in fractions of the sprite's height, so a head movement needs only a
 * new position. Within a piece, shapes added later cover earlier ones, so the order of the calls
 * matters.
 */
#include "effects/OutfitEffect.h"

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"
#include "platform/layers/ShapeLayer.h"
#include "platform/layers/Transaction.h"

namespace kibblet {

using effects::ellipsePath;
using effects::floorWidth;
using effects::makeEffectLayer;
using effects::makeShape;
using effects::outlineBrown;
using effects::polygonPath;
using effects::rgb;
using effects::roundedRectPath;
using layers::Layer;
using layers::Path;
using layers::Point;
using layers::Rect;
using layers::ShapeLayer;

namespace {

struct Colors {
  QColor outline = outlineBrown();
  QColor bandana = rgb(0.86, 0.16, 0.16);
  QColor dots = rgb(1, 0.97, 0.94);
  QColor bow = rgb(0.15, 0.2, 0.45);
  QColor darkLens = rgb(0.08, 0.08, 0.1);
  QColor lensGlint = rgb(1, 1, 1, 0.55);
  QColor scarf = rgb(0.2, 0.55, 0.4);
  QColor stripe = rgb(0.98, 0.92, 0.8);
  QColor collar = rgb(0.8, 0.12, 0.2);
  QColor bell = rgb(0.97, 0.78, 0.25);
  QColor heart = rgb(0.95, 0.25, 0.5);
  QColor bronze = rgb(0.75, 0.55, 0.2);
  QColor paleLens = rgb(0.75, 0.9, 1, 0.3);
};

const Colors& colors() {
  static const Colors c;
  return c;
}

// A shape with round joins, added on top of the piece.
ShapeLayer& add(Layer& piece, const Path& path, const std::optional<QColor>& fill,
                const std::optional<QColor>& stroke = std::nullopt, double width = 0) {
  auto shape = makeShape(path, fill, stroke, width);
  shape->setLineJoin(layers::LineJoin::round);
  piece.addSublayer(shape);
  // The piece owns the shape once it is added, so the reference stays good while the shape is its
  // sublayer; callers use it to set the line cap.
  return *shape;
}

ShapeLayer& outlined(Layer& piece, const Path& path, const std::optional<QColor>& fill,
                     double width) {
  return add(piece, path, fill, colors().outline, width);
}

// A straight stroke from a to b.
Path line(Point a, Point b) {
  Path p;
  p.moveTo(a);
  p.lineTo(b);
  return p;
}

Rect scaled(const Rect& r, double h) {
  return {r.minX() * h, r.minY() * h, r.width() * h, r.height() * h};
}

}  // namespace

// A new outfit drawn here needs its case in this switch and in makePiece(); without the latter an
// empty layer is pinned. Glasses also need a case in offset(), or they land on the neck.
bool OutfitEffect::drawsPiece(Outfit outfit) {
  switch (outfit) {
    case Outfit::bandana:
    case Outfit::bowTie:
    case Outfit::sunglasses:
    case Outfit::scarf:
    case Outfit::bellCollar:
    case Outfit::heartGlasses:
    case Outfit::roundGlasses:
      return true;
    case Outfit::partyHat:
    case Outfit::beanie:
    case Outfit::cowboyHat:
    case Outfit::crown:
    case Outfit::topHat:
    case Outfit::baseballCap:
    case Outfit::flowerCrown:
    case Outfit::wizardHat:
    case Outfit::chefHat:
      break;
  }
  return false;
}

Point OutfitEffect::offset(Outfit outfit) {
  switch (outfit) {
    case Outfit::sunglasses:
    case Outfit::heartGlasses:
    case Outfit::roundGlasses:
      return {0.058, -0.1};
    default:
      return {0.01, -0.27};
  }
}

OutfitEffect::OutfitEffect() : layer(makeEffectLayer()) {}

void OutfitEffect::update(std::optional<Outfit> outfit, std::optional<Point> anchor,
                          const Rect& rect) {
  if (!outfit || !drawsPiece(*outfit)) {
    shown_.hide(*layer);
    piece_.reset();
    return;
  }
  // The still flag is fixed at false because no piece has an animation. The anchor is left out of
  // the key, or every head movement would cause a redraw.
  if (shown_.show(*layer, rect, false, *outfit)) piece_ = makePiece(*outfit, rect.height());
  if (!piece_) return;
  const Point a = anchor.value_or(kDefaultAnchor);
  const Point d = offset(*outfit);
  // Here x counts in widths and y in heights. A bandana without an anchor on a 100 by 100 sprite
  // at the origin lands at (62, 56), since 0.61 + 0.01 = 0.62 and 0.83 - 0.27 = 0.56.
  const Point wanted{rect.minX() + (a.x + d.x) * rect.width(),
                     rect.minY() + (a.y + d.y) * rect.height()};
  if (piece_->position() != wanted) {
    // With actions left on, the layer could ease to its new position and trail behind the head.
    // The comparison above skips this work while the head rests.
    layers::Transaction moving;
    moving.setDisableActions(true);
    piece_->setPosition(wanted);
  }
}

std::shared_ptr<Layer> OutfitEffect::makePiece(Outfit outfit, double h) {
  auto piece = std::make_shared<Layer>();
  layer->addSublayer(piece);
  const double lw = floorWidth(0.018 * h, 0.6);
  switch (outfit) {
    case Outfit::bandana:
      drawBandana(*piece, h, lw);
      break;
    case Outfit::bowTie:
      drawBowTie(*piece, h, lw);
      break;
    case Outfit::sunglasses:
      drawSunglasses(*piece, h, lw);
      break;
    case Outfit::scarf:
      drawScarf(*piece, h, lw);
      break;
    case Outfit::bellCollar:
      drawBellCollar(*piece, h, lw);
      break;
    case Outfit::heartGlasses:
      drawGlasses(*piece, h, lw, true);
      break;
    case Outfit::roundGlasses:
      drawGlasses(*piece, h, lw, false);
      break;
    default:
      break;
  }
  return piece;
}

// A triangle with a curved upper edge along the neck and its tip hanging at -0.14 h. The dots come
// after the cloth to lie on top of it.
void OutfitEffect::drawBandana(Layer& piece, double h, double lw) {
  Path cloth;
  cloth.moveTo(Point{-0.13, 0.05} * h);
  cloth.addQuadCurve(Point{0.05, -0.02} * h, Point{-0.04, 0.04} * h);
  cloth.lineTo(Point{-0.02, -0.14} * h);
  cloth.closeSubpath();
  outlined(piece, cloth, colors().bandana, lw);
  const double d = 0.022;
  for (Point c : {Point{-0.06, 0}, Point{-0.015, -0.065}, Point{0.015, -0.005}}) {
    add(piece, ellipsePath(scaled({c.x - d / 2, c.y - d / 2, d, d}, h)), colors().dots);
  }
}

void OutfitEffect::drawBowTie(Layer& piece, double h, double lw) {
  for (double s : {-1.0, 1.0}) {
    Path wing;
    wing.moveTo({0, 0});
    wing.lineTo(Point{0.07 * s, 0.055} * h);
    // The control point pushes the outer edge outward: it peaks at 0.07875 h, against 0.07 h at
    // the corners.
    wing.addQuadCurve(Point{0.07 * s, -0.055} * h, Point{0.0875 * s, 0} * h);
    wing.closeSubpath();
    outlined(piece, wing, colors().bow, lw);
  }
  // Added last, so the knot hides the point where both wings meet at the origin.
  outlined(piece, roundedRectPath(scaled({-0.0175, -0.0175, 0.035, 0.035}, h), 0.035 / 3 * h),
           colors().bow, lw);
}

void OutfitEffect::drawSunglasses(Layer& piece, double h, double lw) {
  // The near lens is 0.085 h wide and the far one 0.065 h, with a gap of 0.02 h for the bridge.
  // Arm and bridge are added before the lenses, whose outlines then cover the ends.
  const Rect n = scaled({-0.085, -0.04, 0.085, 0.07}, h);
  const Rect f = scaled({0.02, -0.035, 0.065, 0.06}, h);
  add(piece, line({n.minX(), n.maxY() - 0.01 * h}, {n.minX() - 0.09 * h, n.maxY() + 0.01 * h}),
      std::nullopt, colors().darkLens, 1.4 * lw);
  Path bridge;
  bridge.moveTo({n.maxX(), n.maxY() - 0.015 * h});
  bridge.addQuadCurve({f.minX(), f.maxY() - 0.015 * h},
                      {(n.maxX() + f.minX()) / 2, n.maxY() + 0.005 * h});
  add(piece, bridge, std::nullopt, colors().darkLens, 1.4 * lw);
  for (const Rect& lens : {n, f}) {
    Path glass;
    glass.addRoundedRect(lens, 0.4 * lens.height(), 0.45 * lens.height());
    outlined(piece, glass, colors().darkLens, lw);
    const double y = lens.maxY() - 0.3 * lens.height();
    // The glint covers the second quarter of the lens's width, 30 percent below its top.
    add(piece, line({lens.minX() + 0.25 * lens.width(), y}, {lens.minX() + 0.5 * lens.width(), y}),
        std::nullopt, colors().lensGlint, lw)
        .setLineCap(layers::LineCap::round);
  }
}

void OutfitEffect::drawScarf(Layer& piece, double h, double lw) {
  Path wrap;
  wrap.moveTo(Point{-0.13, 0.05} * h);
  wrap.addQuadCurve(Point{0.05, -0.02} * h, Point{-0.04, 0.04} * h);
  wrap.lineTo(Point{0.05, -0.08} * h);
  wrap.addQuadCurve(Point{-0.13, -0.01} * h, Point{-0.04, -0.02} * h);
  wrap.closeSubpath();
  outlined(piece, wrap, colors().scarf, lw);
  // The tail comes after the wrap and overlaps its lower edge, so it seems to hang over it.
  outlined(piece,
           polygonPath({Point{-0.03, -0.01} * h, Point{0.02, -0.02} * h, Point{0, -0.16} * h,
                        Point{-0.05, -0.15} * h}),
           colors().scarf, lw);
  // One path holds both stripes. They follow the slanted tail: at the upper one its edges lie near
  // -0.039 h and 0.012 h.
  Path stripes;
  stripes.moveTo(Point{-0.04, -0.07} * h);
  stripes.lineTo(Point{0.012, -0.078} * h);
  stripes.moveTo(Point{-0.04, -0.115} * h);
  stripes.lineTo(Point{0.012, -0.123} * h);
  add(piece, stripes, std::nullopt, colors().stripe, 0.018 * h);  // no floor
}

void OutfitEffect::drawBellCollar(Layer& piece, double h, double lw) {
  Path strap;
  strap.moveTo(Point{-0.13, 0.04} * h);
  strap.addQuadCurve(Point{0.05, -0.03} * h, Point{-0.04, 0.03} * h);
  const double strapWidth = 0.045 * h;
  // The wider stroke below the coloured one leaves a rim of lw on both sides, which an open path
  // could not get from a single stroke.
  add(piece, strap, std::nullopt, colors().outline, 2 * lw + strapWidth)
      .setLineCap(layers::LineCap::round);
  add(piece, strap, std::nullopt, colors().collar, strapWidth).setLineCap(layers::LineCap::round);
  const double d = 0.06 * h;
  const Point c = Point{-0.005, -0.045} * h;
  outlined(piece, ellipsePath({c.x - d / 2, c.y - d / 2, d, d}), colors().bell, lw);
  // The bell's slit, half its diameter long and a little below the centre, so both ends stay
  // inside the circle.
  outlined(piece, line({c.x - 0.25 * d, c.y - 0.15 * d}, {c.x + 0.25 * d, c.y - 0.15 * d}),
           std::nullopt, lw);
}

void OutfitEffect::drawGlasses(Layer& piece, double h, double lw, bool heart) {
  const QColor frame = heart ? colors().heart : colors().bronze;
  const Rect n = scaled({-0.085, -0.04, 0.085, 0.075}, h);
  const Rect f = scaled({0.02, -0.035, 0.065, 0.065}, h);
  const double width = 1.3 * lw;
  add(piece, line({n.minX(), n.maxY() - 0.015 * h}, {n.minX() - 0.09 * h, n.maxY() + 0.005 * h}),
      std::nullopt, frame, width);
  Path bridge;
  bridge.moveTo({n.maxX(), n.midY() + 0.01 * h});
  bridge.addQuadCurve({f.minX(), f.midY() + 0.01 * h}, {(n.maxX() + f.minX()) / 2, n.maxY()});
  add(piece, bridge, std::nullopt, frame, width);
  for (const Rect& lens : {n, f}) {
    if (heart) {
      outlined(piece, heartPath(lens), colors().heart, width);
    } else {
      // The pale fill has an alpha of 0.3, so the eyes show through the round lenses; the heart
      // lenses above are opaque.
      add(piece, ellipsePath(lens), colors().paleLens, colors().bronze, width);
    }
  }
}

// Two mirrored curves run from the tip up to the notch and back. The control points lie outside
// the rectangle, but the curves do not reach them: the lobes peak at about 0.87 of the height.
Path OutfitEffect::heartPath(const Rect& r) {
  const double w = r.width(), h = r.height();
  Path p;
  p.moveTo({r.midX(), r.minY()});
  p.addCurve({r.midX(), r.maxY() - 0.25 * h}, {r.minX() - 0.1 * w, r.midY()},
             {r.minX() + 0.1 * w, r.maxY() + 0.15 * h});
  p.addCurve({r.midX(), r.minY()}, {r.maxX() - 0.1 * w, r.maxY() + 0.15 * h},
             {r.maxX() + 0.1 * w, r.midY()});
  p.closeSubpath();
  return p;
}

}  // namespace kibblet
