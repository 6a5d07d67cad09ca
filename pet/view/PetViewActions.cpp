// The small actions the owner asks of the pet, and the speech bubble.
#include <algorithm>

#include "pet/PetStateGroups.h"
#include "pet/view/PetView.h"

namespace kibblet {

// Wraps `fn` so that it runs only while the view still exists: the task holds a weak reference to
// `alive_`, which lets callers capture `this`. The scheduler passes a cancelled flag to the
// callback, so cancelling stops `fn` only when `unlessCancelled` is true; with false, `fn` runs
// even then.
platform::TaskHandle PetView::later(double seconds, bool unlessCancelled,
                                    std::function<void()> fn) {
  std::weak_ptr<bool> alive = alive_;
  return services_.scheduler.after(
      seconds, [alive, unlessCancelled, fn = std::move(fn)](bool cancelled) {
        if (cancelled && unlessCancelled) return;
        const auto live = alive.lock();
        if (live && *live) fn();
      });
}

bool PetView::isFree() const { return !isBusy(brain_.state); }

// Refuses a hushed pet as well as a busy one. Actions that test only isFree(), such as giveTreat()
// and jump(), still work while the pet is hushed.
bool PetView::enterIfFree(PetState state, double seconds) {
  if (!isFree() || brain_.isHushed) return false;
  brain_.enter(state, seconds);
  return true;
}

// A refusal returns before the bubble, so `line` is spoken only when the state was really entered.
void PetView::enterSaying(const std::optional<QString>& line, PetState state, double duration,
                          double bubbleSeconds) {
  step();
  if (!enterIfFree(state, duration)) return;
  render();
  if (line) say(*line, bubbleSeconds);
  restartLoopIfActive();
}

// Turns a fraction of the walkway into unscaled pet points. On a side edge the fraction counts
// back from the walkway's end, hence the flip. With a length of 800 and a scale of 2, a fraction
// of 0.25 gives 100 on the bottom edge and 300 on a side edge.
double PetView::trotTarget(double fraction) const {
  const double length = edge_ == DockEdge::bottom ? walkway_.end.x - walkway_.start.x
                                                  : walkway_.end.y - walkway_.start.y;
  const double f = edge_ == DockEdge::bottom ? fraction : 1 - fraction;
  return f * length / sizeScale_;
}

void PetView::giveTreat() {
  step();
  if (!isFree()) return;
  // With reduced motion the catch is skipped and the pet goes straight to chewing.
  if (brain_.reducesMotion) {
    brain_.enter(PetState::chew, 1.4);
  } else {
    brain_.enter(PetState::catchTreat, 0.9);
  }
  if (onCare) onCare(Care::treat);
  render();
  restartLoopIfActive();
}

void PetView::throwBall() {
  step();
  brain_.throwBall(petLength(), 0.075 * petHeight(), services_.random);
  render();
  restartLoopIfActive();
}

void PetView::giveBath() {
  step();
  if (!isFree()) return;
  brain_.enter(PetState::bath, 3);
  if (onCare) onCare(Care::bath);
  render();
  restartLoopIfActive();
}

bool PetView::showButterfly() {
  step();
  const bool started = brain_.watchButterfly(petLength());
  if (started) {
    render();
    restartLoopIfActive();
  }
  return started;
}

void PetView::doTrick(Trick trick) {
  step();
  // A refused trick returns here, so it does not count as care.
  if (!brain_.doTrick(trick)) return;
  if (onCare) onCare(Care::trick);
  render();
  restartLoopIfActive();
}

void PetView::jump() {
  step();
  if (isFree()) brain_.enter(PetState::jump, 0.8);
  render();
  restartLoopIfActive();
}

void PetView::drinkWater(const std::optional<QString>& line) {
  enterSaying(line, PetState::drinkWater, 4, 4);
}

void PetView::bedtime(const std::optional<QString>& line) {
  enterSaying(line, PetState::bedtime, 8.5, 6);
}

void PetView::startLeash() {
  step();
  enterIfFree(PetState::leash, 10);
  render();
  restartLoopIfActive();
}

void PetView::startDigging() {
  step();
  enterIfFree(PetState::dig, 2);
  render();
  restartLoopIfActive();
}

void PetView::feed(bool notify) {
  step();
  const PetState s = brain_.state;
  const bool wasEating = s == PetState::eat;
  // Food interrupts any state except being carried or falling. A pet already eating keeps its
  // running eat time, yet the new food still counts as care when `notify` is set.
  const bool enters = !wasEating && s != PetState::dragged && s != PetState::fall;
  if (enters) brain_.enter(PetState::eat, 1.6);
  if (notify && (enters || wasEating) && onCare) onCare(Care::feed);
  render();
  say(QStringLiteral("Yum!"), 2);
  restartLoopIfActive();
}

void PetView::previewChase() {
  step();
  const double L = petLength();
  const double room = brain_.track - brain_.position;
  // Aims ahead when at least 120 points of track remain there, or no less than lies behind;
  // otherwise it aims back, stopping at 0. With a track of 500 and a pet 60 long, position 100
  // gives 100 + 60 + 110 = 270, while position 450 leaves only 50 ahead and gives 340.
  const double target = room >= 120 || room >= brain_.position
                            ? brain_.position + L + std::min(room, 110.0)
                            : std::max(0.0, brain_.position - 110);
  if (brain_.stalk(target, L)) previewingChase_ = true;
  render();
  restartLoopIfActive();
}

bool PetView::visit(VisitorKind kind) {
  step();
  const bool started = brain_.visit(kind, petLength());
  if (started) {
    render();
    restartLoopIfActive();
  }
  return started;
}

void PetView::celebrate(const QString& line) {
  step();
  if (isFree()) brain_.enter(PetState::celebrate, 1.5);
  render();
  say(line, 4);
  restartLoopIfActive();
}

void PetView::wave(const std::optional<QString>& line) {
  step();
  enterIfFree(PetState::wave, 2);
  render();
  // Tests the state rather than the result of enterIfFree(), so a pet that was already waving says
  // the line too.
  if (line && brain_.state == PetState::wave) say(*line, 2);
  restartLoopIfActive();
}

void PetView::takeOutTrash() {
  step();
  brain_.takeOutTrash(edge_ != DockEdge::bottom);
  render();
  restartLoopIfActive();
}

void PetView::trotToBadge(double fraction) {
  step();
  brain_.trotToBadge(trotTarget(fraction), petLength());
  render();
  restartLoopIfActive();
}

void PetView::sniffDrive(DriveKind kind, const std::optional<QString>& line, double fraction) {
  step();
  brain_.trotToBadge(trotTarget(fraction), petLength());
  // Zero elapsed time marks a state entered just now. A trot or sniff already under way keeps its
  // own drive and line.
  if (brain_.elapsed == 0 &&
      (brain_.state == PetState::trotToBadge || brain_.state == PetState::sniff)) {
    sniffedDrive_ = kind;
    driveLine_ = line;
  }
  render();
  restartLoopIfActive();
}

void PetView::trotToBounce(double fraction, const std::optional<ArrivalLine>& line) {
  // Assigned even when empty, so a trot without a line clears the one left by an earlier call.
  arrivalLine_ = line;
  step();
  brain_.trotToBounce(trotTarget(fraction), petLength());
  render();
  restartLoopIfActive();
}

void PetView::finishScreenshot(bool taken) {
  step();
  if (taken) {
    if (isActive_ && !signals_.reducesMotion) cameraFlash_.flash(sprite_->frame());
    brain_.endPose(false);
  } else {
    brain_.endPose(true);
    step();
  }
  render();
  restartLoopIfActive();
}

void PetView::launchFireworks(int count, const std::optional<std::vector<QColor>>& palette) {
  if (!isActive_ || signals_.reducesMotion || count <= 0) return;
  const double s = burstScale();
  for (int i = 0; i < count; ++i) {
    // The scale is fixed at launch, but the sprite's frame is read as each shot goes off, so later
    // shots follow a moving pet. The handles are not kept, so a started series cannot be called
    // off from here.
    later(i * effects::FireworksEffect::kShotInterval, false, [this, i, s, palette] {
      fireworks_.burst(palette, effects::FireworksEffect::shotPoint(i, sprite_->frame(), s), s);
    });
  }
}

void PetView::launchConfetti(int count) {
  if (!isActive_ || signals_.reducesMotion || count <= 0) return;
  const double s = burstScale();
  for (int i = 0; i < count; ++i) {
    // Three bursts go off at 0, 0.3 and 0.6 seconds, each from the middle of the sprite's top edge
    // at that moment.
    later(i * 0.3, false, [this, s] {
      const layers::Rect f = sprite_->frame();
      confetti_.burst({f.midX(), f.maxY()}, s);
    });
  }
}

void PetView::startSquintTimeout() {
  // Without this, the deadline of an earlier squint would cut the new one short.
  services_.scheduler.cancel(shadesTimeout_);
  shadesTimeout_ = later(6, true, [this] { stopSquinting(); });
}

void PetView::stopSquinting() {
  services_.scheduler.cancel(shadesTimeout_);
  shadesTimeout_ = {};
  // The timeout is dropped either way, but a redraw is needed only if the pet was squinting.
  if (!isSquinting_) return;
  isSquinting_ = false;
  render();
}

// ---- The speech bubble ----

void PetView::say(const QString& text, double seconds) {
  bubble_.setText(text);
  bubble_.layer->setHidden(false);
  layoutOverlays();
  // The previous line's timer must go, or it would hide the new line early: a 4-second line at
  // time 0 followed by a 2-second one at time 3 would vanish at 4 instead of 5.
  services_.scheduler.cancel(bubbleTimeout_);
  bubbleTimeout_ = later(seconds, true, [this] { bubble_.layer->setHidden(true); });
}

void PetView::hideBubbleIfShowing(const QString& text) {
  // A line that has since been replaced does not match, so the newer one and its timer stay
  // untouched.
  if (!bubble_.isShowing() || bubble_.text() != text) return;
  bubble_.layer->setHidden(true);
  services_.scheduler.cancel(bubbleTimeout_);
}

bool PetView::isShowingLine(const std::optional<QString>& text) const {
  return text && bubble_.isShowing() && bubble_.text() == *text;
}

}  // namespace kibblet
