/*
 * Launches short-lived keycap layers that fly from one point to another and then remove
 * themselves. Each spawn first passes the rate and count limits in admits, then builds the cap,
 * picks a letter and a sideways drift at random, and starts one group of animations. The holder's
 * sublayers double as the count of caps in flight, so nothing else may be added to it.
 */
#include "effects/KeycapEffect.h"

#include <QFont>
#include <QFontDatabase>

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "pet/ClosedRange.h"
#include "platform/layers/Animation.h"
#include "platform/layers/TextLayer.h"
#include "platform/layers/Transaction.h"

namespace kibblet::effects {

using layers::AnimationGroup;
using layers::BasicAnimation;
using layers::KeyframeAnimation;
using layers::Point;

KeycapEffect::KeycapEffect(const platform::MonotonicClock& clock, platform::RandomSource& random)
    : layer(std::make_shared<layers::Layer>()), generator_(random), clock_(clock) {}

const QString& KeycapEffect::letters() {
  static const QString set = QStringLiteral("asdfjkl;eriou#!?");
  return set;
}

bool KeycapEffect::admits(std::optional<double> lastSpawn, double now, size_t inFlight) {
  // The first keycap has no earlier time to wait for. A gap of exactly the minimum interval is
  // allowed.
  if (lastSpawn && now - *lastSpawn < kMinimumInterval) return false;
  return inFlight < kMaximumInFlight;
}

double KeycapEffect::tilt(double drift) { return drift > 0 ? -kTilt : kTilt; }

void KeycapEffect::spawn(Point from, Point to, double scale, double contentsScale) {
  const double now = clock_.now();
  if (!admits(lastSpawn_, now, layer->sublayers().size())) return;
  // Refused calls return before this, so they don't push back the next keycap.
  lastSpawn_ = now;

  const double s = 9 * scale;
  auto keycap = std::make_shared<layers::Layer>();
  keycap->setBounds({0, 0, s, s});
  keycap->setCornerRadius(0.22 * s);
  keycap->setBackgroundColor(grey(0.99));
  keycap->setBorderColor(grey(0.35));
  keycap->setBorderWidth(floorWidth(0.07 * s, 0.5));
  keycap->setShadowColor(grey(0.25));
  keycap->setShadowOpacity(0.9);
  // With no blur, the shadow is a hard copy shifted down, which reads as the side of the key.
  keycap->setShadowRadius(0);
  keycap->setShadowOffset({0, -0.12 * s});

  auto letter = std::make_shared<layers::TextLayer>();
  const auto index = generator_.integer(0, letters().size() - 1);
  letter->setString(letters().mid(index, 1));
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setWeight(QFont::ExtraBold);
  letter->setFont(font);
  letter->setFontSize(0.72 * s);
  letter->setForegroundColor(grey(0.18));
  letter->setAlignment(layers::TextAlignment::center);
  letter->setContentsScale(contentsScale);
  letter->setFrame({0, 0.06 * s, s, 0.9 * s});
  keycap->addSublayer(letter);

  const double drift = ClosedRange{-s, s}.draw(generator_);
  const Point landing{to.x + drift, to.y};
  keycap->setPosition(landing);
  // The cap's own state is its landing point and zero opacity, so it can't flash up between the
  // end of the animation and its removal.
  keycap->setOpacity(0);

  layers::Transaction transaction;
  std::weak_ptr<layers::Layer> weak = keycap;
  // The completion is set before the animation is added, so that it waits for that animation. The
  // weak pointer avoids keeping alive a cap that has gone already.
  transaction.setCompletion([weak] {
    if (auto k = weak.lock()) k->removeFromSuperlayer();
  });
  layer->addSublayer(keycap);

  AnimationGroup group;
  group.duration = kDuration;
  BasicAnimation move("position", from, landing);
  move.timingFunction = layers::TimingFunction::easeOut();
  group.add(move);
  KeyframeAnimation pop("transform.scale");
  // The cap overshoots to 1.15 about 0.2 s into the 1.1 s flight, then settles and shrinks a
  // little while it fades.
  pop.values = {0.3, 1.15, 1.0, 0.9};
  pop.keyTimes = {0, 0.18, 0.4, 1};
  group.add(pop);
  group.add(BasicAnimation("transform.rotation.z", 0.0, tilt(drift)));
  KeyframeAnimation fade("opacity");
  fade.values = {1.0, 1.0, 0.0};
  fade.keyTimes = {0, 0.6, 1};
  group.add(fade);
  keycap->addAnimation(group, "pop");
}

}  // namespace kibblet::effects
