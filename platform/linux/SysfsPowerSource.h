#pragma once
// Power sources from the kernel's power-supply class: every entry of /sys/class/power_supply
// (or of a copy of it under another root, for tests), in name order. The kernel sends no change
// notices here, so callers ask again from time to time.
#include <utility>

#include "platform/PowerSource.h"

namespace kibblet::platform {

class SysfsPowerSource final : public PowerSource {
 public:
  explicit SysfsPowerSource(QString root = QStringLiteral("/sys/class/power_supply"))
      : root_(std::move(root)) {}

  // None when the folder cannot be listed. A battery is internal unless its scope is "Device"
  // (a mouse's or a headset's) or it is not present; its capacity is the kernel's percentage,
  // else energy or charge now against full. The machine is on battery when no external supply
  // is online, or, where the kernel lists no external supply, when the battery discharges.
  std::optional<std::vector<PowerSourceInfo>> sources() override;
  bool watch(std::function<void()>) override { return false; }

 private:
  QString root_;
};

}  // namespace kibblet::platform
