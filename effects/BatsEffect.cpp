/*
 * Creates a fresh set of bat layers for each call and leaves the animations to carry them from
 * there. Every bat gets one group of flight, wing beat and fade, delayed by its index, and nothing
 * here needs a call per frame. The burst object ties the pieces together: its transaction has to
 * stay open while the animations are added, since their end triggers the cleanup.
 */
#include "effects/BatsEffect.h"

#include <algorithm>

#include "effects/Burst.h"
#include "effects/EffectColor.h"
#include "effects/Shapes.h"
#include "platform/layers/Animation.h"

namespace kibblet::effects {

using layers::AnimationGroup;
using layers::KeyframeAnimation;
using layers::Path;
using layers::Point;

namespace {

const QColor& batColour() {
  static const QColor colour = rgb(0.18, 0.12, 0.24);
  return colour;
}

}  // namespace

BatsEffect::BatsEffect() : layer(std::make_shared<layers::Layer>()) {}

double BatsEffect::burstDuration(int count) {
  // Three bats take 1.4 + 2 * 0.12 = 1.64 s. Without the guard a count of 0 would give 1.28 s
  // instead of 0.
  return count <= 0 ? 0 : kDuration + kStagger * (count - 1);
}

Path BatsEffect::flightPath(int bat, double scale) {
  const double s = 46 * scale;
  const double o = (bat % 2 == 0 ? 1 : -1) * s;
  Path path;
  path.moveTo({0, 0});
  // Higher indices end further out. At scale 1, bat 0 ends at {23, 46} and bat 1 at {-34.5, 46}.
  path.addCurve({(0.5 + 0.25 * bat) * o, s}, {-0.35 * o, 0.35 * s}, {0.8 * o, 0.6 * s});
  return path;
}

Path BatsEffect::batPath(double span) {
  const double w = span / 2;
  Path p;
  p.moveTo({0, 0.25 * w});
  // Right wing: the arched upper edge, then the scalloped lower edge to the tail.
  p.addQuadCurve({w, 0.35 * w}, {0.5 * w, 0.75 * w});
  p.addQuadCurve({0.6 * w, -0.05 * w}, {0.85 * w, 0});
  p.addQuadCurve({0.25 * w, -0.15 * w}, {0.4 * w, 0.05 * w});
  p.addQuadCurve({0, -0.35 * w}, {0.1 * w, -0.1 * w});
  // Left wing, mirrored, back to the top of the body.
  p.addQuadCurve({-0.25 * w, -0.15 * w}, {-0.1 * w, -0.1 * w});
  p.addQuadCurve({-0.6 * w, -0.05 * w}, {-0.4 * w, 0.05 * w});
  p.addQuadCurve({-w, 0.35 * w}, {-0.85 * w, 0});
  p.addQuadCurve({0, 0.25 * w}, {-0.5 * w, 0.75 * w});
  p.closeSubpath();
  // Ears.
  p.moveTo({-0.12 * w, 0.2 * w});
  p.lineTo({-0.08 * w, 0.45 * w});
  p.lineTo({0, 0.25 * w});
  p.lineTo({0.08 * w, 0.45 * w});
  p.lineTo({0.12 * w, 0.2 * w});
  p.closeSubpath();
  return p;
}

void BatsEffect::play(int count, Point at, double scale) {
  // Lives to the end of the function, so its transaction commits only after the loop has added
  // every bat.
  Burst burst(*layer, at);
  for (int i = 0; i < count; ++i) {
    auto bat = makeShape(batPath(9 * scale), batColour());
    // The bat's own opacity stays 0, so a bat that has finished is unseen while later ones still
    // fly.
    bat->setOpacity(0);

    AnimationGroup group;
    group.duration = kDuration;
    startAfter(group, kStagger * i);
    KeyframeAnimation flight("position");
    flight.path = flightPath(i, scale);
    group.add(flight);
    // One beat takes 0.18 s and repeats inside the 1.4 s group, which makes nearly eight beats a
    // flight.
    KeyframeAnimation beat("transform.scale.y");
    beat.values = {1.0, 0.25, 1.0};
    beat.duration = 0.18;
    beat.repeatCount = layers::repeatForever;
    group.add(beat);
    KeyframeAnimation fade("opacity");
    fade.values = {0.0, 1.0, 1.0, 0.0};
    fade.keyTimes = {0, 0.1, 0.7, 1};
    group.add(fade);

    burst.container().addSublayer(bat);
    bat->addAnimation(group, "flutter");
  }
}

}  // namespace kibblet::effects
