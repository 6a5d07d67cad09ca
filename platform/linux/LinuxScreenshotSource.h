#pragma once
// Screenshots on a Linux desktop: the running programs from /proc (this user's processes, by the
// file name of the executable each runs), and files finished in or moved into the XDG pictures
// folder and its Screenshots folder, which is watched from the moment it is created.
#include <QString>
#include <memory>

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

  QString pictures_;
  QString procRoot_;
  std::function<void(Folder, const QString&)> onFile_;
  std::unique_ptr<InotifyWatch> inotify_;
  int picturesWatch_ = -1;
  int screenshotsWatch_ = -1;
};

}  // namespace kibblet::platform
