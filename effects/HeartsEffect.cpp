/*
 * Makes hearts from one outline and one palette for three uses. drift() is driven by state and
 * rebuilds its looping hearts in layer when its key changes, while burst() and floatHeart() add
 * short-lived ones to burstLayer on each call. The moving hearts have an opacity of 0 of their own
 * and are shown by their fade keyframes. nextFloat_ carries the colour and lean from one floating
 * heart to the next.
 */
#include "effects/HeartsEffect.h"

#include <cmath>
#include <numbers>

#include "effects/Burst.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"
#include "platform/layers/Animation.h"
#include "platform/layers/Transaction.h"

namespace kibblet::effects {

using layers::AnimationGroup;
using layers::BasicAnimation;
using layers::KeyframeAnimation;
using layers::Path;
using layers::Point;

namespace {

const QColor& heartOutline() {
  static const QColor colour = rgb(0.55, 0.1, 0.22);
  return colour;
}

// Callers must set four keyTimes to match the four values; the timing differs per use, the shape
// of the fade doesn't.
KeyframeAnimation heartFade() {
  KeyframeAnimation fade("opacity");
  fade.values = {0.0, 1.0, 1.0, 0.0};
  return fade;
}

// A rise along one cubic from p by `rise`, swaying out by e and back, ending `endShift` aside.
Path swayPath(Point p, double e, double endShift, double rise, double first, double second) {
  Path path;
  // addCurve takes the end point first, then the two controls. These pull to opposite sides, +e
  // and then -e, which gives the S-shaped sway.
  path.moveTo(p);
  path.addCurve({p.x + endShift, p.y + rise}, {p.x + e, p.y + first * rise},
                {p.x - e, p.y + second * rise});
  return path;
}

}  // namespace

HeartsEffect::HeartsEffect()
    : layer(makeEffectLayer()), burstLayer(std::make_shared<layers::Layer>()) {}

const std::array<QColor, 3>& HeartsEffect::palette() {
  static const std::array<QColor, 3> colours = {rgb(0.96, 0.36, 0.52), rgb(0.99, 0.55, 0.68),
                                                rgb(0.9, 0.22, 0.4)};
  return colours;
}

double HeartsEffect::burstAngle(int heart) {
  // The factor 0.7 makes the division floating-point. Heart 0 flies at 27 degrees, each next one
  // 25.2 further, and heart 5 at 153, so the fan is symmetric about the vertical.
  return (heart * 0.7 / (kBurstHearts - 1) + 0.15) * std::numbers::pi;
}

Path HeartsEffect::heartPath(double size) {
  const double r = size / 2;
  Path p;
  // Runs from the tip up the left side, over the left lobe to the notch, then mirrored back down.
  // The controls beside the points at -r and r share their x, so the sides join the lobes without
  // a corner.
  p.moveTo({0, -0.95 * r});
  p.addCurve({-r, 0.25 * r}, {-0.55 * r, -0.55 * r}, {-r, -0.2 * r});
  p.addCurve({0, 0.45 * r}, {-r, 0.95 * r}, {-0.15 * r, 0.95 * r});
  p.addCurve({r, 0.25 * r}, {0.15 * r, 0.95 * r}, {r, 0.95 * r});
  p.addCurve({0, -0.95 * r}, {r, -0.2 * r}, {0.55 * r, -0.55 * r});
  p.closeSubpath();
  return p;
}

std::shared_ptr<layers::ShapeLayer> HeartsEffect::makeHeart(const QColor& fill, double size,
                                                            double lineWidth) {
  return makeShape(heartPath(size), fill, heartOutline(), lineWidth);
}

void HeartsEffect::drift(bool show, bool still, const layers::Rect& rect) {
  if (!show) {
    shown_.hide(*layer);
    return;
  }
  if (!shown_.show(*layer, rect, still)) return;

  const double w = rect.width(), h = rect.height();
  const Point p{0.66 * w, 0.92 * h};
  const double size = 0.14 * h;
  const double lineWidth = floorWidth(0.014 * h, 0.5);
  const double step = 0.08 * h;
  const double rise = 0.5 * h;
  // A still drawing has one heart that keeps its full opacity, since there is no fade to show it.
  const int count = still ? 1 : 3;
  for (int i = 0; i < count; ++i) {
    auto heart = makeHeart(palette()[i % 3], size, lineWidth);
    heart->setPosition(p);
    if (!still) {
      heart->setOpacity(0);
      const double e = i % 2 == 0 ? step : -step;
      AnimationGroup group;
      group.duration = kDriftDuration;
      group.repeatCount = layers::repeatForever;
      // Spreads the hearts over the loop at 0, 0.8 and 1.6 seconds, so they don't rise together.
      group.timeOffset = i * kDriftDuration / 3;
      KeyframeAnimation rising("position");
      rising.path = swayPath(p, e, 0.5 * e, rise, 0.3, 0.7);
      group.add(rising);
      KeyframeAnimation fade = heartFade();
      fade.keyTimes = {0, 0.15, 0.6, 1};
      group.add(fade);
      group.add(BasicAnimation("transform.scale", 0.5, 1.1));
      heart->addAnimation(group, "drift");
    }
    layer->addSublayer(heart);
  }
}

void HeartsEffect::burst(Point at, double scale) {
  Burst burst(*burstLayer, at);
  for (int i = 0; i < kBurstHearts; ++i) {
    auto heart = makeHeart(palette()[i % 3], 7 * scale, floorWidth(0.6 * scale, 0.5));
    heart->setOpacity(0);
    burst.container().addSublayer(heart);

    const double a = burstAngle(i);
    AnimationGroup group;
    group.duration = kBurstDuration;
    // Positions are relative to the burst's container, which stands at the given point. At scale
    // 1, heart 0 travels to about (26.7, 13.6).
    BasicAnimation out("position", Point{0, 0},
                       Point{30 * scale * std::cos(a), 30 * scale * std::sin(a)});
    out.timingFunction = layers::TimingFunction(0.1, 0.7, 0.3, 1.0);
    group.add(out);
    KeyframeAnimation fade = heartFade();
    fade.keyTimes = {0, 0.1, 0.6, 1};
    group.add(fade);
    group.add(BasicAnimation("transform.scale", 0.4, 1.2));
    heart->addAnimation(group, "burst");
  }
}

void HeartsEffect::floatHeart(Point at, double scale) {
  // Colour and side are both read before the counter moves on. Colours repeat after three hearts
  // and sides after two, so a pairing returns after six: heart 4 has colour 1 and leans right.
  const QColor& colour = palette()[floatColorIndex(nextFloat_)];
  const double e = 7 * scale * floatSide(nextFloat_);
  ++nextFloat_;

  auto heart = makeHeart(colour, 6 * scale, floorWidth(0.5 * scale, 0.5));
  heart->setPosition(at);
  heart->setOpacity(0);

  // Opened before the animation is added, so that the animation belongs to it and its end removes
  // the heart. The weak pointer keeps the completion from owning the heart, and does nothing if it
  // is already gone.
  layers::Transaction transaction;
  std::weak_ptr<layers::Layer> weak = heart;
  transaction.setCompletion([weak] {
    if (auto h = weak.lock()) h->removeFromSuperlayer();
  });
  burstLayer->addSublayer(heart);

  AnimationGroup group;
  group.duration = kFloatDuration;
  KeyframeAnimation rising("position");
  rising.path = swayPath(at, e, 0.6 * e, 28 * scale, 0.35, 0.7);
  group.add(rising);
  KeyframeAnimation fade = heartFade();
  fade.keyTimes = {0, 0.15, 0.6, 1};
  group.add(fade);
  group.add(BasicAnimation("transform.scale", 0.5, 1.1));
  heart->addAnimation(group, "float");
}

}  // namespace kibblet::effects
