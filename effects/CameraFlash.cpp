/*
 * Sets up a white glow that thins out to nothing at its rim, then reuses it for every flash by
 * moving it and replacing the animation under one key.
 */
#include "effects/CameraFlash.h"

#include <algorithm>

#include "effects/EffectColor.h"
#include "platform/layers/Animation.h"

namespace kibblet::effects {

using layers::AnimationGroup;
using layers::BasicAnimation;
using layers::KeyframeAnimation;

CameraFlash::CameraFlash() : layer(std::make_shared<layers::GradientLayer>()) {
  layer->setType(layers::GradientType::radial);
  layer->setColors({grey(1, 0.9), grey(1, 0)});
  layer->setStartPoint({0.5, 0.5});
  layer->setEndPoint({1, 1});
  layer->setOpacity(0);
}

void CameraFlash::flash(const layers::Rect& over) {
  const double side = 1.4 * std::max(over.width(), over.height());
  layer->setBounds({0, 0, side, side});
  layer->setPosition({over.midX(), over.midY()});

  AnimationGroup group;
  group.duration = kDuration;
  KeyframeAnimation fade("opacity");
  fade.values = {0.0, 1.0, 0.0};
  // The peak comes at 0.15 of 0.45 s, about 0.07 s in; the rest is a slow fade.
  fade.keyTimes = {0, 0.15, 1};
  group.add(fade);
  // With the 1.4 in side, the glow grows from 0.84 to 1.68 times the larger side.
  BasicAnimation grow("transform.scale", 0.6, 1.2);
  grow.timingFunction = layers::TimingFunction::easeOut();
  group.add(grow);
  layer->addAnimation(group, "flash");
}

}  // namespace kibblet::effects
