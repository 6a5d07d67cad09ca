/*
 * Gathers machine state from seven sources, some polled and some watched, and publishes it as
 * flags and counts. The disk, heat, memory and battery readings pass through static rules that
 * work on their arguments alone. The heat and memory rules also take the previous flag, so a
 * reading that wavers near a limit does not flip it back and forth. The battery counts instead
 * compare successive readings through wasOnBattery_ and wasCharging_.
 */
#include "monitors/SystemMonitor.h"

#include <algorithm>

namespace kibblet {

SystemMonitor::Sources SystemMonitor::Sources::system() {
  return {platform::PowerSource::system(),       platform::ThermalSource::system(),
          platform::MemorySource::system(),      platform::DiskSpaceSource::system(),
          platform::ScreenLockSource::system(),  platform::DisplaySleepSource::system(),
          platform::ReduceMotionSource::system()};
}

SystemMonitor::SystemMonitor(platform::Scheduler& scheduler, Sources sources)
    : sources_(sources),
      displayLoop_(scheduler, kDisplayInterval, [this] { checkDisplay(); }),
      thermalLoop_(scheduler, kThermalInterval, [this] { checkThermal(); }),
      memoryLoop_(scheduler, kMemoryInterval, [this] { checkMemory(); }),
      powerLoop_(scheduler, kPowerPollInterval, [this] { updatePower(); }),
      diskLoop_(scheduler, kDiskInterval, [this] { checkDisk(); }) {
  checkThermal();
  reducesMotion_.set(sources_.reduceMotion.reducesMotion());

  displayLoop_.start();
  sources_.reduceMotion.watch(
      [this] { reducesMotion_.set(sources_.reduceMotion.reducesMotion()); });
  thermalLoop_.start(kThermalInterval);  // just read
  memoryLoop_.start();
  sources_.screenLock.watch([this](bool locked) { isScreenLocked_.set(locked); });
  // Polling is the fallback when the source refuses a watch; the first poll can wait an interval
  // because updatePower runs right after.
  if (!sources_.power.watch([this] { updatePower(); })) powerLoop_.start(kPowerPollInterval);
  updatePower();
  diskLoop_.start();
}

SystemMonitor::~SystemMonitor() {
  // These callbacks capture this, so each is replaced with an empty one before the members go.
  sources_.reduceMotion.watch({});
  sources_.screenLock.watch({});
  sources_.power.watch({});
}

void SystemMonitor::updatePower() { applyBattery(readBattery(sources_.power.sources())); }

void SystemMonitor::applyBattery(const std::optional<BatteryReading>& reading) {
  if (!reading) {
    // No battery (or none that reads): nothing is low, and the edge state waits for the next
    // reading that returns.
    isLowBattery_.set(false);
    return;
  }
  const BatteryReading& r = *reading;
  isLowBattery_.set(r.onBattery && r.percent < kLowBatteryPercent);

  // The first reading only records the state.
  if (wasOnBattery_.value_or(false) && !r.onBattery)
    pluggedInCount_.set(pluggedInCount_.peek() + 1);
  wasOnBattery_ = r.onBattery;

  // Charging on external power stopped, high enough or with the battery saying it is charged.
  // Unplugging while charging is no completed charge.
  if (!r.onBattery && !r.isCharging && wasCharging_ &&
      (r.percent >= kFullChargePercent || r.isCharged)) {
    // Charging at 84, then external power without charging at 85, records 85 and counts one; the
    // next such reading finds wasCharging_ false and counts nothing.
    chargedPercent_.set(r.percent);
    fullyChargedCount_.set(fullyChargedCount_.peek() + 1);
  }
  wasCharging_ = r.isCharging && !r.onBattery;
}

std::optional<SystemMonitor::BatteryReading> SystemMonitor::readBattery(
    const std::optional<std::vector<platform::PowerSourceInfo>>& sources) {
  if (!sources) return std::nullopt;
  for (const auto& s : *sources) {
    // An absent capacity, or a maximum of zero or less, skips the entry, which also keeps the
    // division below from dividing by zero.
    if (!s.isInternalBattery || !s.currentCapacity || !s.maxCapacity || *s.maxCapacity <= 0)
      continue;
    BatteryReading r;
    // Truncation matters at the limits: 199 of 1000 gives 19, which is low on battery.
    r.percent = static_cast<int>(*s.currentCapacity * 100 / *s.maxCapacity);
    r.onBattery = s.onBatteryPower;
    r.isCharging = s.isCharging.value_or(false);
    r.isCharged = s.isCharged.value_or(false);
    return r;
  }
  return std::nullopt;
}

void SystemMonitor::checkDisk() {
  const auto space = sources_.disk.read();
  if (!space) return;  // keeps the last value until a check succeeds
  isDiskNearlyFull_.set(isDiskNearlyFull(space->availableBytes, space->totalBytes));
}

bool SystemMonitor::isDiskNearlyFull(int64_t availableBytes, int64_t totalBytes) {
  if (totalBytes <= 0) return false;
  // A 100 GB volume gets a limit of 10 GB; one of 500 GB would get 50 GB and is held to the 15 GB
  // cap.
  const auto tenth = static_cast<int64_t>(static_cast<double>(totalBytes) * 0.1);
  return availableBytes < std::min(tenth, kDiskThresholdCap);
}

namespace {
// The temperature at which a zone counts as hot, when it has any trip point that tells.
std::optional<int64_t> hotThreshold(const platform::ThermalZone& zone) {
  std::optional<int64_t> throttling, critical;
  for (const auto& t : zone.trips) {
    if (t.milliCelsius <= 0) continue;  // a trip point that is switched off
    if (t.kind == platform::TripKind::passive || t.kind == platform::TripKind::hot)
      throttling = std::min(throttling.value_or(t.milliCelsius), t.milliCelsius);
    else if (t.kind == platform::TripKind::critical)
      critical = std::min(critical.value_or(t.milliCelsius), t.milliCelsius);
  }
  if (throttling) return throttling;
  // A critical point at or below the margin would give a limit of zero or less, so it yields none.
  // One at 100,000 gives 90,000.
  if (critical && *critical > SystemMonitor::kCriticalMargin)
    return *critical - SystemMonitor::kCriticalMargin;
  return std::nullopt;
}
}  // namespace

bool SystemMonitor::isRunningHot(const std::vector<platform::ThermalZone>& zones, bool wasHot) {
  for (const auto& zone : zones) {
    const auto threshold = hotThreshold(zone);
    if (!threshold) continue;
    // wasHot is one flag for all zones, so once it is set, any zone less than the hysteresis below
    // its own limit keeps it: a zone with a limit of 90,000 lets go only below 85,000.
    if (zone.milliCelsius >= (wasHot ? *threshold - kThermalHysteresis : *threshold)) return true;
  }
  return false;
}

bool SystemMonitor::isMemoryTight(const platform::MemoryReading& m, bool wasTight) {
  if (m.someAvg10 || m.fullAvg10) {
    // A missing figure counts as 0 and so can neither raise nor hold the state.
    const double some = m.someAvg10.value_or(0), full = m.fullAvg10.value_or(0);
    if (wasTight) return some >= kSomeStallEased || full >= kFullStallEased;
    return some >= kSomeStallTight || full >= kFullStallTight;
  }
  if (m.availableKiB && m.totalKiB && *m.totalKiB > 0) {
    const double share = static_cast<double>(*m.availableKiB) / static_cast<double>(*m.totalKiB);
    // A share of 0.12 stays tight if it was, but does not become tight.
    return share < (wasTight ? kAvailableEased : kAvailableTight);
  }
  return wasTight;
}

void SystemMonitor::checkThermal() {
  // An unavailable reading leaves the flag as it was.
  if (auto zones = sources_.thermal.zones())
    isRunningHot_.set(isRunningHot(*zones, isRunningHot_.peek()));
}

void SystemMonitor::checkMemory() {
  if (auto reading = sources_.memory.read())
    isMemoryTight_.set(isMemoryTight(*reading, isMemoryTight_.peek()));
}

void SystemMonitor::checkDisplay() {
  if (auto asleep = sources_.displaySleep.isAsleep()) isDisplayAsleep_.set(*asleep);
}

}  // namespace kibblet
