/*
 * Every call to play opens a burst container at the given point and fills it with stars that share
 * one orbit path. Each star carries a single group that combines circling, spinning and fading,
 * and the group's duration ends the endless repeats inside it.
 */
#include "effects/DizzyStarsEffect.h"

#include <numbers>

#include "effects/Burst.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"
#include "platform/layers/Animation.h"

namespace kibblet::effects {

using layers::AnimationGroup;
using layers::BasicAnimation;
using layers::KeyframeAnimation;
using layers::Path;
using layers::Point;

namespace {

const QColor& starColour() {
  static const QColor colour = rgb(1, 0.86, 0.25);
  return colour;
}

const QColor& starEdgeColour() {
  static const QColor colour = rgb(0.6, 0.42, 0.05);
  return colour;
}

}  // namespace

DizzyStarsEffect::DizzyStarsEffect() : layer(std::make_shared<layers::Layer>()) {}

Path DizzyStarsEffect::orbitPath(double scale) {
  return ellipsePath({-11 * scale, -3.5 * scale, 22 * scale, 7 * scale});
}

Path DizzyStarsEffect::starPath(double size) {
  // The qualified name is needed because the member of the same name hides the free function. At 6
  // k across, the outer radius is 3 k and the inner about 1.3 k.
  return effects::starPath({0, 0}, size / 2, size / 4.6);
}

void DizzyStarsEffect::play(Point at, double scale) {
  Burst burst(*layer, at);
  const Path orbit = orbitPath(scale);
  for (int i = 0; i < kStars; ++i) {
    auto star = makeRoundShape(starPath(6 * scale), starColour(), starEdgeColour(),
                               floorWidth(0.6 * scale, 0.5));
    star->setOpacity(0);

    AnimationGroup group;
    group.duration = kDuration;
    KeyframeAnimation circle("position");
    circle.path = orbit;
    circle.calculationMode = layers::CalculationMode::paced;
    circle.duration = kLap;
    circle.repeatCount = layers::repeatForever;
    // Starts the three stars 0, 0.2 and 0.4 s into the 0.6 s lap, which places them a third of the
    // orbit apart.
    circle.timeOffset = i * kLap / kStars;
    group.add(circle);
    BasicAnimation spin("transform.rotation", 0.0, 2 * std::numbers::pi);
    spin.duration = kLap;
    spin.repeatCount = layers::repeatForever;
    group.add(spin);
    KeyframeAnimation fade("opacity");
    fade.values = {0.0, 1.0, 1.0, 0.0};
    // Of 1.2 s, the first 0.12 s fade the star in and the fade-out begins at 0.78 s, during the
    // second lap.
    fade.keyTimes = {0, 0.1, 0.65, 1};
    fade.duration = kDuration;
    group.add(fade);

    burst.container().addSublayer(star);
    star->addAnimation(group, "dizzy");
  }
}

}  // namespace kibblet::effects
