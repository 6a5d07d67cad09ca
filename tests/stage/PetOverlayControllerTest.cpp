#include "stage/PetOverlayController.h"

#include <gtest/gtest.h>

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

namespace kibblet {
namespace {

using layers::Point;
using layers::Rect;
using platform::ScreenFrames;

// A 1440 × 900 screen whose work area leaves 80 points for a dock at the bottom.
const ScreenFrames kScreen{{0, 0, 1440, 900}, {0, 80, 1440, 820}};

class ControllerTest : public ::testing::Test {
 protected:
  platform::ManualClock clock{1000.0};
  platform::VirtualScheduler scheduler{clock};
  layers::Engine engine{clock, scheduler};
  layers::Engine::Scope scope{engine};
  platform::FixedWallClock wallClock{QDateTime(QDate(2026, 3, 10), QTime(14, 0), QTimeZone::utc()),
                                     QTimeZone::utc()};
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

  platform::FakePanelWindow* panel = nullptr;
  std::unique_ptr<PetOverlayController> controller;

  ControllerTest() { screens.list = {kScreen}; }

  void make() {
    OverlayServices services{
        scheduler, clock, wallClock, random, platform::Symbols::shared(), dock, screens, pointer,
        windows, activitySource,
        SystemMonitor::Sources{power, thermal, memory, disk, lock, displaySleep, reduceMotion},
        network, players, audio, calendars, trash, badges, downloads, volumes, appearance, hangs,
        screenshots, diary, focusMode, treats, ballThrows, baths, butterflyCalls, previews, sounds,
        [this] {
          auto p = std::make_unique<platform::FakePanelWindow>();
          panel = p.get();
          return p;
        },
        {}, QStringLiteral("com.morrowfen.Kibblet"), 4242, nullptr, nullptr, nullptr, {}, {}, {}};
    controller = std::make_unique<PetOverlayController>(settings, focusTimer, stats, library,
                                                        std::move(services));
    scheduler.drain();
  }

  PetView& pet(size_t i = 0) { return *controller->members().at(i).view; }

  // The pointer at a desktop point, and one turn of the pointer watcher.
  void pointAt(Point p, bool leftDown = false) {
    pointer.point = p;
    pointer.buttons = leftDown ? 1u : 0u;
    scheduler.advance(PetOverlayController::kPointerPollFast);
  }

  // The middle of a pet's sprite on the desktop.
  Point onPet(size_t i = 0) {
    const Rect f = pet(i).sprite().frame();
    return {f.midX() + panel->frame.minX(), f.midY() + panel->frame.minY()};
  }
};

TEST_F(ControllerTest, ThePanelCoversTheDockWithTheHeadroomAndThePetsWalkOnItsTopEdge) {
  make();
  ASSERT_TRUE(panel->visible);
  // The work area's dock spans the bottom edge, 80 points high; regular pets add 192 points.
  EXPECT_EQ(panel->frame, Rect(0, 0, 1440, 80 + headroom(settings.petSize())));
  ASSERT_EQ(controller->members().size(), 1u);
  EXPECT_TRUE(pet().isActive());
  EXPECT_EQ(pet().walkway(), (Walkway{{0, 80}, {1440, 80}}));
  EXPECT_EQ(pet().sizeScale(), scale(settings.petSize()));
  EXPECT_TRUE(panel->region.empty()) << "no pointer over a pet: every click goes through";
}

TEST_F(ControllerTest, ASquadStartsItsPetsAtAHalfAQuarterAndThreeQuartersAndReusesViews) {
  settings.setSquad({"a", "b", "c", "d"});
  make();
  ASSERT_EQ(controller->members().size(), 4u);
  const double expected[] = {0.5, 0.25, 0.75, 0.5};
  for (size_t i = 0; i < 4; ++i) {
    const PetBrain& brain = pet(i).brain();
    EXPECT_NEAR(brain.position / brain.track, expected[i], 1e-9) << i;
  }
  std::shared_ptr<PetView> kept = controller->members()[1].view;
  std::shared_ptr<PetView> dropped = controller->members()[0].view;
  settings.setSquad({"b", "e"});
  scheduler.drain();
  ASSERT_EQ(controller->members().size(), 2u);
  EXPECT_EQ(controller->members()[0].view, kept) << "a pet that stays keeps its view";
  EXPECT_FALSE(dropped->isActive());
  EXPECT_EQ(dropped->layer()->superlayer(), nullptr);
}

TEST_F(ControllerTest, HiddenPetsFullScreenAndNoScreenOrderThePanelOut) {
  make();
  settings.setPetVisible(false);
  scheduler.drain();
  EXPECT_FALSE(panel->visible);
  EXPECT_FALSE(pet().isActive());
  settings.setPetVisible(true);
  scheduler.drain();
  EXPECT_TRUE(panel->visible);
  EXPECT_TRUE(pet().isActive());

  screens.change({});
  scheduler.advance(1);
  EXPECT_FALSE(panel->visible) << "no screen, no dock layout";
}

TEST_F(ControllerTest, APetThatNeedsRoomGrowsThePanelToTheScreen) {
  make();
  const double frameChanges = panel->frameChanges;
  // Picked up: the press on the pet, then a drag past the threshold.
  const Point p = onPet();
  pointAt(p);
  panel->onMouse({platform::PanelMouseEvent::Kind::press, p - panel->frame.origin, p, false});
  pointAt({p.x + 30, p.y + 40}, true);
  panel->onMouse({platform::PanelMouseEvent::Kind::drag,
                  Point{p.x + 30, p.y + 40} - panel->frame.origin, {p.x + 30, p.y + 40}, false});
  scheduler.drain();
  ASSERT_TRUE(pet().needsRoom());
  EXPECT_EQ(panel->frame, kScreen.frame);
  EXPECT_GT(panel->frameChanges, frameChanges);
  EXPECT_EQ(panel->region, std::vector<Rect>{Rect(0, 0, 1440, 900)})
      << "a carried pet keeps the pointer wherever it goes";
}

TEST_F(ControllerTest, ThePanelTakesThePointerOnlyOverAPetAndOnlyChangesTheRegionWhenNeeded) {
  make();
  pointAt({5, 600});
  EXPECT_TRUE(panel->region.empty());
  pointAt(onPet());
  ASSERT_FALSE(panel->region.empty());
  EXPECT_EQ(panel->region, pet().hitAreas());
  EXPECT_EQ(controller->hoveredPet().get(), &pet());
  EXPECT_FALSE(controller->hoverLine().isEmpty());
  EXPECT_TRUE(pet().isShowingLine(controller->hoverLine()));
  const int changes = panel->regionChanges;
  controller->updatePointer();
  EXPECT_EQ(panel->regionChanges, changes) << "an unchanged region is not written again";
  pointAt({5, 600});
  EXPECT_TRUE(panel->region.empty());
  EXPECT_EQ(controller->hoveredPet(), nullptr);
  EXPECT_FALSE(pet().showsTasks());
}

TEST_F(ControllerTest, APressElsewhereIsFollowedEvery50msWhileTheButtonStaysDown) {
  make();
  pointAt({5, 600});
  pointAt({5, 601}, true);
  EXPECT_TRUE(controller->isDragTracking());
  const int reads = pointer.reads;
  scheduler.advance(0.5);
  EXPECT_GE(pointer.reads - reads, 10) << "fed about every 50 ms";
  pointer.buttons = 0;
  scheduler.advance(0.1);
  EXPECT_FALSE(controller->isDragTracking());
}

TEST_F(ControllerTest, CareRequestsMadeBeforeTheControllerAreNotReplayed) {
  treats.increment();
  treats.increment();
  make();
  EXPECT_NE(pet().brain().state, PetState::catchTreat);
  treats.increment();
  scheduler.drain();
  EXPECT_EQ(pet().brain().state, PetState::catchTreat);
}

TEST_F(ControllerTest, ALockedScreenStopsThePetsAndTheActivityMonitor) {
  make();
  ASSERT_TRUE(controller->activity().isRunning());
  lock.send(true);
  scheduler.drain();
  EXPECT_TRUE(panel->visible);
  EXPECT_FALSE(pet().isActive());
  EXPECT_FALSE(controller->activity().isRunning());
  lock.send(false);
  scheduler.drain();
  EXPECT_TRUE(pet().isActive());
  EXPECT_TRUE(controller->activity().isRunning());
}

}  // namespace
}  // namespace kibblet
