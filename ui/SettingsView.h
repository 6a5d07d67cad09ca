#pragma once
// The Settings window's content: four tabs, General, Reactions, Pets and About, fixed at 480 by
// 640, over the services they read and drive.
#include <QTabWidget>
#include <functional>

#include "core/PetLibrary.h"
#include "core/SettingsStore.h"
#include "monitors/FocusMode.h"
#include "pet/SoundPlayer.h"
#include "platform/DesktopOpener.h"
#include "platform/LoginItemService.h"
#include "platform/ReduceMotionSource.h"
#include "platform/ResourceLocator.h"
#include "platform/Scheduler.h"
#include "ui/AboutSettingsTab.h"
#include "ui/GeneralSettingsTab.h"
#include "ui/PetsListView.h"
#include "ui/ReactionsSettingsTab.h"
#include "ui/SettingsLinks.h"
#include "ui/Updates.h"

namespace kibblet {

// Everything the Settings window reads and drives.
struct SettingsServices {
  SettingsStore& settings;
  PetLibrary& library;
  Updates& updates;
  SoundPlayer& sounds;
  FocusMode& focus;
  // The desktop's Reduce Motion setting; the General tab watches it while shown, so it should be
  // a source of the window's own.
  platform::ReduceMotionSource& reduceMotion;
  platform::LoginItemService& loginItem;
  platform::DesktopOpener& desktop;
  const platform::ResourceLocator& resources;
  platform::Scheduler& scheduler;
  ReactionsSettingsTab::CalendarStatus calendarStatus;
  SettingsLinks links;
  // Asks the pets to act out a reaction now (ReactionsSettingsTab::requestPreview()).
  ReactionsSettingsTab::Preview preview;
  // Shows or hides the Dock icon (the application's applyDockIcon).
  GeneralSettingsTab::ApplyDockIcon applyDockIcon;
  // Where a copy of a compiled-in credits file may be written.
  QString runtimeFolder;
};

class SettingsView final : public QTabWidget {
 public:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 640;
  enum Tab { general, reactions, pets, about };

  explicit SettingsView(SettingsServices services, QWidget* parent = nullptr);

  GeneralSettingsTab& generalTab() const { return *general_; }
  ReactionsSettingsTab& reactionsTab() const { return *reactions_; }
  PetsListView& petsTab() const { return *pets_; }
  AboutSettingsTab& aboutTab() const { return *about_; }

 private:
  SettingsServices services_;
  GeneralSettingsTab* general_;
  ReactionsSettingsTab* reactions_;
  PetsListView* pets_;
  AboutSettingsTab* about_;
};

}  // namespace kibblet
