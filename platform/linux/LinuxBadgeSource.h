#pragma once
// Dock state on the Linux desktop: badges and urgency from the applications' launcher entries on
// the session bus, attention from X windows that demand it (EWMH demands-attention state or the
// ICCCM urgency hint). Each X client window is one entry; each launcher entry is another, for the
// application its desktop-file id names.
#include "platform/BadgeSource.h"
#include "platform/linux/LauncherEntries.h"
#include "platform/linux/XConnection.h"

namespace kibblet::platform {

class LinuxBadgeSource final : public BadgeSource {
 public:
  LinuxBadgeSource() = default;
  std::vector<AppBadgeState> applications() override;

 private:
  XConnection x_;
  LauncherEntries launcher_;
};

}  // namespace kibblet::platform
