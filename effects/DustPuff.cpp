/*
 * Throws six round puffs outward from a landing point, three to each side, growing and fading as
 * they go. cloud() works out sizes and positions for level ground, and puff() turns the whole
 * container to the real edge, so the geometry needs no case per edge.
 */
#include "effects/DustPuff.h"

#include "effects/Burst.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "platform/layers/Animation.h"

namespace kibblet::effects {

using layers::AnimationGroup;
using layers::BasicAnimation;
using layers::KeyframeAnimation;
using layers::Point;

DustPuff::DustPuff() : layer(std::make_shared<layers::Layer>()) {}

DustPuff::Cloud DustPuff::cloud(int side, int i, double scale) {
  const double b = 7 * scale;
  // The divisor is a double because i / 3 in integers would be 0 for the first two clouds. At
  // scale 1 the nearest cloud is 7.5 wide and ends 7.3 out; the farthest is 5.6 wide and ends 22
  // out.
  const double t = i / 3.0;
  const double d = (1.2 - 0.4 * t) * b;
  return {d, {side * 0.3 * d, 0.4 * d}, {side * 22 * scale * t, (1.1 - 0.5 * t) * d}};
}

void DustPuff::puff(Point at, double angle, double scale) {
  Burst burst(*layer, at);
  burst.container().setTransform(layers::AffineTransform::rotation(angle));
  const QColor fill = grey(0.78, 0.85);
  const QColor border = grey(0.55, 0.6);
  for (int side : {-1, 1}) {
    for (int i = 1; i <= 3; ++i) {
      const Cloud c = cloud(side, i, scale);
      auto puff = std::make_shared<layers::Layer>();
      puff->setBounds({0, 0, c.diameter, c.diameter});
      puff->setCornerRadius(c.diameter / 2);
      puff->setBackgroundColor(fill);
      puff->setBorderColor(border);
      puff->setBorderWidth(floorWidth(0.08 * c.diameter, 0.5));
      puff->setPosition(c.end);
      // The layer rests at its end point with opacity 0, so the puff is visible only through the
      // fade keyframes.
      puff->setOpacity(0);

      AnimationGroup group;
      group.duration = kDuration;
      BasicAnimation move("position", c.start, c.end);
      move.timingFunction = layers::TimingFunction(0.1, 0.8, 0.3, 1.0);
      group.add(move);
      BasicAnimation grow("transform.scale", 0.4, 1.3);
      grow.timingFunction = layers::TimingFunction::easeOut();
      group.add(grow);
      KeyframeAnimation fade("opacity");
      fade.values = {0.0, 1.0, 1.0, 0.0};
      fade.keyTimes = {0, 0.1, 0.45, 1};
      group.add(fade);

      burst.container().addSublayer(puff);
      puff->addAnimation(group, "puff");
    }
  }
}

}  // namespace kibblet::effects
