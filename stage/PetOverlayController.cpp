/*
 * Builds the pet stage, keeps its member views in step with the chosen pets, and runs the layout
 * and reaction passes. A change in watched state enters through one of three observation loops and
 * ends in layout(), update() or both. layout() turns the dock's geometry into the panel's frame
 * and each view's walkway; update() guards reactionPass() against nesting. Pet views report back
 * through callbacks that hold alive_ weakly, so they stop reaching the controller once its
 * destructor has begun. A squad change must run in order: members, then layout, then reactions.
 */
#include "stage/PetOverlayController.h"

#include <algorithm>
#include <utility>

#include "core/PetDay.h"
#include "pet/view/PetView.h"

namespace kibblet {

// Kept out of the unnamed namespace because the pointer routing code declares and calls it too. %g
// drops trailing zeros and keeps six significant digits, so a rectangle at 100,900 that is 600
// wide and 80.5 high gives "100,900,600x80.5".
QString rectText(const layers::Rect& r) {
  return QString::asprintf("%g,%g,%gx%g", r.minX(), r.minY(), r.width(), r.height());
}

namespace {

constexpr double kStartProgress[] = {0.5, 0.25, 0.75};

// Spreads new pets along the walkway by squad position: the first starts at 0.5, the second at
// 0.25, the third at 0.75, and a fourth or later one at 0.5 again.
double startProgressAt(size_t position) {
  return position < std::size(kStartProgress) ? kStartProgress[position] : 0.5;
}

}  // namespace

// Members are initialised in the order the class declares them. services_ comes before scheduler_,
// pointer_ and the monitors because they read from it; the services argument has been moved from
// by then and must not be used.
PetOverlayController::PetOverlayController(SettingsStore& settings, FocusTimer& focusTimer,
                                           PetStatsStore& stats, PetLibrary& library,
                                           OverlayServices services)
    : settings_(settings),
      focusTimer_(focusTimer),
      stats_(stats),
      library_(library),
      services_(std::move(services)),
      scheduler_(services_.scheduler),
      pointer_(services_.pointer, services_.clock),
      dockPreferences_(services_.dock),
      // 1-6: the monitors, in this order.
      geometry_(dockPreferences_, services_.screens, scheduler_),
      dockReveal_(pointer_, scheduler_, services_.clock),
      fullScreen_(services_.windows, scheduler_, FullScreenMonitor::screensOf(services_.screens),
                  services_.ownPid),
      activity_(services_.activity, services_.wallClock, scheduler_),
      system_(scheduler_, services_.systemSources),
      network_(scheduler_, services_.network, kOfflineDelay, true),
      music_(services_.players),
      headphones_(services_.audioOutput),
      calendar_(services_.calendars, services_.wallClock, scheduler_),
      trash_(scheduler_, services_.trash),
      badges_(services_.badges, scheduler_, services_.ownBundleID),
      downloads_(services_.downloads, scheduler_),
      drives_(services_.volumes),
      appearance_(scheduler_, services_.appearance),
      diary_(services_.diary),
      focusMode_(services_.focusMode),
      hangs_(services_.hangs, scheduler_, services_.ownBundleID),
      screenshots_(services_.screenshots, scheduler_),
      // 7: the panel and the layer that holds the pets.
      panel_(services_.makePanel()),
      squadView_(std::make_shared<layers::Layer>()),
      mouseMonitors_(scheduler_, kPointerPollFast, [this] { pollPointer(); }),
      layoutLoop_(scheduler_, [this] { trackLayout(); }, [this] { layoutChanged(); }),
      signalLoop_(scheduler_, [this] { trackSignals(); }, [this] { signalsChanged(); }),
      squadLoop_(scheduler_, [this] { trackSquad(); }, [this] { squadChanged(); }),
      alive_(std::make_shared<PetOverlayController*>(this)) {
  // 8: the reactions, which take the requests made so far as handled (a command that arrives
  // before the controller exists is held back by the application and delivered afterwards).
  reactions_ = makeReactions();
  // 9: the squad layer is the panel's content.
  panel_.window().setContent(squadView_);
  // These handlers may capture this directly: the window was handed over as a unique_ptr and
  // belongs to panel_, a member. The callbacks set on views and on the stats store use alive_
  // instead, since those objects can outlive the controller.
  panel_.window().onMouse = [this](const platform::PanelMouseEvent& e) { panelMouse(e); };
  panel_.window().onDragMove = [this](layers::Point p, const QList<QUrl>& urls) {
    return panelDragMove(p, urls);
  };
  panel_.window().onDrop = [this](layers::Point p, const QList<QUrl>& urls) {
    return panelDrop(p, urls);
  };
  // 10.
  rebuildSquad();
  // 11-13: key presses, the adoption day, care reports.
  activity_.setOnKeyPress([weak = std::weak_ptr(alive_)] {
    if (auto me = weak.lock()) (*me)->sparkKeycaps();
  });
  (void)settings_.adoptedDay();
  // petCared() passes a view's care only to the stats store; the diary hears of care through this
  // callback.
  stats_.onCare = [weak = std::weak_ptr(alive_)](Care care) {
    if (auto me = weak.lock()) (*me)->recordCare(care);
  };
  // 14.
  startDiaryLoop();
  publishSnapshot();
  // This only clears the last pointer reading. Polling itself starts in layout(), once the panel
  // is shown.
  installMouseMonitors();
  // 15: layout, signals, squad.
  layoutLoop_.arm();
  signalLoop_.arm();
  squadLoop_.arm();
  // 16-18.
  startHolidayLoop();
  startButterflyLoop();
  startVisitorLoop();
  layout();
  update();
  reactions_->wakeUpAtLaunch();
}

PetOverlayController::~PetOverlayController() {
  // Goes first, so that whatever the remaining steps set off in a view finds the weak pointer
  // expired and does not call into a half-destroyed controller.
  alive_.reset();
  stats_.onCare = nullptr;
  activity_.setOnKeyPress(nullptr);
  scheduler_.cancel(dragTracking_);
  // Views are shared, and a caller of views() may still hold some, so they are stopped here and
  // not left to their destructors.
  for (const Member& m : members_) m.view->setActive(false);
}

std::vector<std::shared_ptr<PetView>> PetOverlayController::views() const {
  std::vector<std::shared_ptr<PetView>> out;
  out.reserve(members_.size());
  for (const Member& m : members_) out.push_back(m.view);
  return out;
}

// Observation loops.

void PetOverlayController::trackLayout() {
  (void)settings_.isPetVisible();
  (void)geometry_.layout();
  (void)fullScreen_.isFullScreen();
  (void)dockReveal_.isRevealed();
  // Mirrors the short circuit in isScreenOn(): while the screen is locked, display sleep cannot
  // change the answer, so it is not read.
  if (!system_.isScreenLocked()) (void)system_.isDisplayAsleep();
  (void)settings_.petSize();
}

void PetOverlayController::layoutChanged() { layout(); }

// The library's revision is watched as well as the squad, so a changed pack reaches views whose
// ids stay the same, through setPack() in rebuildSquad().
void PetOverlayController::trackSquad() {
  (void)settings_.squad();
  (void)library_.revision();
}

void PetOverlayController::squadChanged() {
  // New views have no walkway and are not active until layout() has run, so it comes before the
  // reaction pass that may act on the first pet.
  rebuildSquad();
  layout();
  update();
}

// The squad.

void PetOverlayController::rebuildSquad() {
  const QStringList ids = settings_.squad();
  // The new list is built beside the old one, which is still needed for finding reusable views and
  // dropped pets. With members a, b, c and a squad of c, a, d, the views of c and a are carried
  // over, d gets a new view starting at 0.75, and b is stopped and taken off the squad layer.
  std::vector<Member> next;
  next.reserve(size_t(ids.size()));
  for (qsizetype i = 0; i < ids.size(); ++i) {
    const QString& id = ids[i];
    PetPack pack = library_.pack(id);
    auto current = std::find_if(members_.begin(), members_.end(),
                                [&](const Member& m) { return m.id == id; });
    if (current != members_.end()) {
      current->view->setPack(std::move(pack));
      next.push_back({id, current->view});
    } else {
      next.push_back({id, makePetView(pack, startProgressAt(size_t(i)))});
    }
  }
  for (const Member& m : members_) {
    if (ids.contains(m.id)) continue;
    m.view->setActive(false);
    m.view->layer()->removeFromSuperlayer();
  }
  members_ = std::move(next);
}

std::shared_ptr<PetView> PetOverlayController::makePetView(const PetPack& pack,
                                                           double startProgress) {
  auto view = std::make_shared<PetView>(
      pack, startProgress,
      PetViewServices{scheduler_, services_.clock, services_.random, pointer_,
                      services_.symbols});
  // The view covers the whole panel.
  view->setSize(squadView_->bounds().size);
  std::weak_ptr<PetOverlayController*> weak = alive_;
  // The view's callbacks hold the view itself weakly too; a strong pointer stored inside the view
  // would keep it alive for good.
  std::weak_ptr<PetView> weakView = view;
  view->onPetMoved = [weak] {
    // A pet can walk under or away from a resting pointer, so hover and input region are worked
    // out again when the pet moves as well.
    if (auto me = weak.lock()) (*me)->updatePointer();
  };
  view->onCare = [weak, weakView](Care care) {
    auto me = weak.lock();
    auto v = weakView.lock();
    if (me && v) (*me)->petCared(care, v);
  };
  view->onNeedsRoomChanged = [weak] {
    if (auto me = weak.lock()) (*me)->layout();
  };
  view->onStateEntered = [weak, weakView](PetState state) {
    if (auto me = weak.lock()) {
      (*me)->petEnteredState(state);
      // A view that is not in members_ yet, as while rebuildSquad() is still filling its new list,
      // has no id here and leaves no trace line.
      if ((*me)->services_.trace)
        if (auto v = weakView.lock())
          if (auto id = (*me)->memberId(v.get())) (*me)->services_.trace("state " + *id + " " + toString(state));
    }
  };
  view->onBonked = [weak] {
    if (auto me = weak.lock()) (*me)->petBonked();
  };
  view->onContextClick = [weak, weakView](layers::Point screenPoint) {
    auto me = weak.lock();
    auto v = weakView.lock();
    if (me && v) (*me)->showContextMenu(screenPoint, v);
  };
  view->onTask = [weak, weakView](const PetTask& task) {
    auto me = weak.lock();
    auto v = weakView.lock();
    if (me && v) (*me)->runTask(task, v);
  };
  squadView_->addSublayer(view->layer());
  return view;
}

std::optional<QString> PetOverlayController::memberId(const PetView* view) const {
  for (const Member& m : members_)
    if (m.view.get() == view) return m.id;
  return std::nullopt;
}

// The layout pass.

bool PetOverlayController::isScreenOn() const {
  return !system_.isScreenLocked() && !system_.isDisplayAsleep();
}

void PetOverlayController::layout() {
  const std::optional<DockLayout> dock = geometry_.layout();
  // Both monitors get the new geometry before isFullScreen() and isRevealed() are read below.
  // Without a dock layout they are given an empty value and the panel is hidden.
  fullScreen_.setScreenFrame(dock ? std::optional<layers::Rect>(dock->screenFrame) : std::nullopt);
  dockReveal_.setLayout(dock);

  // A locked or sleeping screen does not hide the panel; it only makes the pets and the activity
  // monitor inactive further down.
  const bool shown = settings_.isPetVisible() && !fullScreen_.isFullScreen() && dock.has_value();
  if (!shown) {
    for (const Member& m : members_) m.view->setActive(false);
    activity_.setIsRunning(false);
    syncMonitors();
    panel_.orderOut();
    mouseMonitors_.stop();
    // Runs after orderOut(), when no pet can be hit any more, so a hover under way ends and its
    // line and task bar go away.
    updatePointer();
    if (services_.trace && lastLayoutTrace_ != "layout hidden") services_.trace(lastLayoutTrace_ = "layout hidden");
    return;
  }

  const PetSize size = settings_.petSize();
  // One view that needs room is enough to grow the shared panel to the whole screen.
  const bool needsRoom = std::any_of(members_.begin(), members_.end(),
                                     [](const Member& m) { return m.view->needsRoom(); });
  const layers::Rect wanted =
      needsRoom ? dock->screenFrame : OverlayPanel::panelFrame(*dock, headroom(size));
  const layers::Rect old = panel_.frame();
  panel_.setFrame(wanted);
  const layers::Rect frame = panel_.frame();
  // Compares against the frame the panel really took, and only its origin: a panel that changes
  // size from the same origin counts as unchanged.
  const bool originUnchanged = old.origin == frame.origin;
  // The pet views follow the panel's size at once: their overlays are placed in this pass.
  squadView_->setFrame({0, 0, frame.width(), frame.height()});
  for (const Member& m : members_) {
    m.view->setSize(frame.size);
    m.view->setWindowFrame(frame);
    m.view->setScreenFrame(dock->screenFrame);
  }

  const Walkway& screenWalkway =
      dock->autoHides && !dockReveal_.isRevealed() ? dock->screenEdgeWalkway : dock->dockWalkway;
  const layers::Point offset{frame.minX(), frame.minY()};
  // Views work in panel coordinates. With the panel's origin at 300,900, a walkway starting at
  // 400,950 on the screen starts at 100,50 for them.
  const Walkway walkway{screenWalkway.start - offset, screenWalkway.end - offset};
  const double petScale = scale(size);
  const bool screenOn = isScreenOn();
  for (const Member& m : members_) {
    m.view->setSizeScale(petScale);
    m.view->setWalkway(dock->edge, originUnchanged, walkway);
    m.view->setActive(screenOn);
  }
  activity_.setIsRunning(screenOn);
  syncMonitors();
  panel_.orderFront();
  const double backing = panel_.window().backingScale();
  for (const Member& m : members_) m.view->backingPropertiesChanged(backing);
  mouseMonitors_.start();
  // Frames and walkways may have shifted beneath a pointer that did not move, so the hit is tested
  // again.
  updatePointer();
  if (services_.trace) {
    // The walkway is traced in screen coordinates, like the frame, not in the panel coordinates
    // the views receive. A line equal to the last one is not repeated.
    const QString line = QStringLiteral("layout shown edge=%1 frame=%2 walkway=%3,%4-%5,%6")
                             .arg(toString(dock->edge), rectText(frame))
                             .arg(screenWalkway.start.x)
                             .arg(screenWalkway.start.y)
                             .arg(screenWalkway.end.x)
                             .arg(screenWalkway.end.y);
    if (line != lastLayoutTrace_) services_.trace(lastLayoutTrace_ = line);
  }
}

// The reaction pass, never nested.

void PetOverlayController::update() {
  if (inPass_) {
    passAgain_ = true;
    return;
  }
  // Requests made during a pass merge: three update() calls inside one pass lead to a single
  // further pass. The flag is cleared before the pass starts, so a request made in the repeat is
  // seen as well.
  do {
    passAgain_ = false;
    inPass_ = true;
    reactionPass();
    inPass_ = false;
  } while (passAgain_);
}

void PetOverlayController::signalsChanged() { update(); }

}  // namespace kibblet
