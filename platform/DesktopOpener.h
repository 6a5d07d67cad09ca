#pragma once
// Hands things to the desktop: a file or folder to its default application, or a settings
// program to start. Failures are silent; the caller only learns whether it was handed on.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace kibblet::platform {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;

  // Opens `url` with the desktop's application for it; true when that started.
  virtual bool openUrl(const QUrl& url) = 0;
  // Starts `program` detached with `arguments` (no shell); true when it started.
  virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
  // The path of `program` on the PATH.
  virtual std::optional<QString> findProgram(const QString& program) = 0;
  // The desktops named by XDG_CURRENT_DESKTOP, in its order ("GNOME", "KDE", "XFCE", ...).
  virtual QStringList currentDesktops() = 0;

  // Through Qt, falling back on GIO's default application for a link Qt could not open.
  static DesktopOpener& system();
};

}  // namespace kibblet::platform
