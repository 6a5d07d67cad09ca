#pragma once
// Screenshots on a Linux desktop: the running programs from /proc (this user's processes, by the
// file name of the executable each runs), and files finished in or moved into the XDG pictures
// folder and its Screenshots folder, which is watched from the moment it is created.
//
// Looking at /proc is made cheap for frequent polls: each process's program is read when its id is
// first seen and again at each look during its first seconds (a process can run another program
// after it starts), then kept until the id goes; /proc is listed again only when its load figures show
// that a process or thread has started or ended since the last look.
#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <memory>
#include <unordered_map>

#include "platform/ScreenshotSource.h"

namespace kibblet::platform {

class InotifyWatch;

class LinuxScreenshotSource final : public ScreenshotSource {
 public:
  // Watches `picturesFolder` and its "Screenshots" subfolder; programs are read from `procRoot`.
  explicit LinuxScreenshotSource(QString picturesFolder,
                                 QString procRoot = QStringLiteral("/proc"));
  ~LinuxScreenshotSource() override;

  std::set<QString> runningPrograms() override;
  bool watch(std::function<void(Folder, const QString&)> onFile) override;
  void unwatch() override;

 private:
  void event(int watch, uint32_t mask, const QString& name);
  void watchScreenshotsFolder();
  // True when the process list may differ from the one last listed.
  bool processesMayHaveChanged();
  void readProgram(int procFd, pid_t pid);

  // Looks during which a new process's program is read again: a launcher that waits and then
  // runs the tool in its own place (a shell's last command) is seen if it does so within ten
  // seconds at two looks a second.
  static constexpr int kSettledAfter = 20;

  struct Process {
    QString program;  // empty when it cannot be read or belongs to another user
    int readings = 0;  // settled after kSettledAfter
    unsigned seen = 0;
  };

  QString pictures_;
  QString procRoot_;
  std::unordered_map<pid_t, Process> processes_;
  unsigned listing_ = 0;
  QByteArray loadFigures_;  // the last /proc/loadavg read (tasks and the last process id)
  bool listed_ = false;
  std::function<void(Folder, const QString&)> onFile_;
  std::unique_ptr<InotifyWatch> inotify_;
  int picturesWatch_ = -1;
  int screenshotsWatch_ = -1;
};

}  // namespace kibblet::platform
