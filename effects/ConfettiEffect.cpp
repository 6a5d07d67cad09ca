/*
 * Each burst gets its own container at the given point, and the strips inside it are moved, spun
 * and faded by one animation group each. Paths are therefore relative to the burst point, and
 * bursts can overlap without disturbing each other.
 */
#include "effects/ConfettiEffect.h"

#include <algorithm>

#include "effects/Burst.h"
#include "effects/EffectColor.h"
#include "pet/ClosedRange.h"
#include "platform/layers/Animation.h"

namespace kibblet::effects {

using layers::AnimationGroup;
using layers::BasicAnimation;
using layers::KeyframeAnimation;
using layers::Path;
using layers::Point;

ConfettiEffect::ConfettiEffect(platform::RandomSource& random)
    : layer(std::make_shared<layers::Layer>()), random_(random) {}

const std::array<QColor, 5>& ConfettiEffect::palette() {
  static const std::array<QColor, 5> colours = {rgb(1, 0.42, 0.5), rgb(0.45, 0.8, 1),
                                                rgb(1, 0.84, 0.3), rgb(0.6, 0.95, 0.5),
                                                rgb(0.85, 0.6, 1)};
  return colours;
}

layers::Size ConfettiEffect::stripSize(double scale) {
  return {std::max(2.2 * scale, 1.5), std::max(4.5 * scale, 3.0)};
}

// Dividing by kStrips - 1 makes u run from exactly -0.5 to 0.5. With k = 1 and no jitter, strip 0
// lands at x -34 and strip 17 at 34; the apex lies at 0.6 of that way, 21 to 30 high depending on
// the height factor.
Path ConfettiEffect::flightPath(int strip, double jitter, double height, double scale) {
  const double k = scale;
  const double u = strip / double(kStrips - 1) - 0.5;
  const double h = height * 30 * k;
  const double dx = (2 * u + jitter) * 34 * k;
  const double a = 0.6 * dx;
  Path path;
  path.moveTo({0, 0});
  path.addQuadCurve({a, h}, {0.4 * a, 1.1 * h});
  path.addCurve({dx, -12 * k}, {a + 6 * k, 0.6 * h}, {dx - 6 * k, 0.4 * h - 12 * k});
  return path;
}

void ConfettiEffect::burst(Point at, double scale) {
  Burst burst(*layer, at);
  const layers::Size size = stripSize(scale);
  for (int f = 0; f < kStrips; ++f) {
    auto strip = std::make_shared<layers::Layer>();
    strip->setBounds({0, 0, size.width, size.height});
    strip->setBackgroundColor(palette()[f % 5]);
    // The strip is visible only through the fade animation, so it does not linger at the origin
    // once that ends.
    strip->setOpacity(0);

    const double jitter = ClosedRange{-0.15, 0.15}.draw(random_);
    const double height = ClosedRange{0.7, 1}.draw(random_);
    const double spin = ClosedRange{4, 9}.draw(random_);

    AnimationGroup group;
    group.duration = kDuration;
    KeyframeAnimation flight("position");
    flight.path = flightPath(f, jitter, height, scale);
    // Paced keeps the speed even along the path, although its two curves differ in length.
    flight.calculationMode = layers::CalculationMode::paced;
    group.add(flight);
    // Neighbouring strips turn in opposite directions.
    group.add(BasicAnimation("transform.rotation.z", 0.0, f % 2 == 0 ? spin : -spin));
    KeyframeAnimation fade("opacity");
    fade.values = {1.0, 1.0, 0.0};
    fade.keyTimes = {0, 0.7, 1};
    group.add(fade);

    burst.container().addSublayer(strip);
    strip->addAnimation(group, "confetti");
  }
}

}  // namespace kibblet::effects
