#pragma once
// The Settings window's world for tests: in-memory settings on virtual time, a pet library over
// a temporary packs folder (no built-in pets unless a corgi sheet is put in the bundle folder),
// and fakes for every outside service, with what the window asked of them recorded.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/Bundle.h"
#include "core/PetLibrary.h"
#include "core/SettingsStore.h"
#include "monitors/FocusMode.h"
#include "pet/SoundPlayer.h"
#include "platform/MonotonicClock.h"
#include "platform/ResourceLocator.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"
#include "platform/fake/FakeDesktopOpener.h"
#include "platform/fake/FakeFocusSource.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakeSystemSources.h"
#include "platform/fake/RecordingSoundOutput.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/packs/PackFixtures.h"
#include "ui/SettingsView.h"

namespace kibblet::testing {

struct SettingsWorld {
  SettingsWorld()
      : packs(root.filePath("Packs")),
        resources(root.filePath("resources")),
        clock(QDateTime(QDate(2026, 3, 18), QTime(16, 30), QTimeZone::utc()), QTimeZone::utc()),
        scheduler(monotonic),
        defaults(platform::UserDefaults::inMemory()),
        settings(*defaults, clock),
        locator(QStringList{resources}),
        updates(*defaults),
        sounds(settings, output, locator, monotonic),
        focus(*defaults, focusSource, scheduler) {
    QDir().mkpath(resources);
    QFile poke(resources + "/dog-poke.wav");
    (void)poke.open(QIODevice::WriteOnly);
  }

  // A pack folder named `folder` holding a valid one-frame pack called `name`.
  void addPack(const QString& folder, const QString& name = "Fixture") {
    QByteArray manifest = testing::manifest(8, 0, 0);
    manifest.replace("\"Fixture\"", "\"" + name.toUtf8() + "\"");
    writeFile(packs + "/" + folder + "/pack.json", manifest);
    writeImage(packs + "/" + folder + "/s.png", sheetImage(4, 2, 8, 8));
  }
  // A pack folder that cannot be loaded: it has no manifest.
  void addBrokenPack(const QString& folder) { QDir().mkpath(packs + "/" + folder); }

  PetLibrary& library() {
    if (!library_) library_ = std::make_unique<PetLibrary>(packs, Bundle{});
    return *library_;
  }

  SettingsServices services() {
    return SettingsServices{
        .settings = settings,
        .library = library(),
        .updates = updates,
        .sounds = sounds,
        .focus = focus,
        .reduceMotion = reduceMotion,
        .loginItem = loginItem,
        .desktop = desktop,
        .resources = locator,
        .scheduler = scheduler,
        .calendarStatus = [this] { return calendar; },
        .links = SettingsLinks::forDesktop(desktop, [this] { return root.filePath("calendar"); }),
        .preview = [this](Reaction r) { previews.push_back(r); },
        .applyDockIcon = [this](bool hide,
                                bool activate) { dockIcon.push_back({hide, activate}); },
        .runtimeFolder = root.filePath("runtime"),
    };
  }

  // Runs the posted syncs and Qt's own pending work.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      scheduler.drain();
      QApplication::processEvents();
    }
  }

  QTemporaryDir root;
  QString packs;
  QString resources;
  platform::FixedWallClock clock;
  platform::ManualClock monotonic;
  platform::VirtualScheduler scheduler;
  std::unique_ptr<platform::UserDefaults> defaults;
  SettingsStore settings;
  platform::ResourceLocator locator;
  Updates updates;
  platform::RecordingSoundOutput output;
  SoundPlayer sounds;
  platform::FakeFocusSource focusSource;
  FocusMode focus;
  platform::FakeReduceMotionSource reduceMotion;
  platform::FakeLoginItem loginItem;
  platform::FakeDesktopOpener desktop;
  platform::CalendarAuthorization calendar = platform::CalendarAuthorization::notDetermined;
  std::vector<Reaction> previews;
  std::vector<std::pair<bool, bool>> dockIcon;  // hide, activate

 private:
  std::unique_ptr<PetLibrary> library_;
};

}  // namespace kibblet::testing
