#pragma once
// The machine's power sources: batteries and external power supplies, in the order the system
// lists them, with a way to hear when any of them changes.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kibblet::platform {

// One power source as the system describes it.
struct PowerSourceInfo {
  QString name;                    // the system's name for it, for diagnostics only
  bool isInternalBattery = false;  // a battery that powers this machine (not a mouse's)
  std::optional<int64_t> currentCapacity;
  std::optional<int64_t> maxCapacity;
  bool onBatteryPower = false;     // the machine runs from this battery now
  std::optional<bool> isCharging;  // none when the source does not say
  std::optional<bool> isCharged;   // the battery reports itself fully charged

  bool operator==(const PowerSourceInfo&) const = default;
};

class PowerSource {
 public:
  virtual ~PowerSource() = default;

  // Every power source, or none when the list cannot be had at all.
  virtual std::optional<std::vector<PowerSourceInfo>> sources() = 0;

  // Calls `changed` on the main thread whenever a power source may have changed; an empty
  // function stops the calls. Returns false when this source cannot tell about changes, so the
  // caller has to ask again from time to time.
  virtual bool watch(std::function<void()> changed) = 0;

  // UPower on the system bus, or /sys/class/power_supply where UPower is not running.
  static PowerSource& system();
};

}  // namespace kibblet::platform
