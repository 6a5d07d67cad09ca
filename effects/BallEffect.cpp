/*
 * Keeps two ball layers, one in each container, and shows at most one of them on a frame. Each
 * update clears the two flags, then branches on the placement, moves the chosen ball and hides the
 * other. A ball is drawn again only when its diameter differs from the last one drawn; otherwise
 * just its position and turn change. The mapping at the end holds no state and tells a caller
 * which source supplies the placement.
 */
#include "effects/BallEffect.h"

#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/RebuildKey.h"
#include "effects/Shapes.h"
#include "platform/layers/Path.h"
#include "platform/layers/Transaction.h"

namespace kibblet {

using effects::ellipsePath;
using effects::floorWidth;
using effects::makeEffectLayer;
using effects::makeShape;
using effects::rgb;
using layers::Layer;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

struct Colors {
  QColor felt = rgb(0.84, 0.93, 0.27);
  QColor edge = rgb(0.33, 0.38, 0.1);
  QColor seam = rgb(1, 1, 0.95);
};

const Colors& colors() {
  static const Colors c;
  return c;
}

}  // namespace

BallEffect::BallEffect()
    : looseLayer(std::make_shared<Layer>()),
      heldLayer(std::make_shared<Layer>()),
      loose_(makeEffectLayer()),
      held_(makeEffectLayer()) {
  looseLayer->addSublayer(loose_);
  heldLayer->addSublayer(held_);
}

void BallEffect::update(const std::optional<Placement>& placement, double scale, const Rect& rect) {
  layers::Transaction immediate;  // every change of this frame shows at once
  immediate.setDisableActions(true);
  // Cleared up front because the hidden and loose branches return early and must leave both flags
  // false.
  isAtPaws_ = false;
  isInMouth_ = false;
  if (!placement) {
    loose_->setHidden(true);
    held_->setHidden(true);
    return;
  }
  if (placement->kind == Placement::Kind::loose) {
    const double d = 0.15 * scale;
    // The recorded size starts at 0, so the first frame with a real size draws the ball.
    if (d != drawnSize_.loose) {
      drawnSize_.loose = d;
      drawBall(*loose_, d);
    }
    loose_->setPosition(placement->at);
    loose_->setTransform(layers::AffineTransform::rotation(placement->angle));
    loose_->setHidden(false);
    held_->setHidden(true);
    return;
  }
  heldLayer->setFrame(rect);
  const double d = 0.15 * rect.height();
  if (d != drawnSize_.held) {
    drawnSize_.held = d;
    drawBall(*held_, d);
  }
  if (placement->kind == Placement::Kind::inMouth) {
    held_->setPosition({rect.minX() + placement->at.x * rect.width(),
                        rect.minY() + placement->at.y * rect.height()});
    isInMouth_ = true;
  } else {
    // The centre sits half a diameter above the bottom edge, so the ball rests on it: a height of
    // 100 gives d = 15 and a centre 7.5 up.
    held_->setPosition({rect.minX() + 0.82 * rect.width(), rect.minY() + 0.5 * d});
    isAtPaws_ = true;
  }
  held_->setHidden(false);
  loose_->setHidden(true);
}

void BallEffect::drawBall(Layer& layer, double d) {
  const double r = d / 2, lw = floorWidth(0.07 * d, 0.5);
  layer.removeAllSublayers();
  layer.setBounds({0, 0, d, d});
  // Inset by half the line width, because a stroke straddles its path and would otherwise spill
  // over the bounds.
  layer.addSublayer(makeShape(ellipsePath(Rect(0, 0, d, d).insetBy(lw / 2, lw / 2)), colors().felt,
                              colors().edge, lw));
  Path seams;
  // Seam points are in radii from the bounds' corner, so {1, 1} is the centre. The second seam is
  // the first turned half way round it: {0.2, 0.55} becomes {1.8, 1.45}.
  seams.moveTo(Point{0.2, 0.55} * r);
  seams.addQuadCurve(Point{0.55, 1.8} * r, Point{1.05, 1.05} * r);
  seams.moveTo(Point{1.45, 0.2} * r);
  seams.addQuadCurve(Point{1.8, 1.45} * r, Point{0.95, 0.95} * r);
  auto seam = makeShape(seams, std::nullopt, colors().seam, 1.1 * lw);
  seam->setLineCap(layers::LineCap::round);
  layer.addSublayer(seam);
}

namespace effects {

BallSource ballSource(PetState state, bool isBallHeld, bool carriesBall) {
  // The pointer wins over every state, even one in which the pet would have the ball in its mouth.
  if (isBallHeld) return BallSource::pointer;
  switch (state) {
    case PetState::watchBall:
    case PetState::fetchBall:
      return BallSource::flight;
    case PetState::pickUpBall:
    case PetState::bringBall:
    case PetState::tug:
      return BallSource::mouth;
    case PetState::dragged:
    case PetState::fall:
      return carriesBall ? BallSource::mouth : BallSource::none;
    case PetState::dropBall:
      return BallSource::paws;
    default:
      return BallSource::none;
  }
}

}  // namespace effects
}  // namespace kibblet
