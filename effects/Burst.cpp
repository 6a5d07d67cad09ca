/*
 * Sets the completion before any piece can be added, so it covers all their animations.
 */
#include "effects/Burst.h"

#include "platform/layers/Engine.h"

namespace kibblet::effects {

Burst::Burst(layers::Layer& host, layers::Point at)
    : container_(std::make_shared<layers::Layer>()) {
  container_->setPosition(at);
  // Weak, so the waiting completion does not itself keep the container alive.
  std::weak_ptr<layers::Layer> weak = container_;
  transaction_.setCompletion([weak] {
    if (auto container = weak.lock()) container->removeFromSuperlayer();
  });
  host.addSublayer(container_);
}

void startAfter(layers::Animation& animation, double delay) {
  animation.beginTime = layers::mediaTime() + delay;
  animation.fillMode = layers::FillMode::backwards;
}

}  // namespace kibblet::effects
