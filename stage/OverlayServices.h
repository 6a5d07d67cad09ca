#pragma once
// Everything the overlay controller reaches outside itself: the scheduler and clocks, the
// desktop's sources for each monitor, the shared records it takes without owning, and the panel
// maker. system() gives the real desktop; tests fill one with fakes.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/PetDiary.h"
#include "core/WidgetSnapshotWriter.h"
#include "core/RequestCounters.h"
#include "monitors/FocusMode.h"
#include "monitors/SystemMonitor.h"
#include "pet/SoundPlayer.h"
#include "platform/ActivitySource.h"
#include "platform/ApplicationNames.h"
#include "platform/AppearanceSource.h"
#include "platform/AudioOutputSource.h"
#include "platform/BadgeSource.h"
#include "platform/CalendarSource.h"
#include "platform/DockSource.h"
#include "platform/DownloadFolderSource.h"
#include "platform/HangSource.h"
#include "platform/MediaPlayerSource.h"
#include "platform/MonotonicClock.h"
#include "platform/NetworkPathSource.h"
#include "platform/PointerSource.h"
#include "platform/RandomSource.h"
#include "platform/Scheduler.h"
#include "platform/ScreenSource.h"
#include "platform/ScreenshotSource.h"
#include "platform/Symbols.h"
#include "platform/TrashSource.h"
#include "platform/VolumeSource.h"
#include "platform/WallClock.h"
#include "platform/WindowListSource.h"
#include "platform/panel/PanelWindow.h"
#include "stage/ContextMenuItem.h"

namespace kibblet {

struct OverlayServices {
  platform::Scheduler& scheduler;
  const platform::MonotonicClock& clock;
  platform::WallClock& wallClock;
  platform::RandomSource& random;
  const platform::Symbols& symbols;

  // The dock and the screens.
  platform::DockSource& dock;
  platform::ScreenSource& screens;
  platform::PointerSource& pointer;
  platform::WindowListSource& windows;

  // The monitors' sources.
  platform::ActivitySource& activity;
  SystemMonitor::Sources systemSources;
  platform::NetworkPathSource& network;
  platform::MediaPlayerSource& players;
  platform::AudioOutputSource& audioOutput;
  platform::CalendarSource& calendars;
  platform::TrashSource& trash;
  platform::BadgeSource& badges;
  platform::DownloadFolderSource& downloads;
  platform::VolumeSource& volumes;
  platform::AppearanceSource& appearance;
  platform::HangSource& hangs;
  platform::ScreenshotSource& screenshots;

  // Shared records, owned elsewhere.
  PetDiary& diary;
  FocusMode& focusMode;
  Treats& treats;
  BallThrows& ballThrows;
  Baths& baths;
  ButterflyCalls& butterflyCalls;
  ReactionPreviews& reactionPreviews;
  SoundPlayer& sounds;

  std::function<std::unique_ptr<platform::PanelWindow>()> makePanel;
  // The test trace, when one is kept: a line for each pet's new state ("state ID STATE"), each
  // change of the panel's input region ("input X,Y,WxH ..." in desktop coordinates, or
  // "input none"), each new panel frame or walkway ("layout shown ..." or "layout hidden") and
  // each press on the panel.
  std::function<void(const QString& line)> trace;
  QString ownBundleID;
  int64_t ownPid = 0;

  // What the reactions reach beyond the stage: the widget's snapshot, the running applications'
  // names, the context menu and the windows. Without a writer no snapshot is written, without
  // names every line names no application, without a presenter no menu shows.
  WidgetSnapshotWriter* snapshots = nullptr;
  platform::ApplicationNames* applicationNames = nullptr;
  ContextMenuPresenter* menus = nullptr;
  std::function<void()> showDiary = {};
  std::function<void()> showSettings = {};
  std::function<void()> quit = {};

  // The running desktop, the shared records and the X11 panel.
  static OverlayServices desktop();
};

}  // namespace kibblet
