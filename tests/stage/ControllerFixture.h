/*
 * Assembles a complete overlay controller on fake system sources, with one manual clock behind the
 * scheduler, the layer engine and the sound player. A test sets up the fakes, calls make(), and
 * then moves time or the pointer and looks at the pets, the panel or the recorded calls. The fakes
 * are members, so a test can change them both before and after the controller is built. The pet
 * and pointer helpers need make() to have run, and onPet() also needs the panel.
 */
#pragma once
// The overlay controller over fakes on virtual time, shared by the controller's tests.
#include "stage/PetOverlayController.h"

#include <gtest/gtest.h>

#include <functional>

#include <QTemporaryDir>
#include <memory>

#include "core/Bundle.h"
#include "pet/view/PetView.h"
#include "platform/MonotonicClock.h"
#include "platform/Symbols.h"
#include "platform/fake/FakeActivitySource.h"
#include "platform/fake/FakeAppearanceSource.h"
#include "platform/fake/FakeAudioOutputSource.h"
#include "platform/fake/FakeBadgeSource.h"
#include "platform/fake/FakeCalendarSource.h"
#include "platform/fake/FakeDockSource.h"
#include "platform/fake/FakeDownloadFolder.h"
#include "platform/fake/FakeFocusSource.h"
#include "platform/fake/FakeHangSource.h"
#include "platform/fake/FakeMediaPlayerSource.h"
#include "platform/fake/FakeNetworkPathSource.h"
#include "platform/fake/FakeScreenSource.h"
#include "platform/fake/FakeScreenshotSource.h"
#include "platform/fake/FakeSystemSources.h"
#include "platform/fake/FakeTrashSource.h"
#include "platform/fake/FakeVolumeSource.h"
#include "platform/fake/FakeWindowList.h"
#include "platform/fake/RecordingSoundOutput.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/layers/Engine.h"
#include "platform/panel/FakePanelWindow.h"
#include "platform/fake/FakeApplicationNames.h"
#include "core/WidgetSnapshotWriter.h"

namespace kibblet {

using layers::Point;
using layers::Rect;
using platform::ScreenFrames;

// A 1440 × 900 screen whose work area leaves 80 points for a dock at the bottom.
const ScreenFrames kScreen{{0, 0, 1440, 900}, {0, 80, 1440, 820}};

class ControllerFixture : public ::testing::Test {
 protected:
  // Must come before the members built on it: the scheduler, the engine, the activity source and
  // the sound player take this clock. Advancing the scheduler therefore moves time for all of them
  // together.
  platform::ManualClock clock{1000.0};
  platform::VirtualScheduler scheduler{clock};
  layers::Engine engine{clock, scheduler};
  // Declared right after the engine and before the controller, so it is in place while the
  // controller is built and is still there when the controller is destroyed.
  layers::Engine::Scope scope{engine};
  platform::FixedWallClock wallClock{QDateTime(QDate(2026, 3, 10), QTime(14, 0), QTimeZone::utc()),
                                     QTimeZone::utc()};
  // A fixed seed makes random choices repeat from run to run, so a test can rely on the behaviour
  // it saw before.
  platform::SystemRandom random{7};

  platform::FakeDockSource dock;
  platform::FakeScreenSource screens;
  platform::FakePointerSource pointer;
  platform::FakeWindowListSource windows;
  platform::FakeActivitySource activitySource{clock};
  platform::FakePowerSource power;
  platform::FakeThermalSource thermal;
  platform::FakeMemorySource memory;
  platform::FakeDiskSpaceSource disk;
  platform::FakeScreenLockSource lock;
  platform::FakeDisplaySleepSource displaySleep;
  platform::FakeReduceMotionSource reduceMotion;
  platform::FakeNetworkPathSource network;
  platform::FakeMediaPlayerSource players;
  platform::FakeAudioOutputSource audio;
  platform::FakeCalendarSource calendars;
  platform::FakeTrashSource trash;
  platform::FakeBadgeSource badges;
  platform::FakeDownloadFolder downloads;
  platform::FakeVolumeSource volumes;
  platform::FakeAppearanceSource appearance;
  platform::FakeHangSource hangs;
  platform::FakeScreenshotSource screenshots;
  platform::FakeFocusSource focusSource;
  platform::RecordingSoundOutput soundOutput;
  // Has no folders, so no sound file is found through it and the player turns to the recording
  // output's system sounds.
  platform::ResourceLocator resources;

  std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
  SettingsStore settings{*defaults, wallClock};
  PetStatsStore stats{*defaults, wallClock};
  FocusTimer focusTimer{scheduler, wallClock};
  QTemporaryDir packs;
  PetLibrary library{packs.path(), Bundle::main()};
  PetDiary diary{std::nullopt, scheduler};
  FocusMode focusMode{*defaults, focusSource, scheduler};
  Treats treats;
  BallThrows ballThrows;
  Baths baths;
  ButterflyCalls butterflyCalls;
  ReactionPreviews previews;
  SoundPlayer sounds{settings, soundOutput, resources, clock};

  // Not owned. It is null until the window factory in make() runs, and it points to the window
  // made last.
  platform::FakePanelWindow* panel = nullptr;
  std::unique_ptr<PetOverlayController> controller;

  platform::FakeApplicationNames names;
  // Satisfies the snapshot writer's need for a reloader while doing nothing, so writing a snapshot
  // has no effect outside the temporary folder.
  struct NoReload final : platform::WidgetReloader {
    void reloadAllTimelines() override {}
  } reloader;
  QTemporaryDir shared;
  WidgetSnapshotWriter snapshots{shared.path() + "/WidgetSnapshot.json", reloader};
  QStringList windowsShown;

  // One screen is present from the start; a test that needs other screens replaces the list before
  // calling make().
  ControllerFixture() { screens.list = {kScreen}; }

  // Builds the controller. With `withWindows`, it also gets the snapshot writer, the application
  // names and the window hooks, which record the windows they were asked to show.
  void make(bool withWindows = false) {
    // The services are filled in by position, so the order must match the struct's fields. A new
    // field in the middle shifts the values after it, and neighbours of compatible types could be
    // swapped without a compile error.
    OverlayServices services{
        scheduler, clock, wallClock, random, platform::Symbols::shared(), dock, screens, pointer,
        windows, activitySource,
        SystemMonitor::Sources{power, thermal, memory, disk, lock, displaySleep, reduceMotion},
        network, players, audio, calendars, trash, badges, downloads, volumes, appearance, hangs,
        screenshots, diary, focusMode, treats, ballThrows, baths, butterflyCalls, previews, sounds,
        [this] {
          auto p = std::make_unique<platform::FakePanelWindow>();
          // Keeps a plain pointer for the tests before ownership leaves with the return value.
          panel = p.get();
          return p;
        },
        {}, QStringLiteral("com.morrowfen.Kibblet"), 4242,
        withWindows ? &snapshots : nullptr, withWindows ? &names : nullptr, nullptr,
        withWindows ? std::function<void()>([this] { windowsShown << "diary"; }) : nullptr,
        withWindows ? std::function<void()>([this] { windowsShown << "settings"; }) : nullptr, {}};
    controller = std::make_unique<PetOverlayController>(settings, focusTimer, stats, library,
                                                        std::move(services));
    // Lets work queued during construction run, so a test does not begin with it still waiting.
    scheduler.drain();
  }

  // Checked access: asking for a pet that is not there throws instead of reading past the end.
  PetView& pet(size_t i = 0) { return *controller->members().at(i).view; }

  // The pointer at a desktop point, and one turn of the pointer watcher.
  void pointAt(Point p, bool leftDown = false) {
    // Position and button are set before time moves, because the watcher sees them at its next
    // poll. One fast poll interval is then enough for that turn.
    pointer.point = p;
    pointer.buttons = leftDown ? 1u : 0u;
    scheduler.advance(PetOverlayController::kPointerPollFast);
  }

  // The middle of a pet's sprite on the desktop.
  Point onPet(size_t i = 0) {
    // The sprite's frame is relative to the panel, so the panel's origin is added. A sprite at x
    // 100 and 40 wide in a panel at x 500 gives 120 + 500 = 620.
    const Rect f = pet(i).sprite().frame();
    return {f.midX() + panel->frame.minX(), f.midY() + panel->frame.minY()};
  }
};

}  // namespace kibblet
