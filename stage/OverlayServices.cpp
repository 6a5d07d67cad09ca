/*
 * Assembles the services for a real desktop session, mostly from shared and system instances. The
 * panel window entry is a function, so building the bundle creates no window; one is made when
 * that function is called.
 */
#include "stage/OverlayServices.h"

#include <unistd.h>

#include "platform/Paths.h"
#include "platform/linux/QtScheduler.h"

namespace kibblet {

OverlayServices OverlayServices::desktop() {
  // Static, so it is built on the first call and outlives it, and later calls use the same
  // generator.
  static platform::SystemRandom random;
  // The values are matched by position, so a new service must be added here at the same place as
  // in the struct, and the empty and null entries near the end hold the places of theirs.
  OverlayServices services{
      platform::QtScheduler::instance(),
      platform::SystemMonotonicClock::instance(),
      platform::SystemWallClock::instance(),
      random,
      platform::Symbols::shared(),
      platform::DockSource::system(),
      platform::ScreenSource::system(),
      platform::PointerSource::system(),
      platform::WindowListSource::system(),
      platform::ActivitySource::session(),
      SystemMonitor::Sources::system(),
      platform::NetworkPathSource::system(),
      platform::MediaPlayerSource::system(),
      platform::AudioOutputSource::system(),
      platform::CalendarSource::user(),
      platform::TrashSource::system(),
      platform::BadgeSource::session(),
      platform::DownloadFolderSource::system(),
      platform::VolumeSource::system(),
      platform::AppearanceSource::system(),
      platform::HangSource::session(),
      platform::ScreenshotSource::system(),
      PetDiary::shared(),
      FocusMode::shared(),
      Treats::shared(),
      BallThrows::shared(),
      Baths::shared(),
      ButterflyCalls::shared(),
      ReactionPreviews::shared(),
      SoundPlayer::shared(),
      [] { return platform::PanelWindow::create(); },
      {},
      QString::fromLatin1(platform::kApplicationId),
      int64_t(::getpid()),
      &WidgetSnapshotWriter::shared(),
      &platform::ApplicationNames::system(),
      nullptr,
      {},
      {},
      {},
  };
  return services;
}

}  // namespace kibblet
