#pragma once
// The desktop's dock: Plank's settings through GSettings (its launcher files for the items), the
// dock windows with their struts and input shapes and the task-bar applications through EWMH and
// the shape extension on $DISPLAY. Replies are read on one X connection and notices on another,
// so waiting for a reply never leaves a notice unseen in the connection's queue.
#include <QPointer>
#include <QString>
#include <memory>
#include <set>

#include "platform/DockSource.h"
#include "platform/linux/XcbDesktop.h"

struct _GSettings;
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
  void watch(std::function<void()> changed) override;

  // What a launcher file's Launcher= line names: an application's desktop file, Plank's Trash
  // docklet, or anything else.
  static PlankItem itemFromLauncher(const QString& launcher);

 private:
  static void settingsChanged(_GSettings*, char*, void* self);
  // The dock-type windows of the client list, on the query connection.
  std::vector<uint32_t> dockWindowIds();
  bool noticesArmed() const;
  void armNotices();
  // Asks for notices of the frames and input shapes of these windows (once per window).
  void follow(const std::vector<uint32_t>& windows);
  void readNotices();
  void notify();

  QString launchers_;
  _GSettings* settings_ = nullptr;
  unsigned long handler_ = 0;
  XcbDesktop query_;
  XcbDesktop notices_;
  uint8_t shapeNotice_ = 0;        // the shape extension's notice code on `notices_`; 0 without it
  std::set<uint32_t> followed_;    // the windows `notices_` hears about
  QPointer<QSocketNotifier> notifier_;  // owned by the application, which may go first
  std::unique_ptr<XConnection> clients_;  // for the task-bar windows
  std::function<void()> changed_;
};

}  // namespace kibblet::platform
