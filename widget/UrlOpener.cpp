/*
 * Hands a link on in up to two steps, each a replaceable function: first the desktop, then a
 * program started with the link. An empty function counts as a failed step.
 */
#include "widget/UrlOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kibblet {

DesktopUrlOpener::DesktopUrlOpener()
    : DesktopUrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); },
                       [](const QString& program, const QStringList& arguments) {
                         return QProcess::startDetached(program, arguments);
                       },
                       defaultProgram()) {}

DesktopUrlOpener::DesktopUrlOpener(OpenWithDesktop openWithDesktop, StartProgram startProgram,
                                   QString program)
    : openWithDesktop_(std::move(openWithDesktop)),
      startProgram_(std::move(startProgram)),
      program_(std::move(program)) {}

bool DesktopUrlOpener::open(const QUrl& url) {
  if (!url.isValid()) return false;
  if (openWithDesktop_ && openWithDesktop_(url)) return true;
  // Reached when the desktop step is absent or reports failure. The link travels percent-encoded
  // as a single list element.
  return startProgram_ && startProgram_(program_, {url.toString(QUrl::FullyEncoded)});
}

QString DesktopUrlOpener::defaultProgram() {
  const QString name = QStringLiteral("kibblet");
  // applicationDirPath() needs an application object, so the search beside the executable is
  // skipped without one.
  if (QCoreApplication::instance()) {
    const QString beside =
        QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
    if (!beside.isEmpty()) return beside;
  }
  const QString onPath = QStandardPaths::findExecutable(name);
  // The bare name leaves the lookup to the moment the program is started.
  return onPath.isEmpty() ? name : onPath;
}

}  // namespace kibblet
