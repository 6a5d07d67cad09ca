// Drawing one frame: the work of a newly entered state, the sprite's place, turn and frame on the
// walkway, and every effect's inputs.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "effects/Dressing.h"
#include "effects/EffectTriggers.h"
#include "effects/MouthPoint.h"
#include "pet/BallPhysics.h"
#include "pet/PetStateGroups.h"
#include "pet/view/EdgeVectors.h"
#include "pet/view/PetView.h"
#include "platform/layers/Transaction.h"

namespace kibblet {

using layers::AffineTransform;
using layers::Point;
using layers::Rect;

namespace {

// Shared by displayedState() and render(), so the switch to the idle frames and the dizzy stars
// come together.
constexpr double kDizzyAfter = 1.69;

// Entering one of these takes the bubble down.
constexpr PetStateSet bubbleDroppingStates = {
    PetState::run,          PetState::fastWalk,  PetState::takeOutTrash,
    PetState::trotToBadge,  PetState::trotToBounce, PetState::chaseBall,
    PetState::fetchBall,    PetState::chaseButterfly,
};

constexpr PetStateSet holidayBurstStates = {PetState::jump, PetState::celebrate,
                                            PetState::backflip, PetState::hopAtBounce};

// The frame `fps` × `elapsed` seconds into an animation of `count` frames; frame 0 for a time
// or rate that gives no usable index.
size_t frameIndex(double fps, double elapsed, size_t count) {
  // The upper bound keeps the cast to an integer defined, and the zero count check prevents a
  // remainder by zero. At 12 frames per second, 1.5 s into 10 frames gives 18, which wraps to
  // frame 8.
  const double f = fps * elapsed;
  if (!std::isfinite(f) || f < 0 || f >= 9.0e15 || count == 0) return 0;
  return static_cast<size_t>(static_cast<long long>(f) % static_cast<long long>(count));
}

}  // namespace

// The sprite is turned the other way on the left edge, so there the forward facing is the mirrored
// one.
bool PetView::isFlipped(PetFacing facing) const {
  return edge_ == DockEdge::left ? facing == PetFacing::forward : facing == PetFacing::backward;
}

AffineTransform PetView::baseTransform() const {
  AffineTransform t = AffineTransform::rotation(edgeVectors(edge_).angle);
  // The mirror is applied before the edge's rotation, in the sprite's own coordinates, so it swaps
  // the pet's front and back on each edge.
  if (isFlipped()) t = t * AffineTransform::scale(-1, 1);
  return t;
}

// Chooses the frames only; the effects and the pose still go by the brain's own state, which may
// differ, as in the first 2.5 s of bedtime.
PetState PetView::displayedState() const {
  const double e = brain_.elapsed;
  switch (brain_.state) {
    case PetState::wave:
      return brain_.isWavePawUp() ? PetState::wave : PetState::sit;
    case PetState::chaseTail:
      return e >= kDizzyAfter ? PetState::idle : PetState::chaseTail;
    case PetState::bedtime:
      return e < 2.5 ? PetState::sleepy : PetState::bedtime;
    case PetState::hide:
      return brain_.isHiding ? PetState::hide : PetState::run;
    default:
      return brain_.state;
  }
}

void PetView::enterState(PetState s) {
  // The first state ever drawn is not a change, so it reports neither an entry nor any care.
  const bool isChange = drawnState_.has_value();
  if (isChange && isActive_ && onStateEntered) onStateEntered(s);
  if (s == PetState::pounce) {
    // A pounce ends the chase: its progress is cleared, and the rest time is set from now.
    chase_.enteredAt.reset();
    chase_.travel = 0;
    chase_.isLingering = false;
    chase_.restUntil = seconds() + PointerChase::kRestSeconds;
  }
  // Read before the flag can be cleared. The flag lasts through stalking and pouncing and goes
  // with any other state, so a pounce in a previewed chase earns no care.
  const bool wasPreviewing = previewingChase_;
  if (s != PetState::stalk && s != PetState::pounce) previewingChase_ = false;
  if (isChange && onCare) {
    if (s == PetState::bellyRub) onCare(Care::bellyRub);
    if (s == PetState::pickUpBall) onCare(Care::fetch);
    if (s == PetState::pounce && !wasPreviewing) onCare(Care::pounce);
  }
  if (holidayBurstStates.contains(s)) {
    if (holiday_ == Holiday::newYear) launchFireworks(1, std::nullopt);
    if (holiday_ == Holiday::halloween) halloweenBats();
    if (holiday_ == Holiday::valentines) valentineHearts();
    if (holiday_ == Holiday::diwali) {
      launchFireworks(1, effects::FireworksEffect::warmPalette());
    }
    if (isBirthday_) launchConfetti(1);
  }
  // Hiding comes before the lines said further down, so a line that belongs to the new state is
  // not taken away with the old one.
  if (bubbleDroppingStates.contains(s)) {
    services_.scheduler.cancel(bubbleTimeout_);
    bubble_.layer->setHidden(true);
  }
  drawnState_ = s;
  if (s != PetState::trotToBounce) {
    // The line waits while the pet trots to the bounce. Any other state uses it up, but it is
    // spoken only when the pet arrives and hops.
    if (arrivalLine_) {
      const ArrivalLine line = *arrivalLine_;
      arrivalLine_.reset();
      if (s == PetState::hopAtBounce) say(line.text, line.seconds);
    }
    if (s == PetState::sniff && driveLine_) {
      const QString line = *driveLine_;
      driveLine_.reset();
      say(line, 3);
    }
    // The sniffed drive and its line must survive the trot to the badge, and the drive must
    // survive the sniffing too; every other state falls through and forgets both.
    if (s == PetState::trotToBadge || s == PetState::sniff) return;
  }
  sniffedDrive_.reset();
  driveLine_.reset();
  if (s == PetState::chew) say(QStringLiteral("Yum!"), 1.4);
  if (s == PetState::dropBall) say(QStringLiteral("Again?"), 8);
}

void PetView::render() {
  // Nothing of a frame animates, even inside an animated transaction of a caller.
  layers::Transaction transaction;
  transaction.setDisableActions(true);

  const PetState s = brain_.state;
  // Comparing with the last drawn state runs the entry work once per change, not once per frame.
  if (drawnState_ != s) enterState(s);

  // The brain only counts bonks; a count that differs from the last one shown sets off the stars,
  // the line and the reports.
  if (brain_.bonks != shownBonks_) {
    shownBonks_ = brain_.bonks;
    bonk();
  }

  // Where the feet touch the walkway.
  const double S = sizeScale_;
  const double W = petLength() * S;
  // A walkway with no free track puts the pet at its start and avoids a division by zero.
  const double p = brain_.track > 0 ? std::clamp(brain_.position / brain_.track, 0.0, 1.0) : 0;
  const double hop = brain_.hopHeight() * S;
  const Walkway way = currentWalkway();
  const double sx = way.start.x, sy = way.start.y, ex = way.end.x, ey = way.end.y;
  const bool flipped = isFlipped();
  Point point;
  switch (edge_) {
    case DockEdge::bottom: {
      // Only the length left over by the pet is shared out. From 100 to 600 with a pet 80 long,
      // 420 is free, so halfway puts the middle at 100 + 210 + 40 = 350.
      const double L = std::max(0.0, (ex - sx) - W);
      point = {sx + L * p + W / 2, sy + hop};
      break;
    }
    case DockEdge::right: {
      const double L = std::max(0.0, (ey - sy) - W);
      point = {sx - hop, sy + L * p + W / 2};
      break;
    }
    case DockEdge::left: {
      const double L = std::max(0.0, (ey - sy) - W);
      point = {sx + hop, sy + L * p + W / 2};
      break;
    }
  }
  if (s == PetState::dragged) {
    // The grab offset is mirrored and turned as the sprite is before being subtracted, so the
    // grabbed spot stays under the pointer on every edge. The limits below keep the feet from
    // going past the dock's edge.
    point = fromScreen(mouseLocation()) - baseTransform().apply(grab_);
    switch (edge_) {
      case DockEdge::bottom: point.y = std::max(point.y, sy); break;
      case DockEdge::left: point.x = std::max(point.x, sx); break;
      case DockEdge::right: point.x = std::min(point.x, sx); break;
    }
  } else if (fallOffset_ != 0) {
    const double offset = fallOffset_ * (1 - brain_.fallProgress());
    if (edge_ == DockEdge::bottom) {
      point.x += offset;
    } else {
      point.y += offset;
    }
    // Cleared once the pet is no longer dragged or falling, so ordinary walking is not shifted.
    if (!brain_.isDraggedOrFalling()) fallOffset_ = 0;
  }
  const Point previous = sprite_->position();
  sprite_->setPosition(point);

  // The turn: edge and facing, tilt, sway about the grab point, squash and crouch, the flip.
  const bool still = signals_.reducesMotion;
  double crouch = 1;
  if (!still) {
    if (s == PetState::stalk) crouch = 0.84;
    if (s == PetState::tiptoe) crouch = 0.92;
    if (s == PetState::hide && brain_.isHiding) crouch = 0.74;
  }
  const double q = brain_.squash();
  // The sway is applied inside the mirrored coordinates, where a turn runs the other way on
  // screen, so the sign is swapped to swing the same way for both facings.
  const double swing = flipped ? -sway_ : sway_;
  const double halfH = spriteRect().height() / 2;
  double flip = 0;
  if (!still && s == PetState::backflip) {
    // The turn fills the middle 70 percent of 0.9 s, from 0.135 s to 0.765 s, easing at both ends.
    // At 0.45 s u is 0.5 and the flip is exactly half a turn.
    const double u = std::clamp((brain_.elapsed / 0.9 - 0.15) / 0.7, 0.0, 1.0);
    flip = 2 * std::numbers::pi * u * u * (3 - 2 * u);
  }
  AffineTransform t = baseTransform();
  t = t * AffineTransform::rotation(brain_.tilt());
  t = t * AffineTransform::translation(grab_.x, grab_.y) * AffineTransform::rotation(swing) *
      AffineTransform::translation(-grab_.x, -grab_.y);
  // Lost height is partly given back as width: a squash of 0.8 widens the sprite to 1.12, and a
  // crouch of 0.84 alone to 1.048.
  t = t * AffineTransform::scale(brain_.spinScale() * (1 + 0.6 * (1 - q) + 0.3 * (1 - crouch)),
                                 q * crouch);
  // The flip turns about the sprite's middle. Without the two shifts it would swing about the
  // feet.
  t = t * AffineTransform::translation(0, halfH) * AffineTransform::rotation(flip) *
      AffineTransform::translation(0, -halfH);
  sprite_->setTransform(t);

  // The frame.
  if (const SpriteFrames::Animation* animation = frames_.animation(displayedState())) {
    size_t first = 0, count = animation->frames.size();
    if (s == PetState::shakeOff && brain_.isFreshFromBath && count > 1) {
      // After a bath only the later half of the frames is played: of 9 frames, the 5 from index 4.
      first = count / 2;
      count -= first;
    }
    const auto& image = animation->frames[first + frameIndex(animation->fps, brain_.elapsed, count)];
    if (image != shownImage_) {
      sprite_->setContents(image);
      shownImage_ = image;
    }
  }

  const bool dizzy = s == PetState::chaseTail && brain_.elapsed >= kDizzyAfter;
  // Fires only on the frame where the dizziness begins; otherwise the stars would restart on each
  // render.
  if (dizzy && !wasDizzy_) showDizzyStars();
  wasDizzy_ = dizzy;

  // Runs after the frame is chosen, because the head anchor is read from shownImage_.
  updateEffects();

  if (!(sprite_->position() == previous)) {
    layoutOverlays();
    if (onPetMoved) onPetMoved();
  }
}

void PetView::updateEffects() {
  const PetState s = brain_.state;
  const bool still = signals_.reducesMotion;
  const Rect rect = spriteRect();
  const bool flipped = isFlipped();
  const double H = rect.height();
  const double scale = backingScale();
  const EdgeVectors edge = edgeVectors(edge_);

  lightning_.update(lightningMode(), still, sprite_->frame());
  heat_.update(s == PetState::hot, still, rect);
  juggling_.update(s == PetState::juggle, still, rect);
  offline_.update(s == PetState::offline, still, rect, scale, flipped);

  // Worked out once and used for both the hat and the headphones, so the two cannot disagree
  // within a frame.
  const bool headphonesShown = effects::showsHeadphones(s, signals_);
  const bool dressable = effects::dressableStates.contains(s);
  const auto style =
      effects::hatStyle({s, headphonesShown, isBirthday_, holiday_, outfit_});
  // A frame without a crown passes an empty anchor to the effects that sit on the head.
  const std::optional<Point> anchor = shownImage_ ? headCrown(shownImage_) : std::nullopt;

  hat_.update(style, anchor, rect);
  outfitPiece_.update(effects::outfitPieceOutfit(s, outfit_), anchor, rect);
  ball_.update(ballPlacement(anchor), H, rect);
  treat_.update(brain_.treatToss(), effects::mouthPoint(anchor), rect);
  shades_.update(effects::shadesOutfit(s, isSquinting_, outfit_), anchor, rect);
  shout_.update(effects::showsShout(s, signals_), anchor, still, rect);
  hearts_.drift(holiday_ == Holiday::valentines && dressable, still, rect);
  diya_.update(effects::DiyaEffect::shows(s, holiday_ == Holiday::diwali, isBirthday_), still,
               rect);
  cake_.update(effects::CakeEffect::shows(s, isBirthday_), still, rect);
  headphones_.update(headphonesShown, effects::headphonesPose(s), rect);
  notes_.update(s == PetState::dance, still, flipped, rect, scale);
  leash_.update(s == PetState::leash, rect);
  sniff_.update(s == PetState::sniff, still, rect);
  drive_.update(effects::sniffedDrive(s, sniffedDrive_), rect);
  dig_.update(s == PetState::dig, still, rect);
  dugUpFile_.update(s == PetState::unearth, still, rect);
  beachball_.update(s == PetState::tiltAtBall || s == PetState::chaseBall, still, rect);
  bath_.update(effects::bathMode(s, brain_.isFreshFromBath), still, rect);
  butterfly_.update(butterflyPlacement(), H, still, edge.angle, edge.outward);
  trick_.update(effects::trickMode(s, brain_.isHighFiveRaised()), still, rect);
  waterBowl_.update(s == PetState::drinkWater, still, rect);
  pillow_.update(s == PetState::bedtime, still, rect);

  const auto visitor = brain_.visitorPlacement();
  const PetFacing visitorFacing = visitor ? visitor->facing : PetFacing::forward;
  // With no visitor the kind is empty and the other inputs are neutral values.
  visitorEffect_.update(visitor ? std::optional<VisitorKind>(visitor->kind) : std::nullopt,
                        visitor ? visitor->height : 0, visitorFacing,
                        visitor ? visitorPoint(visitor->along, visitor->height) : Point{},
                        edge.angle, isFlipped(visitorFacing), H, edge.outward, edge.along,
                        !visitor, still);
}

std::optional<effects::LightningEffect::Mode> PetView::lightningMode() const {
  using Mode = effects::LightningEffect::Mode;
  if (brain_.state == PetState::fastWalk) return Mode::charging();
  if (brain_.state == PetState::jump && brain_.isChargedHop) {
    return Mode::strike(brain_.elapsed / effects::LightningEffect::kStrikeSeconds);
  }
  return std::nullopt;
}

std::optional<BallEffect::Placement> PetView::ballPlacement(std::optional<Point> anchor) const {
  using Placement = BallEffect::Placement;
  switch (effects::ballSource(brain_.state, brain_.isBallHeld, brain_.carriesBall)) {
    case effects::BallSource::none:
      return std::nullopt;
    case effects::BallSource::pointer:
      return Placement::loose(fromScreen(mouseLocation()), 0);
    case effects::BallSource::mouth:
      return Placement::inMouth(effects::mouthPoint(anchor));
    case effects::BallSource::paws:
      return Placement::atPaws();
    case effects::BallSource::flight:
      break;
  }
  // Only watchBall moves the ball along its path. In other flight states, or with a duration of
  // zero, progress is 1 and the ball lies where it landed.
  const double k =
      brain_.state == PetState::watchBall
          ? (brain_.duration > 0 ? std::clamp(brain_.elapsed / brain_.duration, 0.0, 1.0) : 1.0)
          : 1.0;
  const BallFlight flight{brain_.throwFrom, brain_.throwTo,  brain_.throwHeight,
                          brain_.throwArc,  brain_.throwWalls, brain_.throwCeiling};
  const BallPoint at = flight.at(std::isfinite(k) ? k : 1.0);
  const double S = sizeScale_;
  const double r = 0.075 * petHeight() * S;
  // The flight's height is that of the ball's underside, so the radius is added to place its
  // centre.
  const double X = at.x * S, Y = at.height * S + r;
  const Walkway way = currentWalkway();
  const double sx = way.start.x, sy = way.start.y;
  // Rolling without slipping turns the ball by distance over radius: 30 points with a radius of 6
  // is 5 radians. It is measured from the throwing point and signed per edge below.
  const double roll = r > 0 ? (at.x - brain_.throwFrom) * S / r : 0;
  switch (edge_) {
    case DockEdge::bottom:
      return Placement::loose({sx + X, sy + Y}, -roll);
    case DockEdge::left:
      return Placement::loose({sx + Y, sy + X}, roll);
    case DockEdge::right:
      // The contact is on the ball's right: rolling up the screen turns it clockwise.
      return Placement::loose({sx - Y, sy + X}, -roll);
  }
  return std::nullopt;
}

// The reverse of alongOf() and heightOf(): it takes the brain's unscaled units back to a point in
// the view.
Point PetView::visitorPoint(double along, double height) const {
  const Walkway way = currentWalkway();
  const double S = sizeScale_;
  switch (edge_) {
    case DockEdge::left:
      return {way.start.x + height * S, way.start.y + along * S};
    case DockEdge::right:
      return {way.start.x - height * S, way.start.y + along * S};
    case DockEdge::bottom:
      break;
  }
  return {way.start.x + along * S, way.start.y + height * S};
}

std::optional<Point> PetView::butterflyPlacement() const {
  const auto at = brain_.butterflyPosition();
  if (!at) return std::nullopt;
  return visitorPoint(at->x, at->height);
}

void PetView::updateSway(double dt) {
  // Written this way round so that a NaN is turned away along with zero and negative times.
  if (!(dt > 0)) return;
  double target = 0;
  if (brain_.state == PetState::dragged) {
    const Point m = mouseLocation();
    if (lastPointer_) {
      const double v = (m.x - lastPointer_->x) / dt;
      // Moves the speed part of the way to the new reading, 12.8 percent for a 16 ms step, which
      // smooths jerky pointer samples. The limit of 1 stops steps longer than 0.125 s from
      // overshooting.
      pointerSpeed_ += (v - pointerSpeed_) * std::min(1.0, 8 * dt);
    }
    lastPointer_ = m;
    // This runs from the grab point to the sprite's middle as drawn on this edge. Whether the body
    // hangs below the pointer or stands above it decides which way it leans.
    const Point g = baseTransform().apply(Point{-grab_.x, spriteRect().height() / 2 - grab_.y});
    const double a = -0.0012 * pointerSpeed_;
    // The lean grows with the sideways speed and reaches its limit of 0.6 radians at 500 points
    // per second.
    target = std::clamp(g.y < 0 ? a : -a, -0.6, 0.6);
  }
  if (signals_.reducesMotion) {
    sway_ = 0;
  } else {
    // Outside a drag the target is 0, so a released pet swings back upright gradually.
    sway_ += (target - sway_) * std::min(1.0, 8 * dt);
  }
}

void PetView::landingDust() {
  if (!isActive_ || signals_.reducesMotion) return;
  const double S = sizeScale_;
  const double W = petLength() * S;
  // The same place along the edge as in render(), but without the hop, so the dust stays on the
  // walkway.
  const double p = brain_.track > 0 ? std::clamp(brain_.position / brain_.track, 0.0, 1.0) : 0;
  const Walkway way = currentWalkway();
  Point feet;
  if (edge_ == DockEdge::bottom) {
    const double L = std::max(0.0, (way.end.x - way.start.x) - W);
    feet = {way.start.x + L * p + W / 2, way.start.y};
  } else {
    const double L = std::max(0.0, (way.end.y - way.start.y) - W);
    feet = {way.start.x, way.start.y + L * p + W / 2};
  }
  dustPuff_.puff(feet, edgeVectors(edge_).angle, S * petHeight() / 46);
}

std::optional<Point> PetView::headCrown(const std::shared_ptr<const QImage>& image) {
  if (!image) return std::nullopt;
  // Looked up by the image's address, not its pixels, so two equal images are each scanned. A
  // found entry may itself be empty, meaning that the frame has no crown.
  const auto found = headCrowns_.find(image.get());
  if (found != headCrowns_.end()) return found->second;
  const auto crown = findHeadCrown(*image);
  // Frames without a crown are remembered too, so a frame is scanned once per pack.
  headCrowns_.emplace(image.get(), crown);
  return crown;
}

void PetView::valentineHearts() {
  if (!isActive_ || signals_.reducesMotion) return;
  const Rect f = sprite_->frame();
  // Starts at the middle of the sprite's upper side, as y grows upwards in the view.
  hearts_.burst({f.midX(), f.maxY()}, burstScale());
}

void PetView::halloweenBats() {
  if (!isActive_ || signals_.reducesMotion) return;
  const Rect f = sprite_->frame();
  bats_.play(2, {f.midX(), f.maxY()}, burstScale());
}

}  // namespace kibblet
