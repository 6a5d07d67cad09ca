#pragma once
// The stage the pets live on and the application's main loop. It owns the panel over the dock,
// the layer that holds every pet view, one pet view per chosen pet, the dock geometry, reveal
// and full-screen monitors and every desktop monitor; it takes the shared diary and Focus record
// without owning them.
//
// Everything runs on the main thread. Three observation loops keep it current: the layout loop
// (pets shown or not, the dock, full screen, reveal, lock, display sleep, pet size), the signal
// loop (every input of the reaction pass) and the squad loop (the chosen pets and the library).
// Nothing outside calls it after construction: requests reach it through the stores and
// counters it watches, pet views through their callbacks.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Care.h"
#include "core/Holiday.h"
#include "core/PetLibrary.h"
#include "core/PetPack.h"
#include "core/PetState.h"
#include "core/PetStatsStore.h"
#include "core/Reaction.h"
#include "core/SettingsStore.h"
#include "monitors/ActivityMonitor.h"
#include "monitors/AppearanceMonitor.h"
#include "monitors/BadgeMonitor.h"
#include "monitors/CalendarMonitor.h"
#include "monitors/DownloadsMonitor.h"
#include "monitors/DriveMonitor.h"
#include "monitors/FocusMode.h"
#include "monitors/FocusTimer.h"
#include "monitors/HangMonitor.h"
#include "monitors/MusicMonitor.h"
#include "monitors/NetworkMonitor.h"
#include "monitors/ScreenshotMonitor.h"
#include "monitors/SoundOutputMonitor.h"
#include "monitors/SystemMonitor.h"
#include "monitors/TrashMonitor.h"
#include "pet/PetTask.h"
#include "platform/CachedPointerSource.h"
#include "platform/ObservationLoop.h"
#include "platform/PollLoop.h"
#include "platform/Scheduler.h"
#include "platform/layers/Layer.h"
#include "stage/DockGeometryMonitor.h"
#include "stage/DockPreferencesReader.h"
#include "stage/DockRevealMonitor.h"
#include "stage/FullScreenMonitor.h"
#include "stage/OverlayPanel.h"
#include "stage/OverlayServices.h"
#include "stage/PetViewReactionPet.h"
#include "stage/ReactionEngine.h"

namespace kibblet {

class PetView;

class PetOverlayController {
 public:
  // Seconds between two drag-tracking feeds while the left button is down.
  static constexpr double kDragTrackingInterval = 0.05;
  // How long a hover line shows.
  static constexpr double kHoverLineSeconds = 1.5;
  // Points the held ball's frame grows by for the pointer test.
  static constexpr double kHeldBallSlop = 6;
  // Offline delay of the network monitor.
  static constexpr double kOfflineDelay = 10;
  // The pointer watcher polls this often while the pointer moves within kPointerNear points of
  // the panel or of the screen's edges, and more slowly elsewhere or once it has rested for
  // kPointerRestAfter seconds.
  static constexpr double kPointerPollFast = 1.0 / 30;
  static constexpr double kPointerPollSlow = 0.2;
  static constexpr double kPointerRestAfter = 1.0;
  static constexpr double kPointerNear = 120;

  struct Member {
    QString id;                     // the pack id, as listed in the squad setting
    std::shared_ptr<PetView> view;  // the view showing it
  };

  // Builds everything and starts every loop.
  PetOverlayController(SettingsStore& settings, FocusTimer& focusTimer, PetStatsStore& stats,
                       PetLibrary& library, OverlayServices services);
  ~PetOverlayController();
  PetOverlayController(const PetOverlayController&) = delete;
  PetOverlayController& operator=(const PetOverlayController&) = delete;

  // The member views in member order.
  std::vector<std::shared_ptr<PetView>> views() const;
  const std::vector<Member>& members() const { return members_; }

  // Makes the members match the chosen pets, reusing views by pack id.
  void rebuildSquad();
  // Creates, sizes and wires one pet view and adds it to the squad layer.
  std::shared_ptr<PetView> makePetView(const PetPack& pack, double startProgress);
  // The layout pass: the panel's frame and visibility, the walkways, scale and activity.
  void layout();

  // The reaction pass. Asked for during a pass, it runs once more after the current pass ends:
  // passes never nest and no request is lost.
  void update();

  // Pointer routing.
  void feedPointer();
  void updatePointer();
  void startDragTracking();
  void petEnteredState(PetState state);
  void petBonked();

  // Read access for the application and tests.
  OverlayPanel& panel() { return panel_; }
  const std::shared_ptr<layers::Layer>& squadView() const { return squadView_; }
  DockGeometryMonitor& geometry() { return geometry_; }
  DockRevealMonitor& dockReveal() { return dockReveal_; }
  FullScreenMonitor& fullScreen() { return fullScreen_; }
  ActivityMonitor& activity() { return activity_; }
  SystemMonitor& system() { return system_; }
  std::shared_ptr<PetView> hoveredPet() const { return hoveredPet_.lock(); }
  const QString& hoverLine() const { return hoverLine_; }
  bool isDragTracking() const { return isDragTracking_; }
  // The reactions: the pass, the handlers, the periodic loops, care, previews, the menu, tasks.
  ReactionEngine& reactions() { return *reactions_; }

 private:
  // Observation loops: the reads that are watched, and the action after a change.
  void trackLayout();
  void layoutChanged();
  void trackSquad();
  void squadChanged();
  void trackSignals();
  void signalsChanged();

  // Hooks of the reaction engine, called from the places named: the reaction pass (update),
  // monitor switching (layout), greeting (construction), the periodic loops, care and the
  // snapshot, the context menu and the task buttons, the quiet rule (sounds).
  void reactionPass();
  void syncMonitors();
  void wakeUp(double restSeconds);
  void startDiaryLoop();
  void publishSnapshot();
  void startHolidayLoop();
  void startButterflyLoop();
  void startVisitorLoop();
  void sparkKeycaps();
  void recordCare(Care care);
  void petCared(Care care, const std::shared_ptr<PetView>& view);
  void showContextMenu(layers::Point screenPoint, const std::shared_ptr<PetView>& view);
  void runTask(const PetTask& task, const std::shared_ptr<PetView>& view);
  bool isFocusing() const;
  // The engine behind those hooks, made once the monitors exist (step 8 of the construction),
  // and each member view as the engine drives it.
  std::unique_ptr<ReactionEngine> makeReactions();
  std::shared_ptr<ReactionPet> reactionPet(const std::shared_ptr<PetView>& view);
  std::vector<ReactionMember> reactionMembers();

  // Pointer watching and the panel's own events.
  void installMouseMonitors();
  void pollPointer();
  void updateHover(const std::shared_ptr<PetView>& hit, std::optional<layers::Point> location,
                   layers::Point origin);
  void updateInputRegion(bool hitPet, std::optional<layers::Point> location, layers::Point origin,
                         bool visible);
  void panelMouse(const platform::PanelMouseEvent& event);
  std::shared_ptr<PetView> viewAt(layers::Point panelPoint) const;
  bool panelDragMove(layers::Point panelPoint, const QList<QUrl>& urls);
  bool panelDrop(layers::Point panelPoint, const QList<QUrl>& urls);
  std::optional<QString> memberId(const PetView* view) const;
  bool isScreenOn() const;

  // Arguments, shared records and services.
  SettingsStore& settings_;
  FocusTimer& focusTimer_;
  PetStatsStore& stats_;
  PetLibrary& library_;
  OverlayServices services_;
  platform::Scheduler& scheduler_;
  // Every reader of the pointer shares one reading per turn.
  platform::CachedPointerSource pointer_;
  DockPreferencesReader dockPreferences_;

  DockGeometryMonitor geometry_;
  DockRevealMonitor dockReveal_;
  FullScreenMonitor fullScreen_;
  ActivityMonitor activity_;
  SystemMonitor system_;
  NetworkMonitor network_;
  MusicMonitor music_;
  SoundOutputMonitor headphones_;
  CalendarMonitor calendar_;
  TrashMonitor trash_;
  BadgeMonitor badges_;
  DownloadsMonitor downloads_;
  DriveMonitor drives_;
  AppearanceMonitor appearance_;
  PetDiary& diary_;
  FocusMode& focusMode_;
  HangMonitor hangs_;
  ScreenshotMonitor screenshots_;
  OverlayPanel panel_;
  std::shared_ptr<layers::Layer> squadView_;
  std::vector<Member> members_;
  PollLoop mouseMonitors_;  // the global pointer watcher
  // The counters handled, the throttles and the periodic loops of the reactions are kept by the
  // reaction engine, which takes the request counters' counts as handled when it is made.
  std::weak_ptr<PetView> hoveredPet_;
  QString hoverLine_;
  platform::TaskHandle dragTracking_;
  bool isDragTracking_ = false;
  std::shared_ptr<std::function<void()>> dragTurn_;

  // Pointer watching: the last place and buttons seen, and the view a panel press went to.
  std::optional<layers::Point> lastPointer_;
  unsigned lastButtons_ = 0;
  double lastPointerMove_ = -1e9;
  std::weak_ptr<PetView> pressedView_;
  // The reaction pass: running now, and asked for again meanwhile.
  bool inPass_ = false;
  bool passAgain_ = false;
  QString lastLayoutTrace_;

  // The reaction engine and the adapters of the member views it drives; a snapshot writer and
  // application names standing in when the services bring none.
  std::unique_ptr<WidgetSnapshotWriter> noSnapshots_;
  std::unique_ptr<platform::ApplicationNames> noApplicationNames_;
  std::map<const PetView*, std::shared_ptr<PetViewReactionPet>> reactionPets_;
  std::unique_ptr<ReactionEngine> reactions_;

  platform::ObservationLoop layoutLoop_;
  platform::ObservationLoop signalLoop_;
  platform::ObservationLoop squadLoop_;
  // Tasks and callbacks hold this weakly.
  std::shared_ptr<PetOverlayController*> alive_;
};

}  // namespace kibblet
