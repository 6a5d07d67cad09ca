/*
 * Shows a glow behind the sprite and jagged bolts around it, either crackling while charging or
 * bursting outwards in a strike. Update draws fresh random bolts on each call, so calling it
 * repeatedly is what makes them flicker. The shape layers are created once in the constructor and
 * then reused, with unneeded ones hidden. In still form only the glow remains.
 */
#include "effects/LightningEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "pet/ClosedRange.h"

namespace kibblet::effects {

using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

constexpr double pi = std::numbers::pi;

// Where along a bolt its kinks lie, and to which side of it each is pushed.
constexpr double kSparkKinks[] = {1.0 / 3, 2.0 / 3};
// Each sides array must be at least as long as its kinks array, because zigZag reads both with the
// same index.
constexpr double kSparkSides[] = {-1, 1};
constexpr double kStrikeKinks[] = {0.25, 0.5, 0.75};
constexpr double kStrikeSides[] = {-1, 1, -1};

const QColor& boltColour() {
  static const QColor colour = rgb(1, 0.88, 0.2);
  return colour;
}

}  // namespace

LightningEffect::LightningEffect(platform::RandomSource& random)
    : glow(std::make_shared<layers::GradientLayer>()),
      bolts(std::make_shared<layers::Layer>()),
      generator_(random) {
  glow->setType(layers::GradientType::radial);
  // The glow fades from a faint yellow at the centre to the same yellow at zero alpha, so the hue
  // doesn't shift towards the edge.
  glow->setColors({rgb(1, 0.9, 0.3, 0.18), rgb(1, 0.9, 0.3, 0)});
  glow->setStartPoint({0.5, 0.5});
  glow->setEndPoint({1, 1});
  glow->setHidden(true);

  bolts->setHidden(true);
  bolts->setShadowColor(boltColour());
  bolts->setShadowOpacity(0.7);
  bolts->setShadowRadius(1.2);
  bolts->setShadowOffset({0, 0});
  for (auto& shape : shapes_) {
    shape = std::make_shared<layers::ShapeLayer>();
    shape->setFillColor(std::nullopt);
    shape->setStrokeColor(boltColour());
    shape->setLineCap(layers::LineCap::round);
    shape->setLineJoin(layers::LineJoin::round);
    bolts->addSublayer(shape);
  }
}

// Charging stays at full strength. A strike fades linearly, so progress 0.25 gives 0.75, and
// progress outside 0 to 1 is clamped.
double LightningEffect::opacity(const Mode& mode) {
  if (mode.kind == Mode::Kind::charging) return 1;
  const double t = mode.progress;
  return t <= 0 ? 1 : 1 - std::min(t, 1.0);
}

double LightningEffect::strikeLength(double progress, double height) {
  // Bolts grow from 0.25 to 0.6 of the height as progress goes from 0 to 1.
  return progress <= 0 ? height * 0.25 : height * (0.25 + 0.35 * std::min(progress, 1.0));
}

Rect LightningEffect::glowFrame(const Rect& rect) {
  // Negative insets enlarge the rect: 100 by 100 becomes 120 by 130 about the same centre.
  return rect.insetBy(-0.1 * rect.width(), -0.15 * rect.height());
}

void LightningEffect::update(const std::optional<Mode>& mode, bool still, const Rect& rect) {
  // Written as a negated comparison, the test also turns away a width that is not a number.
  if (!mode || !(rect.width() > 0)) {
    glow->setHidden(true);
    bolts->setHidden(true);
    return;
  }
  const double o = opacity(*mode);
  glow->setHidden(false);
  glow->setFrame(glowFrame(rect));
  glow->setOpacity(o);

  bolts->setHidden(still);
  if (still) return;
  const layers::Layer* host = bolts->superlayer();
  // Filling the host's bounds lets the bolt paths use the same coordinates as rect.
  bolts->setFrame(host ? host->bounds() : Rect());
  bolts->setOpacity(o);

  const double h = rect.height();
  const std::vector<Path> paths = mode->kind == Mode::Kind::charging
                                      ? chargeBolts(rect, h)
                                      : strikeBolts(mode->progress, rect, h);
  const double lineWidth = floorWidth(0.016 * h, 0.6);
  for (size_t i = 0; i < shapes_.size(); ++i) {
    auto& shape = *shapes_[i];
    // The loop runs over the layers, not the paths, so layers left over from a mode with more
    // bolts are hidden, and paths beyond the number of layers would not be drawn.
    shape.setHidden(i >= paths.size());
    if (i >= paths.size()) continue;
    shape.setPath(paths[i]);
    shape.setLineWidth(lineWidth);
  }
}

std::vector<Path> LightningEffect::chargeBolts(const Rect& rect, double height) {
  std::vector<Path> paths;
  for (int i = 0; i < kChargeBolts; ++i) paths.push_back(randomBolt(rect, height));
  return paths;
}

Path LightningEffect::randomBolt(const Rect& rect, double h) {
  const double theta = generator_.real(0, 2 * pi);
  const double m = 0.02 * h;
  // The start lies on an ellipse just outside the one that fits the rect. The bolt then heads
  // outwards, at most 0.6 radians off the starting angle.
  const Point start{rect.midX() + (0.5 * rect.width() + m) * std::cos(theta),
                    rect.midY() + (0.5 * h + m) * std::sin(theta)};
  const double length = ClosedRange{0.18, 0.3}.draw(generator_) * h;
  const double phi = theta + ClosedRange{-0.6, 0.6}.draw(generator_);
  const Point end = start + Point{std::cos(phi), std::sin(phi)} * length;
  return zigZag(start, end, kSparkKinks, kSparkSides, 0.028 * h, 0.07 * h);
}

std::vector<Path> LightningEffect::strikeBolts(double progress, const Rect& rect, double h) {
  const double length = strikeLength(progress, h);
  std::vector<Path> paths;
  for (int g = 0; g < kShapes; ++g) {
    // Each bolt has an equal slot of the circle and strays at most 0.3 of a slot, so neighbours
    // stay at least 0.4 of a slot apart and never swap places.
    const double a = (g + ClosedRange{-0.3, 0.3}.draw(generator_)) * 2 * pi / kShapes;
    const Point direction{std::cos(a), std::sin(a)};
    const Point start{rect.midX() + 0.5 * rect.width() * direction.x,
                      rect.midY() + 0.5 * h * direction.y};
    paths.push_back(
        zigZag(start, start + direction * length, kStrikeKinks, kStrikeSides, 0.032 * h, 0.08 * h));
  }
  return paths;
}

Path LightningEffect::zigZag(Point from, Point to, std::span<const double> fractions,
                             std::span<const double> sides, double low, double high) {
  const Point d = to - from;
  // The lower limit avoids dividing by zero when both ends coincide.
  const double length = std::max(std::hypot(d.x, d.y), 0.001);
  // This is the direction turned a quarter counter-clockwise. For a bolt along (10, 0) it is (0,
  // 1), so side 1 pushes a kink up and side -1 down.
  const Point normal{-d.y / length, d.x / length};
  Path path;
  path.moveTo(from);
  for (size_t k = 0; k < fractions.size(); ++k) {
    const double jitter = ClosedRange{low, high}.draw(generator_);
    path.lineTo(from + d * fractions[k] + normal * (sides[k] * jitter));
  }
  path.lineTo(to);
  return path;
}

}  // namespace kibblet::effects
