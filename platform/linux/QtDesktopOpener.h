#pragma once
// The desktop opener of a Linux session: QDesktopServices first (the desktop portal or
// xdg-open), then GIO's default handler, which needs neither.
#include "platform/DesktopOpener.h"

namespace kibblet::platform {

class QtDesktopOpener final : public DesktopOpener {
 public:
  bool openUrl(const QUrl& url) override;
  bool startProgram(const QString& program, const QStringList& arguments) override;
  std::optional<QString> findProgram(const QString& program) override;
  QStringList currentDesktops() override;
};

}  // namespace kibblet::platform
