#pragma once
// The slow-changing facts about the machine's health and state that the pets react to: an almost
// full disk, a low battery, plugging in and finishing a charge, memory pressure, heat, a locked
// screen, sleeping displays and the desktop's reduce-motion setting. Always on from creation to
// destruction; lives on the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/PollLoop.h"
#include "platform/DiskSpaceSource.h"
#include "platform/DisplaySleepSource.h"
#include "platform/MemorySource.h"
#include "platform/Observable.h"
#include "platform/PowerSource.h"
#include "platform/ReduceMotionSource.h"
#include "platform/Scheduler.h"
#include "platform/ScreenLockSource.h"
#include "platform/ThermalSource.h"

namespace kibblet {

class SystemMonitor final {
 public:
  // Where the readings come from.
  struct Sources {
    platform::PowerSource& power;
    platform::ThermalSource& thermal;
    platform::MemorySource& memory;
    platform::DiskSpaceSource& disk;
    platform::ScreenLockSource& screenLock;
    platform::DisplaySleepSource& displaySleep;
    platform::ReduceMotionSource& reduceMotion;

    // The desktop's own.
    static Sources system();
  };

  // One reading of the internal battery.
  struct BatteryReading {
    int percent = 0;  // current × 100 ÷ maximum capacity, truncated
    bool onBattery = false;
    bool isCharging = false;
    bool isCharged = false;
    bool operator==(const BatteryReading&) const = default;
  };

  static constexpr double kDiskInterval = 600;
  static constexpr double kThermalInterval = 10;
  static constexpr double kMemoryInterval = 5;
  static constexpr double kDisplayInterval = 2;
  static constexpr double kPowerPollInterval = 5;  // only for a power source that cannot notify
  static constexpr int kLowBatteryPercent = 20;    // below this on battery is low
  static constexpr int kFullChargePercent = 80;    // charging that stops here or above completed
  static constexpr int64_t kDiskThresholdCap = 15'000'000'000;  // bytes
  // A zone is hot at its throttling trip point (the lowest passive or hot one), or 10 °C below
  // its critical one when it has neither, and cools again 5 °C below that.
  static constexpr int64_t kCriticalMargin = 10'000;  // millidegrees
  static constexpr int64_t kThermalHysteresis = 5'000;
  // Memory is tight from 10 % of the last 10 s with some task waiting for memory (or 5 % with
  // all waiting), and eases below half of that. Without those figures: below 10 % of memory
  // available, easing from 15 %.
  static constexpr double kSomeStallTight = 10, kSomeStallEased = 5;
  static constexpr double kFullStallTight = 5, kFullStallEased = 2.5;
  static constexpr double kAvailableTight = 0.10, kAvailableEased = 0.15;

  // Reads the thermal state, the reduce-motion setting and the battery now; starts watching and
  // polling the rest.
  SystemMonitor(platform::Scheduler& scheduler, Sources sources);
  ~SystemMonitor();
  SystemMonitor(const SystemMonitor&) = delete;
  SystemMonitor& operator=(const SystemMonitor&) = delete;

  bool isDiskNearlyFull() const { return isDiskNearlyFull_.get(); }
  bool isLowBattery() const { return isLowBattery_.get(); }
  bool isMemoryTight() const { return isMemoryTight_.get(); }
  bool isRunningHot() const { return isRunningHot_.get(); }
  // Changes from battery to external power seen; only grows.
  int64_t pluggedInCount() const { return pluggedInCount_.get(); }
  // Completed charges seen; only grows.
  int64_t fullyChargedCount() const { return fullyChargedCount_.get(); }
  // The battery percentage at the last completed charge, written just before fullyChargedCount
  // rises; 100 before the first.
  int chargedPercent() const { return chargedPercent_.get(); }
  bool isScreenLocked() const { return isScreenLocked_.get(); }
  bool isDisplayAsleep() const { return isDisplayAsleep_.get(); }
  bool reducesMotion() const { return reducesMotion_.get(); }

  // Applies a battery reading from the power source.
  void updatePower();
  // Updates isDiskNearlyFull from the disk source.
  void checkDisk();

  // The rules, for any input.
  // The first internal battery with usable capacities, or none.
  static std::optional<BatteryReading> readBattery(
      const std::optional<std::vector<platform::PowerSourceInfo>>& sources);
  // Less free space than 10 % of the volume, and never a threshold above 15 GB.
  static bool isDiskNearlyFull(int64_t availableBytes, int64_t totalBytes);
  static bool isRunningHot(const std::vector<platform::ThermalZone>& zones, bool wasHot);
  static bool isMemoryTight(const platform::MemoryReading& reading, bool wasTight);

 private:
  void applyBattery(const std::optional<BatteryReading>& reading);
  void checkThermal();
  void checkMemory();
  void checkDisplay();

  Sources sources_;

  platform::Observable<bool> isDiskNearlyFull_{false};
  platform::Observable<bool> isLowBattery_{false};
  platform::Observable<bool> isMemoryTight_{false};
  platform::Observable<bool> isRunningHot_{false};
  platform::Observable<int64_t> pluggedInCount_{0};
  platform::Observable<int64_t> fullyChargedCount_{0};
  platform::Observable<int> chargedPercent_{100};
  platform::Observable<bool> isScreenLocked_{false};
  platform::Observable<bool> isDisplayAsleep_{false};
  platform::Observable<bool> reducesMotion_{false};

  // The battery edge state: the previous reading's on-battery state (none before the first) and
  // whether it showed charging on external power.
  std::optional<bool> wasOnBattery_;
  bool wasCharging_ = false;

  PollLoop displayLoop_;
  PollLoop thermalLoop_;
  PollLoop memoryLoop_;
  PollLoop powerLoop_;
  PollLoop diskLoop_;
};

}  // namespace kibblet
