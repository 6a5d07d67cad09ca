#pragma once
// The freedesktop sound theme's event sounds that stand in for the named system sounds,
// searched under "sounds/freedesktop/stereo/" of each data folder.
#include <QString>
#include <QStringList>
#include <optional>

namespace kibblet::platform {

class FreedesktopSounds {
 public:
  // Data folders searched in order (each holding "sounds/freedesktop/stereo/").
  explicit FreedesktopSounds(QStringList dataFolders) : dataFolders_(std::move(dataFolders)) {}
  // $XDG_DATA_HOME, then $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
  static FreedesktopSounds fromEnvironment();

  // The theme's event name for a system sound ("Pop" -> "message-new-instant"); empty for a
  // name with no stand-in.
  static QString eventFor(const QString& systemSound);

  // The theme file for a system sound, if it is installed.
  std::optional<QString> find(const QString& systemSound) const;

 private:
  QStringList dataFolders_;
};

}  // namespace kibblet::platform
