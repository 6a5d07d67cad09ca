// Construction, the properties the owner sets, the frame loop, walkways and the placement of the
// overlays.
#include "pet/view/PetView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "effects/EffectSizes.h"
#include "effects/EffectTriggers.h"
#include "pet/PetStateGroups.h"
#include "pet/view/FramePacing.h"
#include "platform/layers/Transaction.h"

namespace kibblet {

using layers::Point;
using layers::Rect;

// Each tick returns the wait before the next one, and the loop's callback sets it as the new
// interval, so 1/30 s is just the starting value. frames_ is built from pack_, which therefore has
// to be declared before it.
PetView::PetView(PetPack pack, double startProgress, const PetViewServices& services)
    : services_(services),
      chaseStart_(services.clock.now()),
      root_(std::make_shared<layers::Layer>()),
      sprite_(std::make_shared<layers::Layer>()),
      lightning_(services.random),
      keycaps_(services.clock, services.random),
      confetti_(services.random),
      taskBar_(services.symbols),
      pack_(std::move(pack)),
      frames_(pack_),
      startProgress_(startProgress),
      loop_(services.scheduler, 1.0 / 30, [this] { loop_.setInterval(tick()); }) {
  root_->setAnchorPoint({0, 0});
  resizeSprite();
  // The middle of the bottom edge, so a turn or a scale keeps the pet's feet in place.
  sprite_->setAnchorPoint({0.5, 0});
  applyFilters();

  // Layers added later are drawn over earlier ones: the lightning's glow lies behind the sprite
  // and its bolts in front, and the task bar and bubble come last, above the effects. Layers added
  // to sprite_ move with the pet, while those added to root_ keep their own place in the view.
  root_->addSublayer(lightning_.glow);
  root_->addSublayer(sprite_);
  for (const auto& l :
       {heat_.layer, offline_.layer, headphones_.layer, notes_.layer, leash_.layer, sniff_.layer,
        drive_.layer, dig_.layer, dugUpFile_.layer, beachball_.layer, juggling_.layer,
        outfitPiece_.layer, hat_.layer, hearts_.layer, diya_.layer, cake_.layer, bath_.layer,
        trick_.layer, waterBowl_.layer, pillow_.layer, ball_.heldLayer, treat_.layer,
        shout_.layer, shades_.layer}) {
    sprite_->addSublayer(l);
  }
  root_->addSublayer(lightning_.bolts);
  for (const auto& l : {dustPuff_.layer, ball_.looseLayer, butterfly_.layer,
                        visitorEffect_.layer, dizzy_.layer, fireworks_.layer, confetti_.layer,
                        bats_.layer, hearts_.burstLayer, keycaps_.layer}) {
    root_->addSublayer(l);
  }
  root_->addSublayer(cameraFlash_.layer);
  root_->addSublayer(taskBar_.layer());
  root_->addSublayer(bubble_.layer);

  taskBar_.rebuildButtons();
  taskBar_.refreshIcons();
}

// The loop's callback captures this view, so the loop has to stop before the members go; both
// timeouts are cancelled along with it.
PetView::~PetView() {
  *alive_ = false;
  loop_.stop();
  services_.scheduler.cancel(bubbleTimeout_);
  services_.scheduler.cancel(shadesTimeout_);
}

// ---- The view and its window ----

void PetView::setSize(layers::Size size) {
  root_->setBounds({0, 0, size.width, size.height});
  root_->setPosition({0, 0});
}

void PetView::backingPropertiesChanged(std::optional<double> windowScale) {
  windowScale_ = windowScale;
  const double scale = backingScale();
  bubble_.textLayer->setContentsScale(scale);
  // Icon images are drawn for one scale, so a new scale needs a redraw and an unchanged one does
  // not.
  if (taskBar_.scale() != scale) {
    taskBar_.setScale(scale);
    taskBar_.refreshIcons();
  }
}

double PetView::backingScale() const { return effects::backingScale(windowScale_); }

// Without a window frame, view and screen coordinates are treated as the same, here and in
// toScreen.
Point PetView::fromScreen(Point p) const {
  if (!windowFrame_) return p;
  return p - windowFrame_->origin;
}

Point PetView::toScreen(Point p) const {
  if (!windowFrame_) return p;
  return p + windowFrame_->origin;
}

Point PetView::mouseLocation() const {
  const auto state = services_.pointer.state();
  return state ? state->location : Point{};
}

bool PetView::isLeftButtonDown() const { return services_.pointer.isLeftButtonDown(); }

double PetView::seconds() const { return services_.clock.now() - chaseStart_; }

double PetView::burstScale() const { return effects::burstScale(sizeScale_, petHeight()); }

// ---- Properties ----

void PetView::setActive(bool active) {
  if (active == isActive_) return;
  isActive_ = active;
  if (active) {
    lastStep_.reset();
    startLoop();
    return;
  }
  // Time spent inactive is never fed to the brain.
  lastStep_.reset();
  if (brain_.state == PetState::dragged) {
    brain_.drop(brain_.position, 0);
    fallOffset_ = 0;
    render();
    reportRoom();
  }
  if (brain_.state == PetState::tug) {
    pressPoint_.reset();
    if (brain_.state == PetState::tug) brain_.returnBall();
    render();
  }
  // A ball still in the user's hand is put down at the pet's paws.
  if (isHoldingBall_ || brain_.isBallHeld) {
    isHoldingBall_ = false;
    ballTrail_.clear();
    pressPoint_.reset();
    if (brain_.isBallHeld) {
      brain_.isBallHeld = false;
      brain_.enter(PetState::dropBall, 8);
    }
    render();
    reportRoom();
  }
  // Stopped last, once any drag, tug or held ball has been ended above. A tick is what notices a
  // button released out of sight, so with the loop stopped such a state could stay stuck.
  loop_.stop();
}

void PetView::setPack(PetPack pack) {
  pack_ = std::move(pack);
  // The sprite frames, the shown image and the head crowns all belong to the old pack, so they are
  // replaced or dropped before anything is drawn. The new size changes the track length, hence
  // placeBrain before render, and the overlays come after because they are placed from the
  // sprite's frame.
  frames_ = SpriteFrames(pack_);
  shownImage_.reset();
  headCrowns_.clear();
  resizeSprite();
  applyFilters();
  placeBrain();
  render();
  layoutOverlays();
  if (onPetMoved) onPetMoved();
}

void PetView::setSizeScale(double scale) {
  if (scale == sizeScale_) return;
  sizeScale_ = scale;
  resizeSprite();
  placeBrain();
  render();
  layoutOverlays();
  if (onPetMoved) onPetMoved();
}

void PetView::setPetSignals(const PetSignals& petSignals) {
  if (petSignals == signals_) return;
  signals_ = petSignals;
  if (!isActive_) return;
  // Steps at once so the brain sees the new signals now, then restarts the loop, because the wait
  // in progress was worked out for the earlier state.
  step();
  startLoop();
}

void PetView::setHoliday(const std::optional<Holiday>& holiday) {
  if (holiday == holiday_) return;
  holiday_ = holiday;
  render();
}

void PetView::setOutfit(const std::optional<Outfit>& outfit) {
  if (outfit == outfit_) return;
  outfit_ = outfit;
  render();
}

void PetView::setBirthday(bool birthday) {
  if (birthday == isBirthday_) return;
  isBirthday_ = birthday;
  render();
}

void PetView::setShowsTasks(bool shows) {
  if (shows == showsTasks_) return;
  showsTasks_ = shows;
  if (!shows) setHoveredTask(std::nullopt);
  layoutOverlays();
}

void PetView::resizeSprite() {
  sprite_->setBounds({0, 0, pack_.size.width() * sizeScale_, pack_.size.height() * sizeScale_});
}

void PetView::applyFilters() {
  // Nearest-neighbour sampling keeps the pixels of pixel art sharp when the sprite is enlarged.
  sprite_->setMagnificationFilter(pack_.isPixelArt ? layers::ContentsFilter::nearest
                                                   : layers::ContentsFilter::linear);
  sprite_->setMinificationFilter(layers::ContentsFilter::linear);
}

// ---- Walkways ----

void PetView::setWalkway(DockEdge edge, bool animated, const Walkway& walkway) {
  // Compares the coordinate across the walkway, y on a bottom dock and x on a side one. A walkway
  // that just grows or shrinks along the dock does not start a transition.
  const bool movedAcross = edge == DockEdge::bottom ? walkway.start.y != walkway_.start.y
                                                    : walkway.start.x != walkway_.start.x;
  const bool animates = animated && isActive_ && !signals_.reducesMotion &&
                        !brain_.isDraggedOrFalling() && edge == edge_ && movedAcross;
  if (animates) {
    // Uses up the time that has passed so far. Otherwise the next step would add it to the new
    // transition, which would begin partly done.
    step();
    // Starts from where the walkway is now, which may be partway through an earlier transition, so
    // a second change does not make the pet jump back.
    transition_ = WalkwayTransition{currentWalkway(), walkway, 0};
    if (!oneShotStates.contains(brain_.state) && !travelStates.contains(brain_.state)) {
      brain_.enter(PetState::jump, 0.8);
    }
  } else {
    transition_.reset();
  }
  // The target is stored at once, even while animating: placeBrain measures its length, and
  // currentWalkway supplies the places in between.
  walkway_ = walkway;
  edge_ = edge;
  placeBrain();
  render();
  if (animates) startLoop();
}

Walkway PetView::currentWalkway() const {
  return transition_ ? transition_->current() : walkway_;
}

void PetView::placeBrain() {
  const double length = edge_ == DockEdge::bottom ? walkway_.end.x - walkway_.start.x
                                                  : walkway_.end.y - walkway_.start.y;
  // The track is what the pet's near end can travel, in unscaled units. A walkway of 1000 points
  // and a pet 50 long at scale 2 give (1000 - 100) / 2 = 450.
  const double track = (length - petLength() * sizeScale_) / sizeScale_;
  // The first walkway with room creates the brain at its starting share of the track. Until then
  // isPlaced_ stays false, so a walkway that is too short does not use up startProgress_. Later
  // calls keep the brain and its state and just fit its positions to the new track.
  if (!isPlaced_ && track > 0) {
    brain_ = PetBrain(startProgress_ * track, track);
    isPlaced_ = true;
    return;
  }
  const double t = std::max(track, 0.0);
  auto clamp = [t](double x) { return std::min(t, std::max(x, 0.0)); };
  brain_.track = t;
  brain_.position = clamp(brain_.position);
  brain_.walkTarget = clamp(brain_.walkTarget);
  // The places a later move heads for are on the track too, so no move carries the pet past
  // the end of a track that shrank.
  brain_.fetchHome = clamp(brain_.fetchHome);
  if (brain_.fastWalkHome) brain_.fastWalkHome = clamp(*brain_.fastWalkHome);
  brain_.hideSpot = clamp(brain_.hideSpot);
  brain_.pounceFrom = clamp(brain_.pounceFrom);
  brain_.pounceTo = clamp(brain_.pounceTo);
}

// ---- The frame loop ----

void PetView::startLoop() {
  // Stopping first drops the wait in progress, which could be as long as a whole sprite frame.
  loop_.stop();
  loop_.start(0);
}

double PetView::tick() {
  const bool leftDown = isLeftButtonDown();
  if (brain_.state == PetState::dragged && !leftDown) {
    pressPoint_.reset();
    drop();
  } else if (brain_.state == PetState::tug && !leftDown) {
    pressPoint_.reset();
    endTug();
  } else if (isHoldingBall_ && !leftDown) {
    // The button went up where the view could not see it: the ball is let go as at a mouse-up.
    pressPoint_.reset();
    releaseBall();
  } else {
    step();
  }
  // Read after the branches above, so the wait suits the state they leave the pet in.
  return nextFrameDelay();
}

void PetView::step() {
  const double now = services_.clock.now();
  if (!lastStep_ || !isActive_) {
    // The first step of an active spell only records the time; an inactive view's brain does
    // not advance.
    if (isActive_) lastStep_ = now;
    return;
  }
  double dt = now - *lastStep_;
  // A clock that went backwards counts as no time passed.
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  const PetState before = brain_.state;
  // After a stall, a moving pet advances by at most 0.25 s and does not leap ahead. Frame-paced
  // states are exempt because they sleep longer than that on purpose; capping them would make them
  // run slow.
  if (framePacing(before) != FramePacing::framePaced) dt = std::min(dt, 0.25);
  // Taken before the brain steps, since the landing test below compares both sides of the step.
  const bool landedBefore = brain_.landedAt.has_value();
  const double elapsedBefore = brain_.elapsed;

  brain_.step(dt, signals_, services_.random);

  if (before == PetState::tug && brain_.isBallHeld) userWonTug();
  updateSway(dt);
  if (transition_) {
    // A finished transition is removed before render, so the last frame is drawn on the final
    // walkway.
    if (dt > 0) transition_->elapsed += dt;
    if (transition_->isFinished()) transition_.reset();
  }
  render();

  const PetState now_ = brain_.state;
  const bool jumpLandedBefore = before == PetState::jump && elapsedBefore >= 0.64;
  const bool jumpLandsNow = now_ == PetState::jump && brain_.elapsed >= 0.64;
  // True for the one step in which the pet touches down: a backflip ends, a fall first gets its
  // landing time, a jump passes 0.64 s, or a dig turns into unearth. A jump going from 0.62 to
  // 0.65 s raises dust once; on the next step jumpLandedBefore is already true.
  const bool landing =
      (before == PetState::backflip && now_ != PetState::backflip) ||
      (now_ == PetState::fall && brain_.landedAt &&
       !(before == PetState::fall && landedBefore)) ||
      (!jumpLandedBefore &&
       (jumpLandsNow || (before == PetState::dig && now_ == PetState::unearth)));
  if (landing) landingDust();

  reportRoom();
  lastStep_ = now;
}

double PetView::nextFrameDelay() const {
  constexpr double kLively = 1.0 / 30;
  if (transition_) return kLively;
  switch (framePacing(brain_.state)) {
    case FramePacing::lively:
      return kLively;
    case FramePacing::walking:
      return 1.0 / 15;
    case FramePacing::framePaced:
      break;
  }
  const SpriteFrames::Animation* animation = frames_.animation(displayedState());
  const double fps = animation && animation->fps > 0 ? animation->fps : 1;
  const double e = brain_.elapsed, d = brain_.duration;
  double delay = std::numeric_limits<double>::infinity();
  // The time left until the next sprite frame. At 4 frames per second and 0.6 s elapsed,
  // floor(2.4) + 1 is 3, so the wait is 3 / 4 - 0.6 = 0.15 s. The state's end cuts it short if
  // that comes sooner.
  const double nextFrame = (std::floor(fps * e) + 1) / fps - e;
  if (std::isfinite(nextFrame)) delay = std::min(delay, nextFrame);
  delay = std::min(delay, std::max(0.0, d - e));
  if (brain_.state == PetState::bedtime && e < 2.5) delay = std::min(delay, 2.5 - e);
  if (!std::isfinite(delay)) delay = 1;
  // A state at or past its end gives a wait of 0; the lower limit keeps the loop from spinning.
  return std::max(delay, kLively);
}

void PetView::restartLoopIfActive() {
  if (isActive_) startLoop();
}

void PetView::reportRoom() {
  const bool needs = needsRoom();
  if (needs == reportedNeedsRoom_) return;
  // Stored before the callback, so a call that comes back here from it sees the new value and does
  // not report again.
  reportedNeedsRoom_ = needs;
  if (onNeedsRoomChanged) onNeedsRoomChanged();
}

bool PetView::needsRoom() const {
  return brain_.state == PetState::dragged || brain_.state == PetState::fall ||
         brain_.isBallHeld || (brain_.state == PetState::watchBall && brain_.throwWalls);
}

// ---- Overlays ----

void PetView::layoutOverlays() {
  double lift = 0;
  if (!brain_.reducesMotion) {
    switch (brain_.state) {
      case PetState::jump: lift = 26; break;
      case PetState::celebrate: lift = 16; break;
      case PetState::backflip: lift = 36; break;
      case PetState::dance: lift = 3; break;
      case PetState::hopAtBounce: lift = 14; break;
      case PetState::catchTreat: lift = 14; break;
      case PetState::pounce: lift = 20; break;
      case PetState::chaseButterfly: lift = 9; break;
      default: break;
    }
  }
  // Takes off the current hop and puts on the state's fixed lift. A jump with a hop of 10 at scale
  // 2 moves the anchor (26 - 10) * 2 = 32 points away from the dock.
  const double v = (lift - brain_.hopHeight()) * sizeScale_;
  Rect anchor = sprite_->frame();
  switch (edge_) {
    case DockEdge::bottom: anchor.origin.y += v; break;
    case DockEdge::left: anchor.origin.x += v; break;
    case DockEdge::right: anchor.origin.x -= v; break;
  }
  double y = anchor.maxY() + 4;

  layers::Transaction transaction;
  // The overlays take their places at once instead of gliding after the pet.
  transaction.setDisableActions(true);
  layers::Layer& bar = *taskBar_.layer();
  const bool wasHidden = bar.isHidden();
  const bool shows = showsTasks_ && !isGrabbing() && !needsRoom();
  bar.setHidden(!shows);
  // The entrance plays on the change from hidden to shown, so later layouts do not restart it.
  if (shows && wasHidden) taskBar_.appear(signals_.reducesMotion);

  const layers::Size view = size();
  // Centres the layer on the anchor and keeps it inside the view. The inner limits stop at 0, so a
  // 106-point bar in a 100-point view starts at x = 0 and not at -6.
  auto place = [&](layers::Layer& l) {
    const double w = l.bounds().width(), h = l.bounds().height();
    const double x = std::max(0.0, anchor.midX() - w / 2);
    l.setFrame({std::min(x, std::max(0.0, view.width - w)),
                std::min(y, std::max(0.0, view.height - h)), w, h});
  };
  if (!bar.isHidden()) {
    place(bar);
    // The bubble stacks 4 points above the bar's final place; with the bar hidden it sits right
    // above the pet.
    y = bar.frame().minY() + bar.bounds().height() + 4;
  }
  if (!bubble_.layer->isHidden()) place(*bubble_.layer);
}

}  // namespace kibblet
