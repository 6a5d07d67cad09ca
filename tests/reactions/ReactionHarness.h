#pragma once
// The reaction engine on a test stage: every monitor over its fake source, virtual time with a
// wall clock that moves with it, in-memory user defaults, a scripted random source, and pets that
// record what the engine asks of them. The signal loop is the controller's: a change of any input
// the engine tracks runs one pass on the next turn.
#include <QTemporaryDir>
#include <deque>
#include <ostream>
#include <set>
#include <memory>
#include <vector>

#include "core/PetDiary.h"
#include "core/PetLibrary.h"
#include "core/PetStatsStore.h"
#include "core/RequestCounters.h"
#include "core/SettingsStore.h"
#include "core/WidgetSnapshotWriter.h"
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
#include "pet/SoundPlayer.h"
#include "platform/Observable.h"
#include "platform/ResourceLocator.h"
#include "platform/fake/FakeActivitySource.h"
#include "platform/fake/FakeAppearanceSource.h"
#include "platform/fake/FakeApplicationNames.h"
#include "platform/fake/FakeAudioOutputSource.h"
#include "platform/fake/FakeBadgeSource.h"
#include "platform/fake/FakeCalendarSource.h"
#include "platform/fake/FakeDockSource.h"
#include "platform/fake/FakeDownloadFolder.h"
#include "platform/fake/FakeFocusSource.h"
#include "platform/fake/FakeHangSource.h"
#include "platform/fake/FakeMediaPlayerSource.h"
#include "platform/fake/FakeNetworkPathSource.h"
#include "platform/fake/FakeScreenshotSource.h"
#include "platform/fake/FakeSystemSources.h"
#include "platform/fake/FakeTrashSource.h"
#include "platform/fake/FakeVolumeSource.h"
#include "platform/fake/RecordingSoundOutput.h"
#include "platform/fake/VirtualScheduler.h"
#include "stage/DockPreferencesReader.h"
#include "stage/ReactionEngine.h"
#include "tests/reactions/FakePet.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kibblet::testing {

// Wall time that moves with virtual time, and can also be set on its own (a clock change).
class SteppingWallClock final : public platform::WallClock {
 public:
  SteppingWallClock(const platform::ManualClock& clock, QDateTime start, QTimeZone zone)
      : clock_(clock), origin_(clock.now()), start_(std::move(start)), zone_(std::move(zone)) {}
  QDateTime now() const override {
    return start_.addMSecs(qint64((clock_.now() - origin_) * 1000.0 + 0.5));
  }
  QTimeZone zone() const override { return zone_; }
  // Moves the wall clock alone, as setting the time does.
  void jump(double seconds) { start_ = start_.addMSecs(qint64(seconds * 1000.0)); }
  // The wall clock shows `date` now.
  void setNow(const QDateTime& date) { jump(double(now().msecsTo(date)) / 1000.0); }

 private:
  const platform::ManualClock& clock_;
  double origin_;
  QDateTime start_;
  QTimeZone zone_;
};

// Integer draws from a script, then their low end; coins from a script, then heads.
class QueuedRandom final : public platform::RandomSource {
 public:
  std::deque<int64_t> integers;
  std::deque<bool> coins;
  std::vector<std::pair<int64_t, int64_t>> ranges;  // the integer ranges asked for

  double real(double lo, double) override { return lo; }
  int64_t integer(int64_t lo, int64_t hi) override {
    ranges.emplace_back(lo, hi);
    if (integers.empty()) return lo;
    const int64_t v = integers.front();
    integers.pop_front();
    return v;
  }
  bool coin() override {
    if (coins.empty()) return true;
    const bool v = coins.front();
    coins.pop_front();
    return v;
  }
};

class NoReload final : public platform::WidgetReloader {
 public:
  int reloads = 0;
  void reloadAllTimelines() override { ++reloads; }
};

class RecordingMenus final : public ContextMenuPresenter {
 public:
  std::vector<ContextMenuItem> shown;
  std::optional<QString> answer;
  QStringList asked;  // "current|placeholder"
  void popUp(std::vector<ContextMenuItem> items) override { shown = std::move(items); }
  std::optional<QString> askPetName(const QString& current, const QString& placeholder) override {
    asked << current + "|" + placeholder;
    return answer;
  }
};

inline QDateTime utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

struct Stage {
  static constexpr const char* kOwnId = "com.morrowfen.Kibblet";

  // A weekday afternoon in UTC, far from any holiday.
  explicit Stage(QDateTime start = utc(2025, 3, 12, 14, 0))
      : wall(mono, std::move(start), QTimeZone::utc()) {
    defaults->setCreationTimeForTesting(utc(2024, 3, 1, 12));
    // Every reaction but the greeting, which the rest tests switch on themselves.
    std::set<Reaction> on{allReactions().begin(), allReactions().end()};
    on.erase(Reaction::wakeUp);
    settings.setEnabledReactions(on);
    dockSource.running = {"org.gnome.Nautilus", "firefox", "thunderbird"};
    names.names = {{"firefox", "Firefox"}, {"thunderbird", "Thunderbird Mail"}};
    audio.setDevice(1, speakers());
    audio.setDefaultDevice(1);
    headphones.refresh(true);
    engine.setMenuPresenter(&menus);
    activity.setIsRunning(true);  // what the layout does while the pets show on a screen that is on
  }
  ~Stage() { loop.cancel(); }

  static platform::FakeAudioOutputSource::DeviceState speakers() {
    return {platform::AudioOutputSource::Transport::other,
            platform::AudioOutputSource::DataSource::other, false, 0.5f};
  }

  // Adds a pet (the first added is the first member).
  std::shared_ptr<FakePet> addPet(double position = 250, DockEdge edge = DockEdge::bottom,
                                  QString id = {}) {
    auto pet = std::make_shared<FakePet>(position, edge);
    if (id.isEmpty()) id = QStringLiteral("pet%1").arg(pets.size());
    pets.push_back({id, pet});
    return pet;
  }

  // The controller's start-up share, then the signal loop armed.
  void start(bool loops = false) {
    engine.installCallbacks();
    if (loops) engine.startDiaryLoop();
    armSignalLoop();
    if (loops) {
      engine.startHolidayLoop();
      engine.startButterflyLoop();
      engine.startVisitorLoop();
    }
    engine.update();
    engine.wakeUpAtLaunch();
    scheduler.drain();
  }

  void armSignalLoop() {
    loop = platform::track([this] { engine.trackSignals(); },
                           [this] {
                             scheduler.post([this] {
                               ++passes;
                               engine.update();
                               armSignalLoop();
                             });
                           });
  }

  void setReaction(Reaction r, bool on) {
    std::set<Reaction> set = settings.enabledReactions();
    if (on)
      set.insert(r);
    else
      set.erase(r);
    settings.setEnabledReactions(set);
  }

  void settle() { scheduler.drain(); }
  // Locks or unlocks the screen; the layout stops the activity monitor while the screen is off.
  void lockScreen(bool locked) {
    lock.send(locked);
    if (!locked) input.touch();
    activity.setIsRunning(!locked);
    engine.syncMonitors();
    settle();
  }
  // The user works for `seconds`: some input every minute.
  void work(double seconds) {
    for (double t = 0; t < seconds; t += 60) {
      input.touch();
      advance(std::min(60.0, seconds - t));
    }
    input.touch();
  }
  void advance(double seconds) { scheduler.advance(seconds); }

  platform::ManualClock mono{1000};
  platform::VirtualScheduler scheduler{mono};
  SteppingWallClock wall;
  std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
  SettingsStore settings{*defaults, wall};
  PetStatsStore stats{*defaults, wall};
  PetDiary diary{std::nullopt, scheduler};
  QTemporaryDir folder;
  PetLibrary library{folder.path() + "/Packs", Bundle{}};

  FocusTimer focusTimer{scheduler, wall};
  platform::FakeFocusSource focusSource;
  FocusMode focusMode{*defaults, focusSource, scheduler};

  platform::FakeActivitySource input{mono};
  ActivityMonitor activity{input, wall, scheduler};
  platform::FakePowerSource power;
  platform::FakeThermalSource thermal;
  platform::FakeMemorySource memory;
  platform::FakeDiskSpaceSource disk;
  platform::FakeScreenLockSource lock;
  platform::FakeDisplaySleepSource display;
  platform::FakeReduceMotionSource motion;
  SystemMonitor system{scheduler,
                       SystemMonitor::Sources{power, thermal, memory, disk, lock, display, motion}};
  platform::FakeNetworkPathSource net;
  NetworkMonitor network{scheduler, net, 10, true};
  platform::FakeMediaPlayerSource players;
  MusicMonitor music{players};
  platform::FakeAudioOutputSource audio;
  SoundOutputMonitor headphones{audio};
  platform::FakeCalendarSource calendars;
  CalendarMonitor calendar{calendars, wall, scheduler};
  platform::FakeTrashSource trashSource;
  TrashMonitor trash{scheduler, trashSource};
  platform::FakeBadgeSource badgeSource;
  BadgeMonitor badges{badgeSource, scheduler, kOwnId};
  platform::FakeDownloadFolder downloadFolder;
  DownloadsMonitor downloads{downloadFolder, scheduler};
  platform::FakeVolumeSource volumes;
  DriveMonitor drives{volumes};
  platform::FakeAppearanceSource look;
  AppearanceMonitor appearance{scheduler, look};
  platform::FakeHangSource hangSource;
  HangMonitor hangs{hangSource, scheduler, kOwnId};
  platform::FakeScreenshotSource shots;
  ScreenshotMonitor screenshots{shots, scheduler};

  BallThrows ballThrows;
  Treats treats;
  Baths baths;
  ButterflyCalls butterflyCalls;
  ReactionPreviews reactionPreviews;

  platform::FakeDockSource dockSource;
  DockPreferencesReader dock{dockSource};
  platform::FakeApplicationNames names;
  platform::RecordingSoundOutput soundOutput;
  platform::ResourceLocator resources;
  SoundPlayer sounds{settings, soundOutput, resources, mono};
  NoReload reloader;
  WidgetSnapshotWriter snapshots{folder.path() + "/WidgetSnapshot.json", reloader};
  QueuedRandom random;

  RecordingMenus menus;
  QStringList windows;  // "diary", "settings", "quit"
  std::vector<ReactionMember> pets;
  int passes = 0;
  platform::Subscription loop;

  ReactionEngine engine{
      ReactionEngine::Inputs{settings,      focusTimer, stats,     library,       diary,
                             focusMode,     activity,   system,    network,       music,
                             headphones,    calendar,   trash,     badges,        downloads,
                             drives,        appearance, hangs,     screenshots,   ballThrows,
                             treats,        baths,      butterflyCalls, reactionPreviews,
                             dock,          names,      sounds,    snapshots,     scheduler,
                             wall,          random},
      ReactionEngine::Actions{[this] { windows << "diary"; }, [this] { windows << "settings"; },
                              [this] { windows << "quit"; }},
      [this] { return pets; }};
};

}  // namespace kibblet::testing
