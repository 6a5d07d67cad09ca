/*
 * Finds what the desktop can open and wraps it in the functions behind the settings links.
 * forDesktop() looks for a notification settings program once and keeps the command it found,
 * while the calendar folder is asked for anew at each call. The functions hold the opener by
 * reference, so it must outlive the links and their copies.
 */
#include "ui/SettingsLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kibblet {

namespace {

struct NotificationSettings {
  const char* desktop;  // as XDG_CURRENT_DESKTOP names it
  QStringList command;
};

const std::vector<NotificationSettings>& notificationPrograms() {
  static const std::vector<NotificationSettings> programs{
      {"GNOME", {"gnome-control-center", "notifications"}},
      {"KDE", {"systemsettings", "kcm_notifications"}},
      {"KDE", {"systemsettings5", "kcm_notifications"}},
      {"XFCE", {"xfce4-notifyd-config"}},
      {"X-Cinnamon", {"cinnamon-settings", "notifications"}},
      {"MATE", {"mate-notification-properties"}},
      {"Budgie", {"budgie-control-center", "notifications"}},
      {"LXQt", {"lxqt-config-notificationd"}},
  };
  return programs;
}

}  // namespace

std::optional<QStringList> SettingsLinks::notificationSettings(platform::DesktopOpener& desktop) {
  const QStringList current = desktop.currentDesktops();
  std::optional<QStringList> other;
  // The first installed program listed for the running desktop wins; failing that, the first
  // installed one in the table. On XFCE with both systemsettings and xfce4-notifyd-config
  // installed, the former is only remembered and the latter is returned.
  for (const NotificationSettings& p : notificationPrograms()) {
    const std::optional<QString> path = desktop.findProgram(p.command.front());
    if (!path) continue;
    QStringList command = p.command;
    command.front() = *path;
    if (current.contains(QString::fromLatin1(p.desktop), Qt::CaseInsensitive)) return command;
    if (!other) other = command;
  }
  return other;
}

QString SettingsLinks::existingFolder(const QString& folder) {
  QString path = QDir::cleanPath(folder);
  // With only /data present, /data/cal/work becomes /data/cal and then /data. The climb also stops
  // at a path that is its own parent, as the root is, so the loop ends.
  while (!QFileInfo(path).isDir()) {
    const QString parent = QFileInfo(path).path();
    if (parent == path || parent.isEmpty()) return path;
    path = parent;
  }
  return path;
}

SettingsLinks SettingsLinks::forDesktop(platform::DesktopOpener& desktop,
                                        std::function<QString()> calendarFolder) {
  SettingsLinks links;
  if (std::optional<QStringList> command = notificationSettings(desktop)) {
    links.focusSettings = [&desktop, command = *command] {
      (void)desktop.startProgram(command.front(), command.mid(1));
    };
  }
  if (calendarFolder) {
    links.calendarPrivacy = [&desktop, calendarFolder = std::move(calendarFolder)] {
      (void)desktop.openUrl(QUrl::fromLocalFile(existingFolder(calendarFolder())));
    };
  }
  return links;
}

}  // namespace kibblet
