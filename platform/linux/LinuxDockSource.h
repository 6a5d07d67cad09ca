#pragma once
// The desktop's dock: Plank's settings through GSettings (its launcher files for the items), the
// dock windows and task-bar applications through EWMH on a connection of its own to $DISPLAY,
// and the file manager through GIO's default application for folders.
#include <QString>
#include <map>
#include <memory>

#include "platform/DockSource.h"

struct _GSettings;
struct xcb_connection_t;
class QSocketNotifier;

namespace kibblet::platform {
class XConnection;
}

namespace kibblet::platform {

class LinuxDockSource final : public DockSource {
 public:
  // `launchers`: the folder of Plank's launcher files ($XDG_CONFIG_HOME/plank/dock1/launchers).
  explicit LinuxDockSource(QString launchers);
  ~LinuxDockSource() override;
  LinuxDockSource(const LinuxDockSource&) = delete;
  LinuxDockSource& operator=(const LinuxDockSource&) = delete;

  std::optional<PlankSettings> plank() override;
  std::vector<DockWindow> dockWindows() override;
  std::vector<QString> runningApplications() override;
  std::optional<QString> fileManager() override;
  void watch(std::function<void()> changed) override;

  // What a launcher file's Launcher= line names: an application's desktop file, Plank's Trash
  // docklet, or anything else.
  static PlankItem itemFromLauncher(const QString& launcher);

 private:
  struct X;
  // The desktop file id of the application with this window class (or GTK application id): the
  // one naming it as its StartupWMClass, else the one named like it (in any case), else the
  // name itself.
  QString applicationId(const QString& instance, const QString& windowClass);

  static void settingsChanged(_GSettings*, char*, void* self);
  bool connectX();
  void armX();
  void readX();
  void notify();

  QString launchers_;
  _GSettings* settings_ = nullptr;
  unsigned long handler_ = 0;
  std::unique_ptr<X> x_;
  std::unique_ptr<XConnection> clients_;  // for the task-bar windows
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> changed_;
  std::optional<std::map<QString, QString>> appsByClass_;  // lower-case names to desktop file ids
};

}  // namespace kibblet::platform
