/*
 * Fires one-shot fireworks: burst() picks a colour, then sends a ring of sparks along curved paths
 * while they shrink and fade. The caller gets the place of each shot from shotPoint() and passes
 * it in. The colour counter is the one piece of state that lasts between bursts.
 */
#include "effects/FireworksEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/Burst.h"
#include "effects/EffectColor.h"
#include "platform/layers/Animation.h"

namespace kibblet::effects {

using layers::AnimationGroup;
using layers::BasicAnimation;
using layers::KeyframeAnimation;
using layers::Path;
using layers::Point;

FireworksEffect::FireworksEffect() : layer(std::make_shared<layers::Layer>()) {}

const std::vector<QColor>& FireworksEffect::defaultPalette() {
  static const std::vector<QColor> colours = {rgb(1, 0.84, 0.3), rgb(1, 0.42, 0.5),
                                              rgb(0.45, 0.8, 1), rgb(0.6, 0.95, 0.5),
                                              rgb(0.85, 0.6, 1)};
  return colours;
}

const std::vector<QColor>& FireworksEffect::warmPalette() {
  static const std::vector<QColor> colours = {rgb(1, 0.85, 0.35), rgb(1, 0.68, 0.2),
                                              rgb(1, 0.95, 0.65)};
  return colours;
}

Point FireworksEffect::shotPoint(int shot, const layers::Rect& spriteFrame, double scale) {
  // Sideways places repeat every three shots and heights every two, so the pattern repeats after
  // six. Shot 4 is central and low, shot 5 right and high. Shots count from 0, since % keeps a
  // negative sign.
  return {spriteFrame.midX() + ((shot % 3) - 1) * 0.45 * spriteFrame.width(),
          spriteFrame.maxY() + 22 * scale + (shot % 2) * 10 * scale};
}

Path FireworksEffect::sparkPath(int spark, double scale) {
  const double r = 26 * scale;
  const double a = spark * 2 * std::numbers::pi / kSparks;
  const Point end{r * std::cos(a), r * std::sin(a) - 0.25 * r};
  Path path;
  path.moveTo({0, 0});
  // The control point lies above the straight line to the end, which bends the flight. At scale 1,
  // spark 0 ends at (26, -6.5) with its control at (20.8, 0), so it leaves level and then sinks.
  path.addQuadCurve(end, {0.8 * end.x, 0.8 * end.y + 0.2 * r});
  return path;
}

void FireworksEffect::burst(const std::optional<std::vector<QColor>>& palette, Point at,
                            double scale) {
  // An empty palette would leave no colour to pick; it counts as no palette.
  const std::vector<QColor>& colours = palette && !palette->empty() ? *palette : defaultPalette();
  // Picked once per burst, so its sparks share a colour. The count runs on across palettes: at 7,
  // the five default colours give index 2 and three warm ones index 1.
  const QColor colour = colours[size_t(nextColor_ % int64_t(colours.size()))];
  ++nextColor_;

  Burst burst(*layer, at);
  // Sparks never get smaller than 2 points: scale 0.5 would give 1.5.
  const double s = std::max(3 * scale, 2.0);
  for (int m = 0; m < kSparks; ++m) {
    auto spark = std::make_shared<layers::Layer>();
    spark->setBounds({0, 0, s, s});
    spark->setCornerRadius(s / 2);
    spark->setBackgroundColor(colour);
    spark->setOpacity(0);

    AnimationGroup group;
    group.duration = kDuration;
    KeyframeAnimation fly("position");
    fly.path = sparkPath(m, scale);
    fly.timingFunction = layers::TimingFunction(0.1, 0.7, 0.3, 1.0);
    group.add(fly);
    KeyframeAnimation fade("opacity");
    fade.values = {1.0, 1.0, 0.0};
    fade.keyTimes = {0, 0.55, 1};
    group.add(fade);
    group.add(BasicAnimation("transform.scale", 1.3, 0.5));

    burst.container().addSublayer(spark);
    spark->addAnimation(group, "spark");
  }
}

}  // namespace kibblet::effects
