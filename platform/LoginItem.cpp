#include "platform/LoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Paths.h"

namespace kibblet::platform {

namespace {
// A desktop entry's Exec value quotes a path that holds anything but plain characters.
QString execValue(const QString& command) {
  bool plain = !command.isEmpty();
  for (QChar c : command)
    if (!(c.isLetterOrNumber() || c == '/' || c == '-' || c == '_' || c == '.')) plain = false;
  if (plain) return command;
  QString quoted = command;
  quoted.replace('\\', "\\\\").replace('"', "\\\"").replace('`', "\\`").replace('$', "\\$");
  return '"' + quoted + '"';
}
}  // namespace

LoginItem::LoginItem(QString file, QString command)
    : file_(std::move(file)), command_(std::move(command)) {}

LoginItem LoginItem::forApplication() {
  return {Paths::fromEnvironment().autostartFile, QCoreApplication::applicationFilePath()};
}

QString LoginItem::entry() const {
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Kibblet\n"
             "Comment=A corgi that lives on the dock\n"
             "Exec=%1\n"
             "Icon=com.morrowfen.Kibblet\n"
             "Terminal=false\n"
             "X-GNOME-Autostart-enabled=true\n")
      .arg(execValue(command_));
}

bool LoginItem::isRegistered() const {
  QFile f(file_);
  if (!f.open(QIODevice::ReadOnly)) return false;
  while (!f.atEnd()) {
    QByteArray line = f.readLine().trimmed();
    if (line.startsWith('[') && line != "[Desktop Entry]") break;
    if (line.replace(' ', "") == "Hidden=true") return false;
  }
  return true;
}

std::optional<QString> LoginItem::registerItem() const {
  if (!QDir().mkpath(QFileInfo(file_).absolutePath()))
    return QStringLiteral("The folder of %1 cannot be made.").arg(file_);
  QSaveFile f(file_);
  if (!f.open(QIODevice::WriteOnly)) return f.errorString();
  f.write(entry().toUtf8());
  if (!f.commit()) return f.errorString();
  return std::nullopt;
}

std::optional<QString> LoginItem::unregisterItem() const {
  QFile f(file_);
  if (!f.exists() || f.remove()) return std::nullopt;
  return f.errorString();
}

}  // namespace kibblet::platform
