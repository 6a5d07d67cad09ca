#pragma once
// What a screenshot leaves behind: the screenshot tools among the running programs, and new
// files in the folders screenshots are saved to.
#include <QString>
#include <functional>
#include <set>

namespace kibblet::platform {

class ScreenshotSource {
 public:
  // The folder a screenshot tool saves to by default, and the pictures folder it sits in, which
  // other tools save to.
  enum class Folder { screenshots, pictures };

  virtual ~ScreenshotSource() = default;

  // The file names of the programs this user's processes run ("gnome-screenshot", ...).
  virtual std::set<QString> runningPrograms() = 0;

  // Reports, on the main thread, each file finished in or moved into one of the folders, by its
  // name there, until unwatch(). Replaces an earlier watch. False when no folder can be watched.
  virtual bool watch(std::function<void(Folder folder, const QString& name)> onFile) = 0;
  virtual void unwatch() = 0;

  // The XDG pictures folder and its Screenshots folder; /proc for the running programs.
  static ScreenshotSource& system();
};

}  // namespace kibblet::platform
