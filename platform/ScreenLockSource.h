#pragma once
// The screen being locked and unlocked.
#include <functional>

namespace kibblet::platform {

class ScreenLockSource {
 public:
  virtual ~ScreenLockSource() = default;

  // Calls `changed` on the main thread with true when the screen locks and false when it
  // unlocks; an empty function stops the calls.
  virtual void watch(std::function<void(bool locked)> changed) = 0;

  // logind's lock hint of this session, or the screen saver's active state where logind does
  // not know this session.
  static ScreenLockSource& system();
};

}  // namespace kibblet::platform
