#pragma once
// Whether the desktop asks for a dark colour scheme.
#include <functional>

namespace kibblet::platform {

class AppearanceSource {
 public:
  virtual ~AppearanceSource() = default;

  // The scheme now: true for dark; false for light and when the desktop states no preference.
  virtual bool isDark() = 0;

  // Calls `changed` on the main thread when the scheme may have changed; an empty function stops
  // the calls.
  virtual void watch(std::function<void()> changed) = 0;

  // The desktop portal's color-scheme, or GSettings where no portal answers.
  static AppearanceSource& system();
};

}  // namespace kibblet::platform
