// Pointer routing of the overlay controller: the global pointer watcher, drag tracking, who gets
// the mouse (the panel's input region), hover lines and task bars, the panel's own events, and
// the state and bonk sounds.
#include <algorithm>

#include "pet/HoverLine.h"
#include "core/PetSound.h"
#include "pet/view/PetView.h"
#include "stage/PetOverlayController.h"

namespace kibblet {

QString rectText(const layers::Rect& r);

namespace {

bool contains(const layers::Rect& r, layers::Point p) {
  return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY();
}

layers::Rect moved(const layers::Rect& r, layers::Point by) {
  return {r.minX() + by.x, r.minY() + by.y, r.width(), r.height()};
}

bool holdsPointer(const PetView& view) {
  const PetState state = view.brain().state;
  return view.pressPoint().has_value() || state == PetState::dragged || view.isHoldingBall() ||
         state == PetState::tug;
}

}  // namespace

void PetOverlayController::installMouseMonitors() {
  // One watcher stands for the global moved, dragged and left-down monitors: it polls the
  // pointer while the pets are shown (the layout pass starts and stops it). The panel's own
  // events are the local monitor (panelMouse).
  lastPointer_.reset();
  lastButtons_ = 0;
}

void PetOverlayController::pollPointer() {
  pointer_.invalidate();
  const std::optional<platform::PointerState> s = pointer_.state();
  if (!s) return;
  const double now = scheduler_.now();
  const bool movedNow = !lastPointer_ || !(*lastPointer_ == s->location);
  const bool leftPressed = (s->buttons & 1u) && !(lastButtons_ & 1u);
  lastPointer_ = s->location;
  lastButtons_ = s->buttons;
  if (movedNow) {
    lastPointerMove_ = now;
    feedPointer();
  }
  if (leftPressed) {
    // A press on the panel itself is the pet view's; only presses elsewhere are followed.
    const layers::Point inPanel = s->location - panel_.frame().origin;
    const bool onPanel = panel_.isVisible() &&
                         std::any_of(panel_.inputRegion().begin(), panel_.inputRegion().end(),
                                     [&](const layers::Rect& r) { return contains(r, inPanel); });
    if (!onPanel) startDragTracking();
  }
  // Fast only while the pointer moves near the panel (where pets are hovered and clicked) or
  // near the screen's edges (where an auto-hidden dock is revealed).
  const layers::Rect near = panel_.frame().insetBy(-kPointerNear, -kPointerNear);
  const std::optional<DockLayout>& dock = geometry_.layout();
  const bool nearEdge =
      dock && !dock->screenFrame.insetBy(kPointerNear, kPointerNear).isEmpty() &&
      !contains(dock->screenFrame.insetBy(kPointerNear, kPointerNear), s->location);
  const bool moving = now - lastPointerMove_ < kPointerRestAfter;
  mouseMonitors_.setInterval(moving && (contains(near, s->location) || nearEdge)
                                 ? kPointerPollFast
                                 : kPointerPollSlow);
}

void PetOverlayController::feedPointer() {
  dockReveal_.update();
  updatePointer();
  const std::optional<layers::Point> m = pointer_.location();
  if (!m) return;
  for (const Member& member : members_) member.view->pointerMoved(*m);
}

void PetOverlayController::startDragTracking() {
  if (isDragTracking_) return;
  isDragTracking_ = true;
  std::weak_ptr<PetOverlayController*> weak = alive_;
  // Runs now and every 50 ms while the left button stays down.
  std::shared_ptr<std::function<void()>> turn = std::make_shared<std::function<void()>>();
  *turn = [weak, turn] {
    auto me = weak.lock();
    if (!me) return;
    PetOverlayController& c = **me;
    c.pointer_.invalidate();
    if (c.pointer_.isLeftButtonDown()) {
      c.feedPointer();
      std::weak_ptr<std::function<void()>> next = turn;
      c.dragTracking_ = c.scheduler_.afterUnlessCancelled(kDragTrackingInterval, [next] {
        if (auto t = next.lock()) (*t)();
      });
      return;
    }
    c.updatePointer();
    c.isDragTracking_ = false;
    c.dragTracking_ = {};
    c.dragTurn_.reset();
  };
  dragTurn_ = turn;
  dragTracking_ = scheduler_.afterUnlessCancelled(0, [next = std::weak_ptr(turn)] {
    if (auto t = next.lock()) (*t)();
  });
}

void PetOverlayController::updatePointer() {
  // The watcher's last reading, fresh enough while it polls (the pointer at rest changes
  // nothing); a fresh one otherwise.
  const std::optional<layers::Point> location =
      lastPointer_ && mouseMonitors_.isRunning() ? lastPointer_ : pointer_.location();
  const layers::Point origin = panel_.frame().origin;
  const bool visible = panel_.isVisible();
  std::shared_ptr<PetView> hit;
  if (visible && location) {
    const layers::Point inPanel = *location - origin;
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
      if (contains(it->view->interactiveFrame(), inPanel)) {
        hit = it->view;
        break;
      }
    }
  }

  // The hover first: a task bar it shows is part of the region.
  updateHover(hit, location, origin);
  updateInputRegion(hit != nullptr, location, origin, visible);
}

void PetOverlayController::updateHover(const std::shared_ptr<PetView>& hit,
                                       std::optional<layers::Point> location,
                                       layers::Point origin) {
  std::shared_ptr<PetView> previous = hoveredPet_.lock();
  if (!hit && !previous) return;
  if (hit != previous) {
    if (previous) {
      previous->hideBubbleIfShowing(hoverLine_);
      previous->setShowsTasks(false);
    }
    if (!hit) {
      hoveredPet_.reset();
      return;
    }
    std::optional<QString> name;
    if (auto id = memberId(hit.get())) name = settings_.displayName(*id);
    const std::optional<QString> need = stats_.stats().decayed(services_.wallClock.now()).wish();
    hoverLine_ = kibblet::hoverLine(hit->brain().state, hit->petSignals(), name, need);
    hit->say(hoverLine_, kHoverLineSeconds);
  }
  hoveredPet_ = hit;
  hit->setShowsTasks(settings_.showsTaskBar());
  if (location) hit->setHoveredTask(hit->taskBar().taskAt(*location - origin));
}

void PetOverlayController::updateInputRegion(bool hitPet, std::optional<layers::Point> location,
                                             layers::Point origin, bool visible) {
  // Who gets the mouse: a hit pet, the ball it holds out (its grown frame is among the view's
  // hit areas), or a press, drag, tug or held ball under way.
  bool wants = hitPet;
  if (!wants && visible && location) {
    const layers::Point inPanel = *location - origin;
    for (const Member& m : members_) {
      for (const layers::Rect& r : m.view->hitAreas()) wants = wants || contains(r, inPanel);
    }
  }
  bool holding = false;
  for (const Member& m : members_) holding = holding || holdsPointer(*m.view);
  wants = wants || holding;

  std::vector<layers::Rect> region;
  if (wants) {
    if (holding) {
      region.push_back({0, 0, panel_.frame().width(), panel_.frame().height()});
    } else {
      // Only over the pets, so a click beside them still reaches the dock.
      for (const Member& m : members_)
        for (const layers::Rect& r : m.view->hitAreas()) region.push_back(r);
    }
  }
  if (panel_.setInputRegion(region) && services_.trace) {
    QStringList rects;
    for (const layers::Rect& r : region) rects << rectText(moved(r, origin));
    services_.trace("input " + (rects.isEmpty() ? QStringLiteral("none") : rects.join(' ')));
  }
}

void PetOverlayController::panelMouse(const platform::PanelMouseEvent& event) {
  using Kind = platform::PanelMouseEvent::Kind;
  lastPointer_ = event.screenLocation;
  switch (event.kind) {
    case Kind::move:
      feedPointer();
      return;
    case Kind::press:
    case Kind::rightPress: {
      std::shared_ptr<PetView> view = viewAt(event.location);
      pressedView_ = view;
      if (!view) return;
      if (services_.trace) services_.trace(event.kind == Kind::press ? "press" : "right-press");
      if (event.kind == Kind::press) {
        view->mouseDown(event.location, event.control);
      } else {
        view->rightMouseDown(event.location);
      }
      return;
    }
    case Kind::drag:
      if (auto view = pressedView_.lock()) view->mouseDragged(event.location);
      feedPointer();
      return;
    case Kind::release:
      if (auto view = pressedView_.lock()) view->mouseUp(event.location);
      pressedView_.reset();
      updatePointer();
      return;
  }
}

std::shared_ptr<PetView> PetOverlayController::viewAt(layers::Point panelPoint) const {
  for (auto it = members_.rbegin(); it != members_.rend(); ++it)
    if (it->view->hitTest(panelPoint)) return it->view;
  return nullptr;
}

namespace {
QStringList localFiles(const QList<QUrl>& urls) {
  QStringList files;
  for (const QUrl& url : urls)
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}
}  // namespace

bool PetOverlayController::panelDragMove(layers::Point panelPoint, const QList<QUrl>& urls) {
  std::shared_ptr<PetView> view = viewAt(panelPoint);
  return view && view->acceptsDrop(panelPoint, localFiles(urls));
}

bool PetOverlayController::panelDrop(layers::Point panelPoint, const QList<QUrl>& urls) {
  std::shared_ptr<PetView> view = viewAt(panelPoint);
  return view && view->performDrop(panelPoint, localFiles(urls));
}

void PetOverlayController::petEnteredState(PetState state) {
  if (isFocusing()) return;
  if (const std::optional<PetSound> s = sound(state)) services_.sounds.play(*s);
}

void PetOverlayController::petBonked() {
  if (isFocusing()) return;
  services_.sounds.play(PetSound::poke);
}

}  // namespace kibblet
