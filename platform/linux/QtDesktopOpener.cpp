/*
 * Opens addresses, starts and finds programs, and names the current desktop, by way of Qt and GIO.
 * The methods share no state; openUrl alone has a second route.
 */
#include "platform/linux/QtDesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

// GIO's headers use the word Qt defines as a macro for its signal sections.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace kibblet::platform {

DesktopOpener& DesktopOpener::system() {
  static QtDesktopOpener opener;
  return opener;
}

bool QtDesktopOpener::openUrl(const QUrl& url) {
  if (!url.isValid()) return false;
  if (QDesktopServices::openUrl(url)) return true;
  GError* error = nullptr;
  // Kept in a variable so that the bytes outlive the call below.
  const QByteArray uri = url.toEncoded();
  const bool ok = g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error);
  if (error) g_error_free(error);
  return ok;
}

bool QtDesktopOpener::startProgram(const QString& program, const QStringList& arguments) {
  // The program runs on independently; true means it started, not that it succeeded.
  return QProcess::startDetached(program, arguments);
}

std::optional<QString> QtDesktopOpener::findProgram(const QString& program) {
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

QStringList QtDesktopOpener::currentDesktops() {
  // "ubuntu:GNOME" gives "ubuntu" and "GNOME"; an unset variable gives an empty list.
  return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
}

}  // namespace kibblet::platform
