#pragma once
// A desktop that records what it was asked to open or start, with a PATH and desktop of the
// test's choosing.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <utility>
#include <vector>

#include "platform/DesktopOpener.h"

namespace kibblet::platform {

class FakeDesktopOpener final : public DesktopOpener {
 public:
  QSet<QString> programs;  // the programs found on the PATH
  QStringList desktops;
  std::vector<QUrl> opened;
  std::vector<QStringList> started;  // the program, then its arguments

  bool openUrl(const QUrl& url) override {
    opened.push_back(url);
    return true;
  }
  bool startProgram(const QString& program, const QStringList& arguments) override {
    started.push_back(QStringList{program} + arguments);
    return true;
  }
  std::optional<QString> findProgram(const QString& program) override {
    if (!programs.contains(program)) return std::nullopt;
    return QStringLiteral("/usr/bin/") + program;
  }
  QStringList currentDesktops() override { return desktops; }
};

}  // namespace kibblet::platform
