#pragma once
// Screen lock from logind: the LockedHint property of this login session (XDG_SESSION_ID, or
// logind's "auto" session), as the screen locker sets it. Where logind does not know this
// session, the screen savers' ActiveChanged signal (org.freedesktop.ScreenSaver and
// org.gnome.ScreenSaver) stands in.
#include <QString>
#include <memory>
#include <vector>

#include "platform/ScreenLockSource.h"

class QDBusMessage;

namespace kibblet::platform {

class DBusSignal;

class SessionLockSource final : public ScreenLockSource {
 public:
  SessionLockSource();
  ~SessionLockSource() override;

  void watch(std::function<void(bool)> changed) override;

 private:
  void connectSignals();
  void onSessionProperties(const QDBusMessage& message);

  std::function<void(bool)> changed_;
  QString sessionPath_;
  std::vector<std::unique_ptr<DBusSignal>> signals_;
};

}  // namespace kibblet::platform
