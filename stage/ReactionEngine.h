#pragma once
// The reaction engine of the dock stage: the reaction pass that turns the monitors, the settings,
// running previews and the request counters into pet behaviour; the handlers it calls; rest,
// wake-up and greetings; the four periodic loops; care, tricks and the widget snapshot;
// previews; and the pet's context menu and task buttons.
//
// The overlay controller owns the monitors, the stores and the pet views; it builds one engine
// over them and calls update() from its signal loop (whose tracking read is trackSignals()),
// syncMonitors() from its layout pass, and petCared / showContextMenu / runTask from the views'
// callbacks. Everything runs on the main thread. Tasks the engine starts hold it weakly, so an
// engine that has gone is never called.
#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/Care.h"
#include "core/Holiday.h"
#include "core/PetSignals.h"
#include "core/Reaction.h"
#include "monitors/DownloadsMonitor.h"
#include "monitors/DriveKind.h"
#include "pet/PetTask.h"
#include "pet/Trick.h"
#include "platform/Scheduler.h"
#include "stage/ContextMenuItem.h"
#include "stage/ReactionPet.h"

namespace kibblet {

namespace platform {
class ApplicationNames;
class RandomSource;
class WallClock;
}  // namespace platform

class ActivityMonitor;
class AppearanceMonitor;
class BadgeMonitor;
class Baths;
class BallThrows;
class ButterflyCalls;
class CalendarMonitor;
class DockPreferencesReader;
class DriveMonitor;
class FocusMode;
class FocusTimer;
class HangMonitor;
class MusicMonitor;
class NetworkMonitor;
class PetDiary;
class PetLibrary;
class PetStatsStore;
class ReactionPreviews;
class ScreenshotMonitor;
class SettingsStore;
class SoundOutputMonitor;
class SoundPlayer;
class SystemMonitor;
class Treats;
class TrashMonitor;
class WidgetSnapshotWriter;
struct WidgetSnapshot;

// One chosen pet: its pack id and its view.
struct ReactionMember {
  QString id;
  std::shared_ptr<ReactionPet> pet;
};

// The last-handled counts, throttle instants and other memory of the reactions. Instants are
// seconds of the scheduler's monotonic (suspend-counting) clock.
struct ReactionBookkeeping {
  int64_t celebratedCount = 0;
  int64_t bouncedForPlugIns = 0;
  int64_t celebratedCharges = 0;
  std::optional<int64_t> remindedSerial;  // none until a reminder was seen
  int64_t trashTakenOut = 0;
  int64_t sniffedBadges = 0;
  std::optional<double> lastBadgeSniff;
  int64_t dugUpDownloads = 0;
  int64_t sniffedDrives = 0;
  int64_t wavedDrives = 0;
  int64_t squintedAtLight = 0;
  int64_t backInTheDark = 0;
  int64_t fetchedBalls = 0;
  int64_t givenTreats = 0;
  int64_t givenBaths = 0;
  int64_t calledButterflies = 0;
  int64_t shownPreviews = 0;
  // Running flag previews and the monotonic instant each ends at.
  std::map<Reaction, double> previewUntil;
  std::optional<Holiday> previewedHoliday;
  int64_t answeredBounces = 0;
  std::optional<double> lastBounce;
  std::optional<QString> bounceBundleID;
  std::optional<double> lastDig;
  std::optional<QDateTime> restStart;
  int64_t posedForScreenshots = 0;
  int64_t flashedForScreenshots = 0;
  int64_t endedCancelledScreenshots = 0;
  bool wasDiskFull = false;
  bool wasHot = false;
  bool wasMemoryTight = false;
  bool wasOffline = false;
  int64_t triedOnHeadphones = 0;
  int64_t flinchedFor = 0;
  int64_t chasedHangs = 0;
  std::optional<Holiday> holiday;
  QString outfitDay;
  QDateTime lastHolidayCheck;
  std::optional<double> lastHangChase;
  std::optional<double> lastButterfly;
  std::optional<double> lastVisitor;
  int64_t waterNudges = 0;
  std::optional<double> lastWater;
  std::optional<QString> hungBundleID;
  std::optional<double> lastFlinch;
  int64_t walkNudges = 0;
  std::optional<double> lastBreakNudge;
};

class ReactionEngine {
 public:
  // What the engine works on. The controller passes its own monitors and the shared stores.
  struct Inputs {
    SettingsStore& settings;
    FocusTimer& focusTimer;
    PetStatsStore& stats;
    PetLibrary& library;
    PetDiary& diary;
    FocusMode& focusMode;
    ActivityMonitor& activity;
    SystemMonitor& system;
    NetworkMonitor& network;
    MusicMonitor& music;
    SoundOutputMonitor& headphones;
    CalendarMonitor& calendar;
    TrashMonitor& trash;
    BadgeMonitor& badges;
    DownloadsMonitor& downloads;
    DriveMonitor& drives;
    AppearanceMonitor& appearance;
    HangMonitor& hangs;
    ScreenshotMonitor& screenshots;
    BallThrows& ballThrows;
    Treats& treats;
    Baths& baths;
    ButterflyCalls& butterflyCalls;
    ReactionPreviews& reactionPreviews;
    DockPreferencesReader& dock;
    platform::ApplicationNames& applicationNames;
    SoundPlayer& sounds;
    WidgetSnapshotWriter& snapshots;
    platform::Scheduler& scheduler;  // its clock is the monotonic now
    platform::WallClock& clock;
    platform::RandomSource& random;
  };

  // Windows and the application, reached from the menu and the task buttons.
  struct Actions {
    std::function<void()> showDiary;
    std::function<void()> showSettings;
    std::function<void()> quit;
  };

  // Durations and limits.
  static constexpr double kFlagPreview = 6;
  static constexpr double kHolidayPreview = 8;
  static constexpr int kHolidaySearchDays = 400;
  static constexpr double kGreetingDelay = 1.5;
  static constexpr double kLongRest = 900;
  static constexpr double kRestBackdate = 300;
  static constexpr double kLateNightEvery = 2700;
  static constexpr double kDiaryPeriod = 60;
  static constexpr double kDatePeriod = 15;
  static constexpr double kTrickAnnouncementDelay = 2.5;
  static constexpr int kMenuFocusMinutes[2] = {25, 50};

  // Takes the request counters' current counts as handled, and the focus timer's completed
  // sessions; reads the pet day of now. Starts nothing: see start().
  ReactionEngine(Inputs inputs, Actions actions,
                 std::function<std::vector<ReactionMember>()> members);
  ~ReactionEngine();
  ReactionEngine(const ReactionEngine&) = delete;
  ReactionEngine& operator=(const ReactionEngine&) = delete;

  // The menu presenter; without one the context menu is not shown.
  void setMenuPresenter(ContextMenuPresenter* presenter) { menus_ = presenter; }

  // The controller's start-up share, in the controller's order: installCallbacks() (key presses
  // and the stats store's care report), startDiaryLoop() and publishSnapshot(); after the
  // observation loops are armed, startHolidayLoop(), startButterflyLoop(), startVisitorLoop();
  // after the first layout and update(), wakeUpAtLaunch().
  void installCallbacks();
  void startDiaryLoop();
  void startHolidayLoop();
  void startButterflyLoop();
  void startVisitorLoop();
  void wakeUpAtLaunch();

  // The reaction pass. A pass asked for while one runs runs right after it, never inside it.
  void update();
  // Reads every input of the pass, for the signal loop's tracking.
  void trackSignals() const;
  // Switches the optional monitors to their reactions while the activity monitor runs.
  void syncMonitors();

  // The quiet rule: a Focus with its reaction on, a focusMode preview, or a focus session with
  // the focusTimer reaction on.
  bool isFocusing() const;
  bool isPreviewing(Reaction reaction) const;
  bool isScreenOff() const;
  // The pet's age when today (the current outfit day) is its birthday and holidays is on.
  std::optional<int64_t> birthday();

  // Handlers, as the pass and the previews call them.
  void nudgeBreak(double workedFor);
  void nudgeWater();
  void chaseHang(const std::optional<QString>& bundleID, bool forced);
  void endHang();
  void flinchAtMute(bool forced);
  void tryOnHeadphones();
  void poseForScreenshot();
  void takeOutTrash();
  void sniffBadge(const QString& bundleID, bool forced);
  void sniffDrive(DriveKind kind);
  void squintAtLight();
  void waveDrive(DriveKind kind);
  void answerBounce(const QString& bundleID, bool forced, bool isPreview);
  void endBounce();
  std::shared_ptr<ReactionPet> randomPet();
  void digUpDownload(DownloadSource source, bool forced);
  void remindMeeting(const QString& text);
  void celebrateCharge(int percent);
  std::optional<QString> appName(const QString& bundleID);

  // Rest and greetings.
  void trackRest(bool away);
  void wakeUp(double restedFor);
  void greet(const std::optional<QString>& text);
  void celebrateBirthday(int64_t age);

  // The periodic ticks.
  void recordDiaryMinute();
  void checkCalendar();
  void celebrateNewYear();
  void checkBedtime();
  void nudgeBedtime(const std::optional<QString>& dayKey);
  void callButterfly();
  void inviteVisitor();

  // Care, tricks and the snapshot.
  void petCared(Care care, const std::weak_ptr<ReactionPet>& pet);
  void recordCare(Care care);
  void learnTricks(Care care, const std::weak_ptr<ReactionPet>& pet);
  void refreshTaskBars();
  WidgetSnapshot snapshot() const;
  void publishSnapshot();
  void sparkKeycaps();
  std::vector<Trick> learnedTricks() const;

  // Previews.
  void preview(Reaction reaction);
  void previewFor(Reaction reaction, double seconds);
  void previewNextHoliday();

  // The context menu, its actions and the task buttons.
  std::vector<ContextMenuItem> contextMenu(const std::shared_ptr<ReactionPet>& pet);
  void showContextMenu(const std::shared_ptr<ReactionPet>& pet);
  void stopFocusTimer();
  void toggleTaskBar();
  void renamePet(const QString& memberId);
  void runTask(const PetTask& task, const std::shared_ptr<ReactionPet>& pet);
  void performTrick(ReactionPet& pet);

  const ReactionBookkeeping& bookkeeping() const { return book_; }
  std::vector<ReactionMember> members() const { return members_(); }

  // The hints of the trick button before any trick is learned.
  static QString trickHint(Trick trick);

 private:
  using PetChange = std::function<void(ReactionPet&)>;
  // A direct change of every pet: step, `change`, render, restart the loop when active.
  void changeEveryPet(const std::vector<ReactionMember>& pets, const PetChange& change);
  // The first pet says `text` unless the quiet rule holds.
  void firstPetSays(const std::vector<ReactionMember>& pets, const QString& text, double seconds);
  void runPass();
  void runCounterRows(const std::set<Reaction>& on);
  void runWarnings(const PetSignals& petSignals, const std::vector<ReactionMember>& pets);
  PetSignals makeSignals(const std::set<Reaction>& on) const;
  std::optional<double> dockPosition(const QString& applicationId);
  std::optional<double> fileManagerPosition();
  QString dayKeyNow() const;
  double monotonicNow() const;
  // Runs `fn` after `seconds` of monotonic time, whether the sleep ended or was cancelled,
  // while the engine lives.
  void afterwards(double seconds, std::function<void(ReactionEngine&)> fn);
  void chainLoop(std::optional<platform::TaskHandle>& handle, std::function<double()> period,
                 void (ReactionEngine::*tick)());

  Inputs in_;
  Actions actions_;
  std::function<std::vector<ReactionMember>()> members_;
  ContextMenuPresenter* menus_ = nullptr;
  ReactionBookkeeping book_;
  std::optional<platform::TaskHandle> diaryLoop_, holidayLoop_, butterflyLoop_, visitorLoop_;
  bool inPass_ = false;
  bool passAgain_ = false;
  uint64_t holidayPreviewGeneration_ = 0;
  std::shared_ptr<ReactionEngine*> self_ = std::make_shared<ReactionEngine*>(this);
};

// The pet nearest a dock position p (0 to 1 along the dock): each pet aims at p on a bottom dock
// and at 1 − p on a side dock, its place being position ÷ track; the earlier pet wins ties.
std::shared_ptr<ReactionPet> nearestPet(const std::vector<ReactionMember>& pets, double p);
// How far a pet is from the Trash end of its walkway, as a fraction of its track: the end on a
// bottom dock, the start on a side dock.
double trashEndDistance(ReactionPet& pet);

}  // namespace kibblet
