#pragma once
// The application: the launch sequence, hand-overs from later launches, the Dock-icon policy,
// the tray and the end of the process. Main thread only.
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "platform/SingleInstance.h"
#include "ui/CommandLine.h"

namespace kibblet {

class MenuBarContent;
class PetOverlayController;
class TraceLog;
class TrayMenu;

class AppDelegate {
 public:
  // `instance` holds the lock; `launch` is this process's own command line, carried out once
  // the overlay exists.
  AppDelegate(platform::SingleInstance& instance, CommandLine launch);
  ~AppDelegate();
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  // Listens for later launches at once; their commands wait until the overlay exists.
  bool listen();

  void applicationDidFinishLaunching();
  // Writes the diary now.
  void applicationWillTerminate();
  void applicationShouldHandleReopen();
  void openLinks(const QStringList& links);

  // Hidden: the windows stay out of the taskbar and pager. Nothing happens (not even the
  // activation) when the policy is already the wanted one.
  static void applyDockIcon(bool hidden, bool activate);
  void makeOverlay();

  PetOverlayController* overlay() const { return overlay_.get(); }

 private:
  platform::InstanceReply handle(const platform::InstanceMessage& message);
  void carryOut(const CommandLine& command);
  void setUpLaunchAtLogin();
  void makeTray();

  platform::SingleInstance& instance_;
  CommandLine launch_;
  std::unique_ptr<PetOverlayController> overlay_;
  std::deque<CommandLine> pending_;  // arrived before the overlay existed
  std::unique_ptr<MenuBarContent> menuContent_;
  std::unique_ptr<TrayMenu> tray_;
  std::unique_ptr<TraceLog> trace_;
};

}  // namespace kibblet
