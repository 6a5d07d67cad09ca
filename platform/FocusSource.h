#pragma once
// The desktop's Do Not Disturb settings: what they say now, and word when they may have changed.
#include <functional>
#include <optional>

namespace kibblet::platform {

// One look at the desktop's two Do Not Disturb switches. A switch the desktop does not have, or
// that cannot be read right now, is empty.
struct FocusReading {
  // GNOME's notification banners are switched off (org.gnome.desktop.notifications show-banners
  // is false).
  std::optional<bool> bannersHidden{};
  // The notification server holds notifications back (the Inhibited property of
  // org.freedesktop.Notifications, as KDE Plasma has it).
  std::optional<bool> notificationsInhibited{};

  bool operator==(const FocusReading&) const = default;
};

class FocusSource {
 public:
  virtual ~FocusSource() = default;

  virtual FocusReading read() = 0;

  // From now on calls `changed` on the main thread whenever the reading may have changed, until
  // unwatch(). Returns false when no watch can be made; nothing is called then. Watching again
  // replaces the callback.
  virtual bool watch(std::function<void()> changed) = 0;
  virtual void unwatch() = 0;

  // The session's own settings and notification server, created on first use.
  static FocusSource& desktop();
};

}  // namespace kibblet::platform
