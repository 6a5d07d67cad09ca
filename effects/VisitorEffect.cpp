/*
 * Shows a visiting bird or cat as a small state machine run by the per-frame update. While a
 * visitor is present, the update rebuilds the drawing if kind, size or stillness changed, fades it
 * in once, and places it. When the visitor goes, leaving starts a single exit animation and notes
 * the media time; later updates clear the layer once the delay has passed, so the caller must keep
 * updating after the visit. The drawing functions add their own looping animations, while wing
 * beats are switched separately.
 */
#include "effects/VisitorEffect.h"

#include <algorithm>

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"
#include "platform/layers/Animation.h"
#include "platform/layers/Engine.h"

namespace kibblet::effects {

using layers::AffineTransform;
using layers::AnimationGroup;
using layers::BasicAnimation;
using layers::KeyframeAnimation;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

struct VisitorColours {
  QColor outline = rgb(0.22, 0.14, 0.08);
  QColor birdBody = rgb(0.55, 0.38, 0.24);
  QColor birdDark = rgb(0.42, 0.28, 0.17);
  QColor birdBreast = rgb(0.94, 0.47, 0.24);
  QColor beak = rgb(0.98, 0.75, 0.25);
  QColor birdLegs = rgb(0.72, 0.45, 0.25);
  QColor cat = rgb(0.27, 0.27, 0.3);
  QColor catFarLegs = rgb(0.2, 0.2, 0.23);
  QColor catEye = rgb(0.75, 0.9, 0.35);
  QColor white = rgb(1, 1, 1);
};

const VisitorColours& colours() {
  static const VisitorColours c;
  return c;
}

// The ellipse of the given size about a centre.
Path ellipseAbout(Point centre, double width, double height) {
  return ellipsePath({centre.x - width / 2, centre.y - height / 2, width, height});
}

// A looping keyframe animation through `values`.
KeyframeAnimation loop(const char* keyPath, std::vector<layers::Value> values, double duration) {
  KeyframeAnimation a(keyPath);
  a.values = std::move(values);
  a.duration = duration;
  a.repeatCount = layers::repeatForever;
  return a;
}

}  // namespace

VisitorEffect::VisitorEffect() : layer(std::make_shared<layers::Layer>()) {
  // Both drawings have bounds symmetric in x and starting at y = 0, so this anchor falls on their
  // origin between the feet. Position, rotation and mirroring all act about that point.
  layer->setAnchorPoint({0.5, 0});
  layer->setHidden(true);
}

double VisitorEffect::flightHeight(VisitorKind kind, double sinceStart, bool reducesMotion) {
  if (kind != VisitorKind::bird || reducesMotion) return 0;
  // Written so that a time that is not a number counts as the start of the visit.
  const double u = std::min(1.0, std::max(0.0, sinceStart / kDescent));
  // Halfway, at 0.3 s, u is 0.5 and the height 60 * (1 - 2 * 0.25) = 30. Past 0.6 s u stays at 1
  // and the height at 0.
  return kStartHeight * (1 - (3 - 2 * u) * u * u);
}

double VisitorEffect::drawnSizeFor(VisitorKind kind, double size) {
  // For a pet 100 high the bird is drawn at 34 and the cat at 75.
  return size * (kind == VisitorKind::bird ? 0.34 : 0.75);
}

void VisitorEffect::update(std::optional<VisitorKind> kind, double flight, PetFacing facing,
                           Point point, double angle, bool mirrored, double size, Point up,
                           Point along, bool gone, bool still) {
  if (!kind || gone) {
    // The first frame without a visitor starts the exit; the following ones only wait. Resetting
    // the time on clearing makes the cleanup run once per visit.
    if (isShown_) {
      leave(still, size, up);
    } else if (leftAt_ && layers::mediaTime() - *leftAt_ >= kClearDelay) {
      leftAt_.reset();
      layer->setHidden(true);
      layer->removeAllAnimations();
      layer->removeAllSublayers();
      // Forgetting the kind and size forces the next visitor to be drawn afresh, even one just
      // like the last.
      shownKind_.reset();
      drawnSize_ = 0;
    }
    return;
  }

  const double s = drawnSizeFor(*kind, size);
  // Runs before the fade-in and the flapping, as both act on the new drawing. A change in the
  // middle of a visit swaps the drawing without fading in again.
  if (shownKind_ != kind || s != drawnSize_ || drawnStill_ != still) rebuild(*kind, still, s);

  if (!isShown_) {
    isShown_ = true;
    // A visitor may return before the old one is cleared. Dropping the pending time and the exit
    // animation keeps the new visit from being wiped or faded, and a matching drawing is reused.
    leftAt_.reset();
    layer->removeAnimation("leave");
    layer->setHidden(false);
    layer->setOpacity(1);
    BasicAnimation fadeIn("opacity", 0.0, 1.0);
    fadeIn.duration = kFadeIn;
    layer->addAnimation(fadeIn, "fadeIn");
  }

  // The threshold folds the wings just before landing, since the descent creeps over its last
  // fraction of a point.
  if (*kind == VisitorKind::bird) setFlapping(flight > 0.5 && !still);

  // Kept from the last frame with a visitor, because the exit uses this direction rather than the
  // arguments of the frame that starts it.
  lastAway_ = facing == PetFacing::backward ? along : along * -1;
  layer->setPosition(point);
  layer->setTransform(AffineTransform::rotation(angle) *
                      AffineTransform::scale(mirrored ? -1 : 1, 1));
}

void VisitorEffect::leave(bool still, double size, Point up) {
  isShown_ = false;
  leftAt_ = layers::mediaTime();
  layer->removeAnimation("fadeIn");

  const Point from = layer->position();
  // The kind is taken from the drawing, as the update that starts the exit may carry no kind.
  const bool flies = shownKind_ == VisitorKind::bird && !still;
  const double rise = flies ? 1.8 * size : 0;
  const double away = flies ? 1.2 * size : 0;
  const Point target = from + up * rise + lastAway_ * away;
  // The layer takes its final place and opacity at once, and the animation plays from the old
  // values towards them. When it ends the visitor therefore stays gone instead of jumping back.
  layer->setPosition(target);
  layer->setOpacity(0);

  AnimationGroup group;
  if (flies) {
    BasicAnimation move("position", from, target);
    move.timingFunction = layers::TimingFunction::easeIn();
    group.add(move);
  }
  group.add(BasicAnimation("opacity", 1.0, 0.0));
  // The flight takes 1.1 s, the same as the clearing delay, so a shorter delay would cut it off.
  // For size 100 it climbs 180 and drifts 120. The plain fade is over after 0.4 s and the layer
  // then waits, transparent.
  group.duration = flies ? 1.1 : 0.4;
  layer->addAnimation(group, "leave");

  if (flies) setFlapping(true);
}

void VisitorEffect::rebuild(VisitorKind kind, bool still, double size) {
  shownKind_ = kind;
  drawnSize_ = size;
  drawnStill_ = still;
  layer->removeAllSublayers();
  // The bird's hop runs on the layer itself; a new drawing starts without it (a still bird or a
  // cat must not keep hopping).
  layer->removeAnimation("hop");
  wing_.reset();
  // Must be reset together with the wing: if it stayed true, a request to flap would return early
  // and the new wing would never beat.
  isFlapping_ = false;
  if (kind == VisitorKind::cat) {
    drawCat(still, size);
  } else {
    drawBird(still, size);
  }
}

void VisitorEffect::setFlapping(bool on) {
  // Called on each frame of a bird's visit, so an unchanged state returns without restarting the
  // beat. With no wing the flag stays false.
  if (on == isFlapping_ || !wing_) return;
  isFlapping_ = on;
  if (!on) {
    wing_->removeAnimation("flap");
    return;
  }
  // A negative end value flips the wing below the shoulder. Down and back take 0.14 s.
  BasicAnimation flap("transform.scale.y", 1.0, -0.7);
  flap.duration = 0.07;
  flap.autoreverses = true;
  flap.repeatCount = layers::repeatForever;
  wing_->addAnimation(flap, "flap");
}

void VisitorEffect::drawBird(bool still, double s) {
  const VisitorColours& c = colours();
  layer->setBounds({-0.65 * s, 0, 1.3 * s, s});
  const double lw = floorWidth(0.05 * s, 0.5);
  auto at = [s](double x, double y) { return Point{x * s, y * s}; };

  Path legs;
  legs.moveTo(at(-0.1, 0));
  legs.lineTo(at(-0.06, 0.24));
  legs.moveTo(at(-0.16, 0));
  legs.lineTo(at(-0.02, 0));
  legs.moveTo(at(0.06, 0));
  legs.lineTo(at(0.04, 0.24));
  legs.moveTo(at(0, 0));
  legs.lineTo(at(0.14, 0));
  auto legShape = makeShape(legs, std::nullopt, c.birdLegs, lw);
  legShape->setLineCap(layers::LineCap::round);
  // The legs go straight into the layer and not into the body group, so they stay planted while
  // the body pecks.
  layer->addSublayer(legShape);

  // The body group turns about the hip; its parts are drawn in the layer's space, so they sit
  // in a holder that takes the hip's offset back out.
  const Point hip = at(0, 0.24);
  auto body = makeHolder(hip);
  layer->addSublayer(body);
  // Maps the hip at (0, 0.24 s) to the group's origin: the beak tip at (0.56 s, 0.73 s) becomes
  // (0.56 s, 0.49 s).
  const AffineTransform fromLayer = AffineTransform::translation(-hip.x, -hip.y);
  auto part = [&](const Path& path, const QColor& fill, std::optional<double> width) {
    auto shape =
        makeShape(path.transformed(fromLayer), fill,
                  width ? std::optional<QColor>(c.outline) : std::nullopt, width.value_or(0));
    shape->setLineJoin(layers::LineJoin::round);
    body->addSublayer(shape);
  };
  part(polygonPath({at(-0.3, 0.52), at(-0.62, 0.66), at(-0.6, 0.5)}), c.birdDark, lw);
  part(ellipseAbout(at(-0.04, 0.47), 0.72 * s, 0.5 * s), c.birdBody, lw);
  part(ellipseAbout(at(0.1, 0.43), 0.38 * s, 0.36 * s), c.birdBreast, std::nullopt);
  part(ellipseAbout(at(0.22, 0.74), 0.4 * s, 0.4 * s), c.birdBody, lw);
  part(polygonPath({at(0.39, 0.79), at(0.56, 0.73), at(0.39, 0.68)}), c.beak, 0.7 * lw);
  part(ellipseAbout(at(0.29, 0.79), 0.08 * s, 0.08 * s), c.outline, std::nullopt);
  part(ellipseAbout(at(0.305, 0.805), 0.03 * s, 0.03 * s), c.white, std::nullopt);

  const Point shoulder = at(-0.02, 0.58);
  // The wing holder lies in the body group, so its place is relative to the hip: (-0.02 s, 0.34
  // s). The feathers extend mostly behind its origin, which makes the shoulder the pivot of the
  // beat.
  wing_ = makeHolder(shoulder - hip);
  auto feathers = makeShape(ellipsePath({-0.4 * s, -0.14 * s, 0.44 * s, 0.26 * s})
                                .transformed(AffineTransform::rotation(-0.25)),
                            c.birdDark, c.outline, lw);
  feathers->setLineJoin(layers::LineJoin::round);
  wing_->addSublayer(feathers);
  body->addSublayer(wing_);

  if (still) return;
  KeyframeAnimation peck =
      loop("transform.rotation.z", {0.0, 0.0, -0.55, 0.0, -0.55, 0.0, 0.0, 0.0}, 2.6);
  // One key time per value. The body dips at 0.22 and 0.37 of the 2.6 s loop, about 0.57 s and
  // 0.96 s in, and is upright from 0.45 on.
  peck.keyTimes = {0, 0.15, 0.22, 0.3, 0.37, 0.45, 0.8, 1};
  body->addAnimation(peck, "peck");
  // Animates the sublayer transform, so legs and body rise together while the position and
  // transform set on every frame stay untouched. The hop peaks at 1.82 s, after the pecks, and has
  // the same period so the two never drift into each other.
  KeyframeAnimation hop =
      loop("sublayerTransform.translation.y", {0.0, 0.0, 0.18 * s, 0.0, 0.0}, 2.6);
  hop.keyTimes = {0, 0.62, 0.7, 0.78, 1};
  layer->addAnimation(hop, "hop");
}

void VisitorEffect::drawCat(bool still, double s) {
  const VisitorColours& c = colours();
  layer->setBounds({-0.75 * s, 0, 1.5 * s, s});
  const double lw = floorWidth(0.03 * s, 0.5);
  auto at = [s](double x, double y) { return Point{x * s, y * s}; };

  struct Leg {
    double fx;
    bool far;
  };
  // The far legs come first so that the near legs, and the body added later, cover them.
  for (const Leg leg : {Leg{-0.27, true}, Leg{0.25, true}, Leg{-0.33, false}, Leg{0.31, false}}) {
    auto hip = makeHolder(at(leg.fx, 0.34));
    // The leg hangs from the hip's origin down 0.34 s, just to the ground, and so swings from its
    // top.
    auto shape = makeShape(roundedRectPath({-0.045 * s, -0.34 * s, 0.09 * s, 0.34 * s}, 0.045 * s),
                           leg.far ? c.catFarLegs : c.cat, c.outline, lw);
    shape->setLineJoin(layers::LineJoin::round);
    hip->addSublayer(shape);
    layer->addSublayer(hip);
    if (still) continue;
    // Diagonal legs swing together.
    const bool phaseA = leg.far == (leg.fx < 0);
    const double swing = phaseA ? 0.35 : -0.35;
    KeyframeAnimation stride = loop("transform.rotation.z", {swing, -swing, swing}, 0.6);
    stride.calculationMode = layers::CalculationMode::cubic;
    hip->addAnimation(stride, "stride");
  }

  auto tail = makeHolder(at(-0.4, 0.48));
  Path curl;
  curl.moveTo({0, 0});
  curl.addCurve(at(-0.12, 0.44), at(-0.2, 0.08), at(-0.22, 0.34));
  curl.addQuadCurve(at(0.02, 0.42), at(-0.04, 0.52));
  // The same curve is stroked twice, wide in the outline colour and then narrower in the fur
  // colour, leaving an edge of lw on both sides. With s = 100 and lw = 3 that is 16 under 10.
  for (const auto& [colour, width] :
       {std::pair{c.outline, 2 * lw + 0.1 * s}, std::pair{c.cat, 0.1 * s}}) {
    auto stroke = makeShape(curl, std::nullopt, colour, width);
    stroke->setLineCap(layers::LineCap::round);
    tail->addSublayer(stroke);
  }
  layer->addSublayer(tail);

  auto body = makeHolder();
  Path ears = polygonPath({at(0.38, 0.66), at(0.42, 0.86), at(0.52, 0.72)});
  ears.addPath(polygonPath({at(0.55, 0.72), at(0.66, 0.85), at(0.68, 0.64)}));
  // The order matters: the head comes last and covers the bases of the ears and the front of the
  // trunk.
  for (const Path& path : {roundedRectPath({-0.46 * s, 0.28 * s, 0.92 * s, 0.3 * s}, 0.15 * s),
                           ears, ellipseAbout(at(0.53, 0.6), 0.34 * s, 0.3 * s)}) {
    auto shape = makeShape(path, c.cat, c.outline, lw);
    shape->setLineJoin(layers::LineJoin::round);
    body->addSublayer(shape);
  }
  body->addSublayer(makeShape(ellipseAbout(at(0.6, 0.63), 0.08 * s, 0.06 * s), c.catEye));
  body->addSublayer(makeShape(ellipseAbout(at(0.61, 0.63), 0.02 * s, 0.05 * s), c.outline));
  layer->addSublayer(body);

  if (still) return;
  // One bob takes 0.3 s, half a stride, so the body rises once for each swing of the legs. Legs
  // and tail are outside this group and do not bob.
  body->addAnimation(loop("transform.translation.y", {0.0, 0.025 * s, 0.0}, 0.3), "bob");
  KeyframeAnimation sway = loop("transform.rotation.z", {0.08, -0.08, 0.08}, 1.2);
  sway.calculationMode = layers::CalculationMode::cubic;
  tail->addAnimation(sway, "sway");
}

}  // namespace kibblet::effects
