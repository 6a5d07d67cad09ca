/*
 * Finds the display name of a running application and the id of the application that opens
 * folders. Ids are handled without their ".desktop" ending, which is added for a GIO lookup and
 * cut from GIO's answer. Qt's signals macro is set aside while the GIO headers are read, since
 * they use that word as an ordinary name.
 */
#include "platform/linux/DesktopApplicationNames.h"

#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#pragma pop_macro("signals")

#include <algorithm>

namespace kibblet::platform {

std::optional<QString> DesktopApplicationNames::runningName(const QString& applicationId) {
  // The dock source is asked on every call, and the id must match one of its entries exactly, case
  // included.
  const std::vector<QString> running = dock_.runningApplications();
  if (std::find(running.begin(), running.end(), applicationId) == running.end())
    return std::nullopt;
  return desktopFileName(applicationId);
}

std::optional<QString> DesktopApplicationNames::desktopFileName(const QString& applicationId) {
  // GIO reads an absolute path as a file name; only plain desktop file ids are looked up.
  if (applicationId.isEmpty() || applicationId.contains(QLatin1Char('/'))) return std::nullopt;
  const QByteArray file = (applicationId + QStringLiteral(".desktop")).toUtf8();
  GDesktopAppInfo* info = g_desktop_app_info_new(file.constData());
  if (!info) return std::nullopt;
  std::optional<QString> name;
  if (!g_desktop_app_info_get_is_hidden(info)) {
    if (const char* n = g_app_info_get_name(G_APP_INFO(info))) {
      // The text belongs to the desktop file's info object, so it is copied before that is
      // released.
      const QString s = QString::fromUtf8(n).trimmed();
      if (!s.isEmpty()) name = s;
    }
  }
  g_object_unref(info);
  return name;
}

std::optional<QString> DesktopApplicationNames::fileManager() {
  GAppInfo* info = g_app_info_get_default_for_type("inode/directory", FALSE);
  if (!info) return std::nullopt;
  QString id = QString::fromUtf8(g_app_info_get_id(info));
  g_object_unref(info);
  // Eight is the length of ".desktop": "files.desktop" becomes "files".
  if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
  if (id.isEmpty()) return std::nullopt;
  return id;
}

ApplicationNames& ApplicationNames::system() {
  static DesktopApplicationNames names(DockSource::system());
  return names;
}

}  // namespace kibblet::platform
