#pragma once
// Whether the displays are asleep (powered down to save energy).
#include <optional>

namespace kibblet::platform {

class DisplaySleepSource {
 public:
  virtual ~DisplaySleepSource() = default;

  // None when the displays' power state cannot be asked.
  virtual std::optional<bool> isAsleep() = 0;

  // The X server's DPMS state.
  static DisplaySleepSource& system();
};

}  // namespace kibblet::platform
