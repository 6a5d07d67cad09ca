/*
 * Turns a system sound name into the path of an installed theme file in two steps: a fixed table
 * gives the event name, then the data folders are probed for a file of that name. The folder list
 * is settled at construction, but the disk is looked at on every find(), so a theme installed
 * later in those folders is picked up.
 */
#include "platform/linux/FreedesktopSounds.h"

#include <QDir>
#include <QFileInfo>

namespace kibblet::platform {

FreedesktopSounds FreedesktopSounds::fromEnvironment() {
  QStringList folders;
  const QString home = qEnvironmentVariable("XDG_DATA_HOME");
  // An unset, empty or relative value falls back to the home folder's default.
  if (QDir::isAbsolutePath(home)) {
    folders << home;
  } else {
    folders << QDir::homePath() + QStringLiteral("/.local/share");
  }
  QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
  if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
  // Empty and relative entries are dropped: "/a::b:/c" adds /a and /c, in that order.
  for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (QDir::isAbsolutePath(dir)) folders << dir;
  }
  return FreedesktopSounds(folders);
}

QString FreedesktopSounds::eventFor(const QString& systemSound) {
  struct Pair {
    const char* system;
    const char* event;
  };
  // Chosen by what each sound is for: a pop for a nudge, a completion for a success, the
  // plug-in chime for the plug, the warning for a low battery, and so on.
  static constexpr Pair kPairs[] = {
      {"Pop", "message"},
      {"Submarine", "message-new-instant"},
      {"Blow", "dialog-information"},
      {"Hero", "complete"},
      {"Frog", "power-plug"},
      {"Morse", "dialog-warning"},
      {"Funk", "suspend-error"},
      {"Bottle", "trash-empty"},
      {"Tink", "audio-volume-change"},
      {"Purr", "device-added"},
      {"Ping", "bell"},
      {"Glass", "camera-shutter"},
      {"Basso", "dialog-error"},
      {"Sosumi", "window-attention"},
  };
  // The match is exact and case-sensitive, so "pop" finds nothing.
  for (const Pair& p : kPairs) {
    if (systemSound == QLatin1String(p.system)) return QString::fromLatin1(p.event);
  }
  return {};
}

std::optional<QString> FreedesktopSounds::find(const QString& systemSound) const {
  const QString event = eventFor(systemSound);
  if (event.isEmpty()) return std::nullopt;
  static const char* const kExtensions[] = {"oga", "ogg", "wav"};
  // Folder order outranks extension order: a readable power-plug.wav in the first folder wins over
  // power-plug.oga in the second.
  for (const QString& folder : dataFolders_) {
    const QString stem = folder + QStringLiteral("/sounds/freedesktop/stereo/") + event;
    for (const char* extension : kExtensions) {
      const QString path = stem + QLatin1Char('.') + QLatin1String(extension);
      const QFileInfo info(path);
      if (info.isFile() && info.isReadable()) return path;
    }
  }
  return std::nullopt;
}

}  // namespace kibblet::platform
