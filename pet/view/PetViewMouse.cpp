// The mouse: presses, carrying, the tug of war, petting, the pointer chase, task buttons and
// dropped files.
#include <algorithm>
#include <cmath>

#include "pet/PetStateGroups.h"
#include "pet/view/PetView.h"

namespace kibblet {

using layers::Point;
using layers::Rect;

namespace {
constexpr double kSlop = 6;            // points around the ball and the pet
constexpr double kDragThreshold = 4;   // screen points before a press becomes a drag
constexpr double kTailZone = 0.28;     // of the sprite's width, in its own coordinates
const QString kGrrr = QStringLiteral("Grrr!");
const QString kAhh = QStringLiteral("Ahh, right there!");
}  // namespace

// Screen distance from the walkway's start is divided by the scale to give the brain's units: with
// a start of 100 and a scale of 0.5, a point at 160 lies at 120.
double PetView::alongOf(Point p) const {
  const Point start = currentWalkway().start;
  return (edge_ == DockEdge::bottom ? p.x - start.x : p.y - start.y) / sizeScale_;
}

// Distance away from the dock's edge in unscaled units; it is negative for a point on the far side
// of the walkway's line.
double PetView::heightOf(Point p) const {
  const Point start = currentWalkway().start;
  switch (edge_) {
    case DockEdge::left:
      return (p.x - start.x) / sizeScale_;
    case DockEdge::right:
      return (start.x - p.x) / sizeScale_;
    case DockEdge::bottom:
      break;
  }
  return (p.y - start.y) / sizeScale_;
}

double PetView::pointerAlongWalkway() const { return alongOf(fromScreen(mouseLocation())); }

// Gives nothing unless the ball is in the place asked for and both its layers are visible. The
// negative inset makes the area 6 points larger on each side.
std::optional<Rect> PetView::heldBallArea(bool atPaws) const {
  if (atPaws ? !ball_.isAtPaws() : !ball_.isInMouth()) return std::nullopt;
  if (ball_.held().isHidden() || ball_.heldLayer->isHidden()) return std::nullopt;
  return root_->convertRect(ball_.held().frame(), *ball_.heldLayer).insetBy(-kSlop, -kSlop);
}

bool PetView::isOnPawBall(Point p) const {
  const auto area = heldBallArea(true);
  return area && area->contains(p);
}

bool PetView::isOnMouthBall(Point p) const {
  const auto area = heldBallArea(false);
  return area && area->contains(p);
}

bool PetView::hitTest(Point p) const {
  return sprite_->frame().contains(p) || taskBar_.taskAt(p).has_value() || isOnPawBall(p) ||
         isOnMouthBall(p);
}

std::vector<Rect> PetView::hitAreas() const {
  std::vector<Rect> areas{sprite_->frame()};
  if (!taskBar_.layer()->isHidden()) areas.push_back(taskBar_.layer()->frame());
  for (bool atPaws : {true, false}) {
    if (const auto area = heldBallArea(atPaws)) areas.push_back(*area);
  }
  return areas;
}

Rect PetView::interactiveFrame() const {
  Rect frame = sprite_->frame();
  if (!taskBar_.layer()->isHidden()) frame = frame.united(taskBar_.layer()->frame());
  return frame;
}

// The ball needs its own flag here, because grabBall() is reached without a press point and
// userWonTug() clears it.
bool PetView::isGrabbing() const {
  return pressPoint_ || brain_.state == PetState::dragged || brain_.state == PetState::tug ||
         isHoldingBall_;
}

// ---- Presses ----

void PetView::mouseDown(Point p, bool control) {
  const auto task = taskBar_.taskAt(p);
  // A control press skips the task buttons and the paw ball and can only open the context menu,
  // and only over the sprite or the ball in the mouth.
  if (!task || control) {
    if (!control && isOnPawBall(p)) {
      grabBall();
      return;
    }
    const bool mouth = isOnMouthBall(p);
    if (!mouth && !sprite_->frame().contains(p)) return;
    if (control) {
      if (onContextClick) onContextClick(toScreen(p));
      return;
    }
    // Kept in screen coordinates, the same as the later mouseLocation() readings it is compared
    // with.
    pressPoint_ = mouseLocation();
    // Measured in the sprite's own coordinates, so the tail zone follows the pet when it is
    // mirrored or turned: on a sprite 100 wide it is x below 28.
    pressedOnTail_ = sprite_->convertPoint(p, *root_).x < kTailZone * spriteRect().width();
    pressedOnMouthBall_ = mouth;
    return;
  }
  setHoveredTask(std::nullopt);
  // The earlier text is kept so that a line put up by onTask can be told from it. That line
  // becomes taskReply_, which setHoveredTask() will not cover with a button title.
  const std::optional<QString> before =
      bubble_.isShowing() ? bubble_.text() : std::optional<QString>();
  if (onTask) onTask(*task);
  taskReply_.reset();
  if (bubble_.isShowing() && bubble_.text() && bubble_.text() != before) taskReply_ = bubble_.text();
}

void PetView::mouseDragged(Point) {
  // Comes before the press point check, as a tug the user wins turns the same press into carrying
  // the ball.
  if (isHoldingBall_) {
    dragBall();
    return;
  }
  if (!pressPoint_) return;
  if (brain_.state == PetState::dragged) {
    render();
    return;
  }
  if (brain_.state == PetState::tug) {
    brain_.faceTug(pointerAlongWalkway(), petLength());
    render();
    return;
  }
  const Point m = mouseLocation();
  if (std::hypot(m.x - pressPoint_->x, m.y - pressPoint_->y) < kDragThreshold) return;
  // When the brain refuses the tug, the drag picks up the whole pet instead.
  if (pressedOnMouthBall_ && startTug()) return;
  pickUp();
}

void PetView::mouseUp(Point) {
  if (isHoldingBall_) {
    releaseBall();
    return;
  }
  if (!pressPoint_) return;
  pressPoint_.reset();
  if (brain_.state == PetState::dragged) {
    drop();
    return;
  }
  if (brain_.state == PetState::tug) {
    endTug();
    return;
  }
  bool ran = false;
  if (pressedOnTail_) {
    step();
    ran = brain_.run();
    if (ran) {
      render();
      restartLoopIfActive();
    }
  }
  // A tail press tries a run first; a refused run, or a press elsewhere, ends in a jump. Both
  // count as petting.
  if (!ran) jump();
  if (onCare) onCare(Care::pet);
}

void PetView::rightMouseDown(Point p) {
  if (sprite_->frame().contains(p) && onContextClick) onContextClick(toScreen(p));
}

// ---- The tug of war ----

bool PetView::startTug() {
  step();
  const bool started = brain_.startTug(pointerAlongWalkway(), petLength());
  if (started) {
    say(kGrrr, 2.4);
    if (onCare) onCare(Care::tug);
    render();
    restartLoopIfActive();
  }
  return started;
}

void PetView::userWonTug() {
  // The button is still down at this point. Swapping the press point for the holding flag sends
  // the remaining drags to dragBall() and the release to releaseBall(), and the fresh trail keeps
  // earlier movement out of the throw.
  pressPoint_.reset();
  isHoldingBall_ = true;
  ballTrail_ = {{services_.clock.now(), mouseLocation()}};
  say(QStringLiteral("You win!"), 1.5);
}

void PetView::endTug() {
  step();
  // mouseUp() found this flag unset, so if it is set now the ball changed hands during the step
  // and the release is a throw.
  if (isHoldingBall_) {
    releaseBall();
    return;
  }
  hideBubbleIfShowing(kGrrr);
  if (brain_.state == PetState::tug) brain_.returnBall();
  render();
  if (brain_.state == PetState::bringBall) say(QStringLiteral("Mine!"), 1.5);
  restartLoopIfActive();
}

// ---- Carrying ----

void PetView::pickUp() {
  step();
  // Looked at again because the press may have been cleared during the step.
  if (!pressPoint_) return;
  const Point local = sprite_->convertPoint(fromScreen(*pressPoint_), *root_);
  // The grab offset is taken from the middle of the sprite's lower edge. render() subtracts it
  // from the pointer to keep the grabbed spot under the cursor, and the sway turns about it.
  grab_ = {local.x - 0.5 * spriteRect().width(), local.y};
  // Starting from the current pointer with no speed keeps an earlier carry from swinging the pet
  // at once.
  lastPointer_ = mouseLocation();
  pointerSpeed_ = 0;
  brain_.pickUp();
  say(QStringLiteral("Whoa! Put me down!"), 1.5);
  render();
  reportRoom();
  restartLoopIfActive();
}

void PetView::drop() {
  step();
  const Point pos = sprite_->position();
  const double s = sizeScale_;
  const double scaledLength = petLength() * s;
  const Walkway way = currentWalkway();
  const bool bottom = edge_ == DockEdge::bottom;
  // The sprite's position is its middle along the edge, so half its length comes off to give the
  // near end, which is what the brain's position measures.
  const double h = (bottom ? pos.x - way.start.x : pos.y - way.start.y) - 0.5 * scaledLength;
  const double room =
      (bottom ? walkway_.end.x - walkway_.start.x : walkway_.end.y - walkway_.start.y) -
      scaledLength;
  const double b = h <= 0 || room <= 0 ? 0 : std::min(h, room);
  brain_.drop(h / s, heightOf(pos));
  // Only the part beyond the walkway is kept. With room for 400 and a drop at 450 the offset is
  // 50, which render() shrinks to 25 halfway through the fall and to 0 at its end.
  fallOffset_ = brain_.state == PetState::fall ? h - b : 0;
  render();
  reportRoom();
  restartLoopIfActive();
}

// ---- Bonks ----

void PetView::bonk() {
  showDizzyStars();
  say(QStringLiteral("Bonk!"), 1.5);
  if (onBonked) onBonked();
  if (onCare) onCare(Care::bonk);
}

void PetView::showDizzyStars() {
  Point f{0.61, 0.97};
  if (shownImage_) {
    // findHeadCrown() places its point 0.094 of the height below the top of the head, so adding
    // 0.14 puts the stars 0.046 above it.
    if (const auto crown = headCrown(shownImage_)) f = {crown->x, crown->y + 0.14};
  }
  const Rect b = spriteRect();
  const Point inSprite{b.minX() + b.width() * f.x, b.minY() + b.height() * f.y};
  dizzy_.play(root_->convertPoint(inSprite, *sprite_), burstScale());
}

// ---- Dropped files ----

bool PetView::acceptsDrop(Point p, const QStringList& localFiles) const {
  return acceptsFiles_ && !localFiles.isEmpty() && sprite_->frame().contains(p);
}

bool PetView::performDrop(Point p, const QStringList& localFiles) {
  if (!acceptsDrop(p, localFiles)) return false;
  // The pet is fed once, however many files were dropped.
  feed(true);
  return true;
}

// ---- Hover: petting and the pointer chase ----

void PetView::pointerMoved(Point screenPoint) {
  if (!isActive_ || pressPoint_ || brain_.state == PetState::dragged ||
      brain_.state == PetState::tug || isHoldingBall_) {
    return;
  }
  const auto state = services_.pointer.state();
  if (state && state->buttons != 0) return;
  const Point p = fromScreen(screenPoint);
  petting(p);

  if (!chasesPointer_) return;
  // Within 6 points of the pet or its visible task bar the pointer does not drive the chase.
  if (interactiveFrame().insetBy(-kSlop, -kSlop).contains(p)) return;
  const double along = alongOf(p);
  // Beyond either end of the walkway the height is given as -1 rather than measured.
  const double height =
      along >= 0 && along <= brain_.track + petLength() ? heightOf(p) : -1;
  const auto move = chase_.update(along, height, seconds());
  if (!move) return;
  switch (move->kind) {
    case PointerChase::Move::Kind::follow:
      if (brain_.state == PetState::stalk) brain_.stalkTarget = move->along;
      return;
    case PointerChase::Move::Kind::stop:
      step();
      if (brain_.state == PetState::stalk) brain_.enter(PetState::sit, 4);
      break;
    case PointerChase::Move::Kind::start:
      step();
      brain_.stalk(move->along, petLength());
      break;
  }
  render();
  restartLoopIfActive();
}

void PetView::petting(Point p) {
  const bool rubbing = brain_.state == PetState::leanIn || brain_.state == PetState::bellyRub;
  if (!rubbing) rubArea_.reset();
  // During a rub the area stays as it was when the rub began, so changes of pose cannot slide its
  // border out from under the pointer.
  const Rect area = rubArea_ ? *rubArea_ : sprite_->frame();
  if (area.contains(p)) {
    const int hearts = rub_.stroke(alongOf(p), seconds());
    // Strokes too light to earn a heart leave the pet's state alone.
    if (rub_.warmth < BellyRub::kWarmthPerHeart) return;
    step();
    bool rubbed = false;
    // Full warmth asks for a belly rub; below that, or when it is refused, the pet leans in. If it
    // does neither and is not already on its back, the stroke has no effect.
    if (rub_.warmth >= 1) {
      const PetState before = brain_.state;
      rubbed = brain_.bellyRub();
      if (rubbed && before != PetState::bellyRub) say(kAhh, 2);
    }
    if (!rubbed) {
      const bool leaning = brain_.leanIn(alongOf(p), petLength());
      if (!leaning && brain_.state != PetState::bellyRub) return;
    }
    if (!rubArea_) rubArea_ = sprite_->frame().insetBy(-kSlop, -kSlop);
    for (int i = 0; i < hearts; ++i) {
      if (isActive_ && !signals_.reducesMotion) {
        const Rect b = spriteRect();
        const Point f = brain_.state == PetState::bellyRub ? Point{0.5, 0.62} : Point{0.66, 0.95};
        const Point at{b.minX() + b.width() * f.x, b.minY() + b.height() * f.y};
        hearts_.floatHeart(root_->convertPoint(at, *sprite_), burstScale());
      }
      // Reported for each heart earned, even when none is drawn because the view is inactive or
      // motion is reduced.
      if (onCare) onCare(Care::rubHeart);
    }
    render();
    restartLoopIfActive();
    return;
  }
  rub_ = BellyRub{};
  if (!rubbing) return;
  rubArea_.reset();
  step();
  brain_.endBellyRub();
  // Cutting the duration to the time already spent makes the lean due to end now instead of
  // running its full length.
  if (brain_.state == PetState::leanIn) brain_.duration = std::min(brain_.duration, brain_.elapsed);
  hideBubbleIfShowing(kAhh);
  render();
  restartLoopIfActive();
}

// ---- Task buttons ----

void PetView::setHoveredTask(const std::optional<PetTask>& task) {
  if (task == hoveredTask_) return;
  // Takes down only the old button's title; another line in the bubble stays.
  if (hoveredTask_) hideBubbleIfShowing(hoveredTask_->title(taskBar_.isFocusing()));
  hoveredTask_ = task;
  taskBar_.setHighlighted(task);
  if (task && !isShowingLine(taskReply_)) say(task->title(taskBar_.isFocusing()), 3);
}

}  // namespace kibblet
