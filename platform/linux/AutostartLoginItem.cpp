/*
 * Registers a program to start at login by writing, removing and reading back one desktop file. To
 * register, the program's path is escaped into an Exec value, set into the entry's text and
 * committed to disk; to report the status, the file is parsed just far enough to see whether it is
 * switched off. No registration state is held in memory.
 */
#include "platform/linux/AutostartLoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "platform/Paths.h"

namespace kibblet::platform {

namespace {

QString failure(const QString& verb, const QString& file, const QString& reason) {
  return QStringLiteral("Could not %1 %2: %3").arg(verb, file, reason);
}

// Whether the entry's [Desktop Entry] group says Hidden=true.
bool isHidden(QFile& file) {
  bool inMainGroup = false;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.startsWith('[')) {
      inMainGroup = line == "[Desktop Entry]";
      continue;
    }
    if (!inMainGroup) continue;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) continue;
    // The first Hidden key in the group decides. Spaces around the equals sign are ignored but
    // case counts, so "Hidden = true" hides the entry and "Hidden=True" does not.
    if (line.left(eq).trimmed() == "Hidden") return line.mid(eq + 1).trimmed() == "true";
  }
  return false;
}

}  // namespace

// The paths are taken once, on the first call, which must come after the QCoreApplication is made:
// before that Qt cannot tell the program's path.
LoginItemService& LoginItemService::application() {
  static AutostartLoginItem item(Paths::fromEnvironment().autostartFile,
                                 QCoreApplication::applicationFilePath());
  return item;
}

AutostartLoginItem::AutostartLoginItem(QString file, QString program)
    : file_(std::move(file)), program_(std::move(program)) {}

QString AutostartLoginItem::execValue(const QString& program) {
  bool plain = !program.isEmpty();
  for (QChar c : program)
    if (!(c.isLetterOrNumber() || c == u'/' || c == u'-' || c == u'_' || c == u'.')) plain = false;
  if (plain) return program;
  // The backslash is replaced first; any later, it would double the backslashes put before the
  // other characters.
  QString quoted = program;
  // Inside quotes the desktop-entry format reserves ", `, $ and \, each escaped with a
  // backslash; the value's own backslashes are then doubled once more as a string value.
  quoted.replace(u'\\', QStringLiteral("\\\\"))
      .replace(u'"', QStringLiteral("\\\""))
      .replace(u'`', QStringLiteral("\\`"))
      .replace(u'$', QStringLiteral("\\$"));
  // By now a$b has become a\$b, and this makes it a\\$b. A single backslash in the path ends up as
  // four.
  quoted.replace(u'\\', QStringLiteral("\\\\"));
  quoted.replace(u'%', QStringLiteral("%%"));  // not a field code
  return u'"' + quoted + u'"';
}

// The two-argument arg() fills both places in one pass, so a "%2" within the program's path is not
// mistaken for the icon's place.
QString AutostartLoginItem::entryText(const QString& program) {
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Kibblet\n"
             "Comment=A tiny pet that lives on your Dock.\n"
             "Exec=%1\n"
             "Icon=%2\n"
             "Terminal=false\n"
             "X-GNOME-Autostart-enabled=true\n")
      .arg(execValue(program), QString::fromLatin1(kApplicationId));
}

LoginItemStatus AutostartLoginItem::status() {
  if (program_.isEmpty()) return LoginItemStatus::notFound;
  QFile file(file_);
  // A file that cannot be opened, for whatever reason, counts as not registered.
  if (!file.open(QIODevice::ReadOnly)) return LoginItemStatus::notRegistered;
  return isHidden(file) ? LoginItemStatus::notRegistered : LoginItemStatus::enabled;
}

// Returns nothing on success. Removing an entry that does not exist is a success too, so
// unregistering can be repeated.
std::optional<QString> AutostartLoginItem::setRegistered(bool registered) {
  if (!registered) {
    QFile file(file_);
    if (!file.exists() || file.remove()) return std::nullopt;
    return failure(QStringLiteral("remove"), file_, file.errorString());
  }
  if (program_.isEmpty())
    return failure(QStringLiteral("write"), file_, QStringLiteral("Kibblet's program is not known"));
  const QString folder = QFileInfo(file_).absolutePath();
  // Cleared so that an error left by some earlier call is not reported as the reason the folder
  // could not be made.
  errno = 0;
  if (!QDir().mkpath(folder)) {
    // The reason is the last failed mkdir's.
    const int error = errno;
    return failure(QStringLiteral("create"), folder,
                   error ? QString::fromLocal8Bit(std::strerror(error))
                         : QStringLiteral("the folder cannot be made"));
  }
  QSaveFile file(file_);
  if (!file.open(QIODevice::WriteOnly))
    return failure(QStringLiteral("write"), file_, file.errorString());
  // The result of the write needs no check here: QSaveFile remembers a failed write, and commit()
  // then fails and leaves the previous file as it was.
  file.write(entryText(program_).toUtf8());
  if (!file.commit()) return failure(QStringLiteral("write"), file_, file.errorString());
  return std::nullopt;
}

}  // namespace kibblet::platform
