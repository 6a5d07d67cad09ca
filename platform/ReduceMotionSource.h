#pragma once
// The desktop's setting that asks programs to keep animation to a minimum.
#include <functional>

namespace kibblet::platform {

class ReduceMotionSource {
 public:
  virtual ~ReduceMotionSource() = default;

  // The setting now; false when the desktop has no such setting.
  virtual bool reducesMotion() = 0;

  // Calls `changed` on the main thread when the setting may have changed; an empty function
  // stops the calls.
  virtual void watch(std::function<void()> changed) = 0;

  // GSettings org.gnome.desktop.interface enable-animations (off means reduce motion).
  static ReduceMotionSource& system();
};

}  // namespace kibblet::platform
