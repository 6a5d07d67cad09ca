#pragma once
// The owner of the Settings window. The window is made on the first show() and kept for the life
// of the process: closing it only hides it, so the next show() brings back the same window with
// its tabs as they were. Every show() raises and activates it, and does so once more from the
// next turn of the event loop, after whatever else the caller was doing.
//
// It opens from the tray menu's "Settings…", from a reopen (running `kibblet` again while it
// runs), and from the pet's menu; each calls show() of the shared owner, or showHook().
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/SettingsView.h"

namespace kibblet {

class SettingsWindow {
 public:
  static constexpr const char* kTitle = "Kibblet Settings";

  explicit SettingsWindow(std::function<SettingsServices()> services);
  ~SettingsWindow();
  SettingsWindow(const SettingsWindow&) = delete;
  SettingsWindow& operator=(const SettingsWindow&) = delete;

  // Over the shared stores, the library, the updates, the sound player, the Focus record, the
  // desktop's services and the application's scheduler.
  static SettingsWindow& shared();
  // show() of the shared owner, for the menu, the reopen and the pet's menu.
  static std::function<void()> showHook();

  // Where the shared window sends the Hide Dock icon switch and the reaction previews. Until set,
  // the switch goes to applyDockIconPolicy and previews to the shared preview request.
  static void setApplyDockIcon(GeneralSettingsTab::ApplyDockIcon apply);
  static void setPreview(ReactionsSettingsTab::Preview preview);

  // Kibblet's windows leave the taskbar while the Dock icon is hidden, and come back with the
  // application icon; nothing happens when the policy already matches. Activates the
  // application after a change when asked.
  static void applyDockIconPolicy(bool hide, bool activate);

  void show();

  // None until the first show().
  QWidget* window() const { return window_; }
  SettingsView* view() const { return view_; }

 private:
  void bringToFront();

  std::function<SettingsServices()> services_;
  platform::Scheduler* scheduler_ = nullptr;
  QPointer<QWidget> window_;
  SettingsView* view_ = nullptr;
  // The re-fronting task holds this weakly.
  std::shared_ptr<SettingsWindow*> alive_;
};

}  // namespace kibblet
