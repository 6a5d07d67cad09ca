/*
 * Draws one hat out of vector shapes and keeps it at the sprite's head anchor. On each call,
 * update either hides the layer and drops the hat or asks shown_ whether a redraw is due. If so,
 * makeHat builds a tilted container, adds it to the layer and passes it to the draw method for the
 * style. After that only the container's position changes, so a moving anchor costs no redrawing.
 * The draw methods work in fractions of the sprite height, with the origin at the middle of the
 * hat's base and y pointing up, and add their shapes from back to front.
 */
#include "effects/HolidayHatEffect.h"

#include <cmath>
#include <numbers>

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"
#include "platform/layers/Path.h"
#include "platform/layers/ShapeLayer.h"
#include "platform/layers/Transaction.h"

namespace kibblet {

using effects::ellipsePath;
using effects::floorWidth;
using effects::makeEffectLayer;
using effects::makeHolder;
using effects::makeShape;
using effects::outlineBrown;
using effects::rectPath;
using effects::rgb;
using effects::roundedRectPath;
using effects::starPath;
using layers::Layer;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

// Near-identical entries, such as furWhite and bunnyWhite, are separate so that one hat can be
// recoloured without touching another.
struct Colors {
  QColor outline = outlineBrown();
  QColor hatRed = rgb(0.85, 0.16, 0.18);
  QColor furWhite = rgb(0.99, 0.98, 0.96);
  QColor witch = rgb(0.2, 0.13, 0.27);
  QColor pumpkin = rgb(0.98, 0.55, 0.15);
  QColor pilgrimBlack = rgb(0.16, 0.14, 0.14);
  QColor gold = rgb(0.95, 0.78, 0.3);
  QColor bunnyWhite = rgb(0.99, 0.98, 0.97);
  QColor bunnyPink = rgb(0.98, 0.7, 0.78);
  QColor partyBlue = rgb(0.25, 0.55, 0.95);
  QColor partyYellow = rgb(1, 0.85, 0.25);
  QColor partyPink = rgb(0.98, 0.4, 0.62);
  QColor beanieTeal = rgb(0.15, 0.6, 0.62);
  QColor beanieCuff = rgb(0.1, 0.45, 0.47);
  QColor cowboyBrown = rgb(0.62, 0.4, 0.2);
  QColor cowboyBand = rgb(0.42, 0.26, 0.13);
  QColor jewelRed = rgb(0.85, 0.15, 0.25);
  QColor topHatBlack = rgb(0.13, 0.12, 0.14);
  QColor capRed = rgb(0.88, 0.2, 0.2);
  QColor capDarkRed = rgb(0.7, 0.12, 0.14);
  QColor leafGreen = rgb(0.3, 0.62, 0.25);
  QColor flowers[3] = {rgb(0.98, 0.55, 0.7), rgb(1, 0.85, 0.3), rgb(0.65, 0.55, 0.95)};
  QColor wizardPurple = rgb(0.35, 0.25, 0.7);
  QColor chefWhite = rgb(1, 1, 0.99);
};

// The colours are built once, on the first call, and shared by all hats from then on.
const Colors& colors() {
  static const Colors c;
  return c;
}

// A shape of the hat, with round joins, added on top of what the container holds. No stroke
// colour (or width 0) leaves it unstroked.
layers::ShapeLayer& add(Layer& container, const Path& path, const std::optional<QColor>& fill,
                        const std::optional<QColor>& stroke = std::nullopt, double width = 0) {
  // The container shares ownership of the shape, which is what keeps the returned reference valid
  // after this local pointer is gone. Callers use the reference for further settings, as the
  // flower crown does for its line cap.
  auto shape = makeShape(path, fill, stroke, width);
  shape->setLineJoin(layers::LineJoin::round);
  container.addSublayer(shape);
  return *shape;
}

// Outlined in the outline colour at lw.
layers::ShapeLayer& outlined(Layer& container, const Path& path, const QColor& fill, double lw) {
  return add(container, path, fill, colors().outline, lw);
}

// Builds a path in units of the sprite height: every point is multiplied by h.
class Units {
 public:
  // With h = 100, u(0.12, 0.3) is the point (12, 30). Only values that go through this class are
  // scaled, so corner radii and stroke widths passed beside it must be multiplied by h by the
  // caller.
  explicit Units(double h) : h_(h) {}
  Point operator()(double x, double y) const { return {x * h_, y * h_}; }
  Rect rect(double x, double y, double w, double hh) const {
    return {x * h_, y * h_, w * h_, hh * h_};
  }
  // The rectangle of a circle of diameter d about (x, y).
  Rect circle(double x, double y, double d) const { return rect(x - d / 2, y - d / 2, d, d); }
  // The points are given unscaled, as plain fractions, and are multiplied here. Passing points
  // already made with operator() would scale them twice. The last point is joined back to the
  // first.
  Path polygon(std::initializer_list<Point> unitPoints) const {
    Path p;
    bool first = true;
    for (Point q : unitPoints) {
      if (first) {
        p.moveTo(q * h_);
        first = false;
      } else {
        p.lineTo(q * h_);
      }
    }
    p.closeSubpath();
    return p;
  }

 private:
  double h_;
};

}  // namespace

const std::array<HolidayHatEffect::Style, HolidayHatEffect::kStyleCount>&
HolidayHatEffect::allStyles() {
  // The list must grow together with the enum and kStyleCount. Too many entries fail to compile,
  // but too few leave zero-valued elements at the end, which read as santa.
  static const std::array<Style, kStyleCount> styles{
      Style::santa,       Style::witch,     Style::pilgrim, Style::bunnyEars, Style::partyHat,
      Style::beanie,      Style::cowboyHat, Style::crown,   Style::topHat,    Style::baseballCap,
      Style::flowerCrown, Style::wizardHat, Style::chefHat,
  };
  return styles;
}

// A positive angle leans the hat to the left, towards the back of a pet that faces right. The
// final return is reached only by a value outside the enum.
double HolidayHatEffect::tilt(Style style) {
  switch (style) {
    case Style::santa:
      return 0.35;
    case Style::witch:
      return 0.22;
    case Style::pilgrim:
      return 0.12;
    case Style::bunnyEars:
      return 0.18;
    case Style::partyHat:
      return 0.25;
    case Style::beanie:
      return 0.1;
    case Style::cowboyHat:
      return 0.12;
    case Style::crown:
      return 0.08;
    case Style::topHat:
      return 0.12;
    case Style::baseballCap:
      return 0.06;
    case Style::flowerCrown:
      return 0.06;
    case Style::wizardHat:
      return 0.25;
    case Style::chefHat:
      return 0.08;
  }
  return 0;
}

HolidayHatEffect::HolidayHatEffect() : layer(makeEffectLayer()) {}

void HolidayHatEffect::update(std::optional<Style> style, std::optional<Point> anchor,
                              const Rect& rect) {
  if (!style) {
    shown_.hide(*layer);
    // Dropping the hat here makes hat() report none while hidden, and lets the check further down
    // skip positioning when there is nothing to place.
    hat_.reset();
    return;
  }
  // The style is part of the key, so a change of hat redraws even when the bounds stay the same.
  // The still flag is a constant false because these hats have no animation to stop. The anchor is
  // left out of the key, since it is handled by moving the finished hat.
  if (shown_.show(*layer, rect, false, *style)) hat_ = makeHat(*style, rect.height());
  if (!hat_) return;
  const Point a = anchor.value_or(kDefaultAnchor);
  // The anchor is a fraction of the rect, measured from its minimum corner. For a 100 by 80 rect
  // at (0, 0), the default anchor gives (61, 66.4).
  const Point target{rect.minX() + a.x * rect.width(), rect.minY() + a.y * rect.height()};
  // An unmoved hat needs no transaction. When it does move, actions are disabled so that the layer
  // jumps with the sprite's head instead of easing after it; the transaction ends with this block.
  if (hat_->position() != target) {
    layers::Transaction moving;
    moving.setDisableActions(true);
    hat_->setPosition(target);
  }
}

std::shared_ptr<Layer> HolidayHatEffect::makeHat(Style style, double h) {
  const double lw = floorWidth(0.018 * h, 0.6);
  auto hat = std::make_shared<Layer>();
  // The shapes are drawn around the container's origin and the tilt is set on the container, so
  // the draw methods can treat every hat as upright.
  hat->setTransform(layers::AffineTransform::rotation(tilt(style)));
  layer->addSublayer(hat);
  switch (style) {
    case Style::santa:
      drawSanta(*hat, h, lw);
      break;
    case Style::witch:
      drawWitch(*hat, h, lw);
      break;
    case Style::pilgrim:
      drawPilgrim(*hat, h, lw);
      break;
    case Style::bunnyEars:
      drawBunnyEars(*hat, h, lw);
      break;
    case Style::partyHat:
      drawPartyHat(*hat, h, lw);
      break;
    case Style::beanie:
      drawBeanie(*hat, h, lw);
      break;
    case Style::cowboyHat:
      drawCowboyHat(*hat, h, lw);
      break;
    case Style::crown:
      drawCrown(*hat, h, lw);
      break;
    case Style::topHat:
      drawTopHat(*hat, h, lw);
      break;
    case Style::baseballCap:
      drawBaseballCap(*hat, h, lw);
      break;
    case Style::flowerCrown:
      drawFlowerCrown(*hat, h, lw);
      break;
    case Style::wizardHat:
      drawWizardHat(*hat, h, lw);
      break;
    case Style::chefHat:
      drawChefHat(*hat, h, lw);
      break;
  }
  return hat;
}

// The path calls take the end point first and the control points after it, here and in the methods
// below. The first curve therefore ends at the drooping tip, (-0.143, 0.255), and the second
// returns to the right end of the base.
void HolidayHatEffect::drawSanta(Layer& hat, double h, double lw) {
  const Units u(h);
  const double w = 0.26, t = 0.3;
  Path body;
  body.moveTo(u(-0.5 * w, 0));
  body.addQuadCurve(u(-0.55 * w, 0.85 * t), u(-0.1 * w, 0.9 * t));
  body.addQuadCurve(u(0.5 * w, 0), u(0.45 * w, 0.95 * t));
  body.closeSubpath();
  outlined(hat, body, colors().hatRed, lw);
  // The fur band is centred on the base line. Its corner radius is half its height, which makes
  // the ends fully round.
  outlined(hat, roundedRectPath(u.rect(-0.6 * w, -0.0375, 1.2 * w, 0.075), 0.0375 * h),
           colors().furWhite, lw);
  // The bobble uses the same coordinates as the tip of the body, so the two must be changed
  // together.
  outlined(hat, ellipsePath(u.circle(-0.55 * w, 0.85 * t, 0.09)), colors().furWhite, lw);
}

// The brim goes in first so that the cone covers its middle, and the hat band last so that it lies
// on the cone. The band is narrower at the top than at the bottom to follow the cone's slope.
void HolidayHatEffect::drawWitch(Layer& hat, double h, double lw) {
  const Units u(h);
  outlined(hat, ellipsePath(u.rect(-0.23, -0.04, 0.46, 0.08)), colors().witch, lw);
  const double c = 0.24, tip = 0.42;
  Path cone;
  cone.moveTo(u(-0.5 * c, 0));
  cone.addQuadCurve(u(-0.7 * c, tip), u(-0.15 * c, 0.6 * tip));
  cone.addQuadCurve(u(0.5 * c, 0), u(0.2 * c, 0.55 * tip));
  cone.closeSubpath();
  outlined(hat, cone, colors().witch, lw);
  outlined(hat,
           u.polygon({{-0.5 * c, 0.016}, {0.5 * c, 0.016}, {0.42 * c, 0.071}, {-0.44 * c, 0.071}}),
           colors().pumpkin, lw);
}

void HolidayHatEffect::drawPilgrim(Layer& hat, double h, double lw) {
  const Units u(h);
  const QColor band = rgb(0.5, 0.36, 0.2);
  outlined(hat, ellipsePath(u.rect(-0.2, -0.035, 0.4, 0.07)), colors().pilgrimBlack, lw);
  outlined(hat, u.polygon({{-0.12, 0}, {-0.095, 0.26}, {0.095, 0.26}, {0.12, 0}}),
           colors().pilgrimBlack, lw);
  outlined(hat, u.polygon({{-0.12, 0.021}, {0.12, 0.021}, {0.114, 0.081}, {-0.114, 0.081}}), band,
           lw);
  // The buckle is a square centred at 0.051, halfway between the band's edges at 0.021 and 0.081.
  // At 0.075 it is taller than the 0.06 band, so its gold frame stands out above and below.
  add(hat, rectPath(u.circle(0, 0.051, 0.075)), colors().pilgrimBlack, colors().gold, 1.6 * lw);
}

void HolidayHatEffect::drawBunnyEars(Layer& hat, double h, double lw) {
  const Units u(h);
  Path band;
  band.moveTo(u(-0.15, -0.02));
  band.addQuadCurve(u(0.15, -0.02), u(0, 0.06));
  // The headband is an open curve, so it has a stroke and no fill. Its middle rises to 0.02,
  // halfway between the ends at -0.02 and the control point at 0.06.
  add(hat, band, std::nullopt, colors().bunnyPink, 0.035 * h);
  struct Ear {
    Point at;
    double angle;
    double length;
  };
  // The ears differ in angle and length: the left one leans left, while the right one is longer
  // and leans slightly right.
  const Ear ears[] = {{{-0.07, 0.01}, 0.18, 0.3}, {{0.06, 0.01}, -0.06, 0.36}};
  for (const Ear& ear : ears) {
    // Each ear gets its own holder placed at its foot. The ellipses start at y = 0 in the holder,
    // so the rotation swings the ear about its foot and keeps it on the band.
    auto holder = makeHolder(ear.at * h);
    holder->setTransform(layers::AffineTransform::rotation(ear.angle));
    outlined(*holder, ellipsePath(u.rect(-0.05, 0, 0.1, ear.length)), colors().bunnyWhite, lw);
    add(*holder, ellipsePath(u.rect(-0.025, 0.12 * ear.length, 0.05, 0.75 * ear.length)),
        colors().bunnyPink);
    hat.addSublayer(holder);
  }
}

void HolidayHatEffect::drawPartyHat(Layer& hat, double h, double lw) {
  const Units u(h);
  outlined(hat, u.polygon({{-0.1, 0}, {0, 0.3}, {0.1, 0}}), colors().partyBlue, lw);
  for (double g : {0.25, 0.55}) {
    // g is how far up the cone a stripe starts, s the cone's half-width there, and q the factor by
    // which the cone narrows over the stripe's height of 0.03. For g = 0.25, y and s are both
    // 0.075 and q is about 0.867, so the top edge has half-width 0.065, exactly the cone's at
    // 0.105. g must stay below 0.9, or the stripe reaches the tip.
    const double y = 0.3 * g, s = (1 - g) * 0.1, q = 1 - 0.03 / (0.3 - y);
    add(hat, u.polygon({{-s, y}, {s, y}, {s * q, y + 0.03}, {-s * q, y + 0.03}}),
        colors().partyYellow);
  }
  outlined(hat, ellipsePath(u.rect(-0.04, 0.276, 0.08, 0.08)), colors().partyPink, lw);
}

void HolidayHatEffect::drawBeanie(Layer& hat, double h, double lw) {
  const Units u(h);
  Path dome;
  dome.moveTo(u(-0.15, 0));
  // A cubic curve with both control points at 0.26 peaks at three quarters of that, 0.195. The
  // bobble's lower edge is at 0.19, so it just overlaps the dome.
  dome.addCurve(u(0.15, 0), u(-0.15, 0.26), u(0.15, 0.26));
  dome.closeSubpath();
  outlined(hat, dome, colors().beanieTeal, lw);
  outlined(hat, roundedRectPath(u.rect(-0.162, -0.035, 0.324, 0.07), 0.07 / 3 * h),
           colors().beanieCuff, lw);
  outlined(hat, ellipsePath(u.circle(0, 0.225, 0.07)), colors().furWhite, lw);
}

void HolidayHatEffect::drawCowboyHat(Layer& hat, double h, double lw) {
  const Units u(h);
  Path brim;
  brim.moveTo(u(-0.25, 0.05));
  // The lower edge dips to -0.01 in the middle and the returning upper edge to 0.02. The brim is
  // thus 0.03 thick at its centre and runs to points at the raised ends.
  brim.addQuadCurve(u(0.25, 0.05), u(0, -0.07));
  brim.addQuadCurve(u(-0.25, 0.05), u(0, -0.01));
  brim.closeSubpath();
  outlined(hat, brim, colors().cowboyBrown, lw);
  Path crown;
  crown.moveTo(u(-0.12, 0));
  crown.lineTo(u(-0.1008, 0.2));
  // The control point below the corners dents the top of the crown, down to 0.178 in the middle.
  crown.addQuadCurve(u(0.1008, 0.2), u(0, 0.156));
  crown.lineTo(u(0.12, 0));
  crown.closeSubpath();
  outlined(hat, crown, colors().cowboyBrown, lw);
  outlined(hat, rectPath(u.rect(-0.1176, 0.01, 0.2352, 0.045)), colors().cowboyBand, lw);
}

void HolidayHatEffect::drawCrown(Layer& hat, double h, double lw) {
  const Units u(h);
  outlined(hat,
           u.polygon({{-0.12, 0},
                      {-0.12, 0.16},
                      {-0.06, 0.088},
                      {0, 0.168},
                      {0.06, 0.088},
                      {0.12, 0.16},
                      {0.12, 0}}),
           colors().gold, lw);
  outlined(hat, ellipsePath(u.circle(0, 0.0595, 0.055)), colors().jewelRed, lw);
}

void HolidayHatEffect::drawTopHat(Layer& hat, double h, double lw) {
  const Units u(h);
  outlined(hat, roundedRectPath(u.rect(-0.17, -0.0225, 0.34, 0.045), 0.0225 * h),
           colors().topHatBlack, lw);
  // The body widens slightly upwards, from a half-width of 0.1 to 0.108, and covers the middle of
  // the brim drawn before it.
  outlined(hat, u.polygon({{-0.1, 0}, {-0.108, 0.26}, {0.108, 0.26}, {0.1, 0}}),
           colors().topHatBlack, lw);
  outlined(hat, rectPath(u.rect(-0.1, 0.02, 0.2, 0.05)), colors().hatRed, lw);
}

void HolidayHatEffect::drawBaseballCap(Layer& hat, double h, double lw) {
  const Units u(h);
  Path visor;
  // The visor points right, the way the pet faces. It starts at 0.056, inside the crown's
  // half-width of 0.14, so the crown drawn next hides its inner end.
  visor.moveTo(u(0.056, 0.02));
  visor.addQuadCurve(u(0.28, -0.005), u(0.168, 0.04));
  visor.addQuadCurve(u(0.056, -0.03), u(0.168, -0.04));
  visor.closeSubpath();
  outlined(hat, visor, colors().capDarkRed, lw);
  Path crown;
  crown.moveTo(u(-0.14, 0));
  crown.addCurve(u(0.14, 0), u(-0.14, 0.2025), u(0.14, 0.2025));
  crown.closeSubpath();
  outlined(hat, crown, colors().capRed, lw);
  outlined(hat, ellipsePath(u.circle(0, 0.167, 0.04)), colors().capDarkRed, lw);
}

void HolidayHatEffect::drawFlowerCrown(Layer& hat, double h, double lw) {
  const Units u(h);
  Path vine;
  vine.moveTo(u(-0.15, 0.01));
  vine.addQuadCurve(u(0.15, 0.01), u(0, 0.05));
  add(hat, vine, std::nullopt, colors().leafGreen, 1.6 * lw).setLineCap(layers::LineCap::round);
  const double p = 0.035;
  const double spots[] = {-0.4, -0.13, 0.13, 0.4};
  for (int j = 0; j < 4; ++j) {
    const double t = spots[j];
    // t is a position along the vine, as a fraction of its 0.3 width. Flowers nearer the middle
    // sit higher to follow the arch: t = 0.13 gives y of about 0.039, t = 0.4 about 0.032.
    const Point f{0.3 * t, 0.03 + 0.012 * (1 - 2 * std::abs(t))};
    for (int k = 0; k < 5; ++k) {
      // Five petals stand 72 degrees apart, the first straight up. The gold centre is added after
      // them to cover their inner ends, and the fourth flower takes the first colour again.
      const double theta = (90.0 + 72.0 * k) * std::numbers::pi / 180;
      add(hat,
          ellipsePath(
              u.circle(f.x + 0.7 * p * std::cos(theta), f.y + 0.7 * p * std::sin(theta), p)),
          colors().flowers[j % 3], colors().outline, 0.6 * lw);
    }
    add(hat, ellipsePath(u.circle(f.x, f.y, 0.7 * p)), colors().gold);
  }
}

void HolidayHatEffect::drawWizardHat(Layer& hat, double h, double lw) {
  const Units u(h);
  outlined(hat, ellipsePath(u.rect(-0.2, -0.03, 0.4, 0.06)), colors().wizardPurple, lw);
  Path cone;
  cone.moveTo(u(-0.12, 0));
  cone.addQuadCurve(u(-0.02, 0.4), u(-0.048, 0.2));
  cone.addQuadCurve(u(0.12, 0), u(0.072, 0.18));
  cone.closeSubpath();
  outlined(hat, cone, colors().wizardPurple, lw);
  struct Star {
    double x, y, size;
  };
  for (const Star& s : {Star{-0.03, 0.12, 0.05}, Star{0.04, 0.24, 0.04}, Star{-0.02, 0.32, 0.03}}) {
    // The star's centre is already scaled by u, whereas its size is a diameter in sprite heights,
    // so it is halved and scaled here.
    add(hat, wizardStar(u(s.x, s.y), s.size / 2 * h), colors().gold);
  }
}

void HolidayHatEffect::drawChefHat(Layer& hat, double h, double lw) {
  const Units u(h);
  // The middle puff comes last so that it overlaps the two beside it. Adding 0.04 to p.y gives
  // each puff's centre.
  for (Point p : {Point{-0.07, 0.1}, Point{0.07, 0.1}, Point{0, 0.16}}) {
    outlined(hat, ellipsePath(u.rect(p.x - 0.075, p.y - 0.035, 0.15, 0.15)), colors().chefWhite,
             lw);
  }
  outlined(hat, roundedRectPath(u.rect(-0.12, -0.024, 0.24, 0.08), 0.02 * h), colors().chefWhite,
           lw);
  const QColor pleat = rgb(0.88, 0.88, 0.9);
  Path pleats;
  // Each moveTo starts a new subpath, so both pleats share one shape and one stroke.
  for (double x : {-0.048, 0.048}) {
    pleats.moveTo(u(x, -0.012));
    pleats.lineTo(u(x, 0.044));
  }
  add(hat, pleats, std::nullopt, pleat, 0.6 * lw);
}

Path HolidayHatEffect::wizardStar(Point centre, double radius) {
  return starPath(centre, radius, 0.45 * radius);
}

}  // namespace kibblet
