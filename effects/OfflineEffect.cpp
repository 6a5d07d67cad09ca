/*
 * Draws two things into one layer: a cable with its plug near the floor, and a question mark in a
 * holder of its own above. An update rebuilds both together when the rectangle, the still flag or
 * the backing scale changes. The mirroring stays out of that key and turns only the question
 * mark's holder, so the cable flips with the sprite.
 */
#include "effects/OfflineEffect.h"

#include <QFontDatabase>

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"
#include "platform/layers/TextLayer.h"

namespace kibblet {

using effects::makeShape;
using effects::rgb;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

const QColor& outline() {
  static const QColor c = effects::outlineBrown();
  return c;
}

}  // namespace

OfflineEffect::OfflineEffect() : layer(effects::makeEffectLayer()) {}

void OfflineEffect::update(bool show, bool still, const Rect& rect, double scale, bool mirrored) {
  if (!show) {
    shown_.hide(*layer);
    questionHolder_.reset();
    return;
  }
  if (shown_.show(*layer, rect, still, scale)) {
    makeCable(rect, effects::floorWidth(0.02 * rect.height(), 0.75));
    makeQuestionMark(still, rect, scale);
  }
  // Runs after a possible rebuild, since a new holder starts without the flip. The mark inside
  // carries the animated rotation, so the two transforms stay apart.
  if (questionHolder_)
    questionHolder_->setTransform(layers::AffineTransform::scale(mirrored ? -1 : 1, 1));
}

void OfflineEffect::makeCable(const Rect& rect, double lw) {
  const double W = rect.width(), H = rect.height();
  const Point plug{rect.minX() + 0.72 * W, rect.minY() + 0.08 * H};  // the body's left end
  const double b = 0.09 * H;

  const Point c0{plug.x + 0.14 * H, plug.y};
  const Point c3{rect.minX() + 1.25 * W, rect.minY() + 0.05 * H};
  Path cable;
  cable.moveTo(c0);
  // The cable leaves the plug's right end and runs past the sprite's edge: for W = H = 100 from
  // (86, 8) to (125, 5).
  cable.addCurve(c3, c0 + Point{0.15 * H, 0.1 * H}, c3 + Point{-0.2 * H, -0.04 * H});
  // The same path is stroked twice, the wider dark one first, which leaves a rim of lw on either
  // side of the grey.
  for (auto [colour, width] :
       {std::pair{outline(), 0.035 * H + 2 * lw}, {rgb(0.55, 0.57, 0.62), 0.035 * H}}) {
    auto stroke = makeShape(cable, std::nullopt, colour, width);
    stroke->setLineCap(layers::LineCap::round);
    layer->addSublayer(stroke);
  }

  const QColor prongColour = rgb(0.95, 0.78, 0.3);
  const double prongHeight = 0.022 * H;
  for (double side : {-1.0, 1.0}) {
    const double y = plug.y + side * 0.22 * b;
    // Each prong reaches lw into the plug's body, which is added later and covers the joint as
    // well as the cable's round end.
    layer->addSublayer(makeShape(
        effects::roundedRectPath(
            {plug.x - 0.06 * H, y - prongHeight / 2, 0.06 * H + lw, prongHeight}, prongHeight / 3),
        prongColour, outline(), 0.8 * lw));
  }
  layer->addSublayer(
      makeShape(effects::roundedRectPath({plug.x, plug.y - 0.5 * b, 0.14 * H, b}, 0.3 * b),
                rgb(0.9, 0.91, 0.94), outline(), lw));
}

void OfflineEffect::makeQuestionMark(bool still, const Rect& rect, double scale) {
  const double W = rect.width(), H = rect.height(), f = 0.3 * H;
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setWeight(QFont::Black);
  auto mark = std::make_shared<layers::TextLayer>();
  mark->setString(QStringLiteral("?"));
  mark->setFont(font);
  mark->setFontSize(f);
  mark->setForegroundColor(rgb(0.98, 0.82, 0.3));
  mark->setStrokeColor(outline());
  mark->setStrokeWidth(-6);
  mark->setAlignment(layers::TextAlignment::center);
  mark->setContentsScale(scale);
  mark->setBounds({0, 0, f, 1.25 * f});
  mark->setPosition({0, 0});
  if (!still) {
    layers::AnimationGroup bob;
    // The offsets count from the holder, so the bob does not depend on where the sprite's
    // rectangle lies.
    bob.add(layers::BasicAnimation("position.y", 0.0, 0.05 * H));
    bob.add(layers::BasicAnimation("transform.rotation.z", -0.15, 0.15));
    bob.autoreverses = true;
    bob.timingFunction = layers::TimingFunction::easeInEaseOut();
    mark->addAnimation(effects::looping(bob, 0.7), "bob");
  }
  questionHolder_ = effects::makeHolder({rect.minX() + 0.86 * W, rect.minY() + 0.86 * H});
  questionHolder_->addSublayer(mark);
  layer->addSublayer(questionHolder_);
}

}  // namespace kibblet
