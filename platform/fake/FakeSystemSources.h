/*
 * The code under test reads these fakes through the platform interfaces while the test writes
 * their public fields directly, so a new reading needs no extra call. The power, thermal, memory,
 * disk and display sleep fakes count their reads, which lets a test check how often it was polled.
 * Power, screen lock and reduce motion each hold one callback, and a second watch() replaces the
 * first.
 */
#pragma once
// Scriptable stand-ins for the machine's health and session inputs, for tests: each returns what
// the test stored and tells its watcher when the test says so.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/DiskSpaceSource.h"
#include "platform/DisplaySleepSource.h"
#include "platform/MemorySource.h"
#include "platform/PowerSource.h"
#include "platform/ReduceMotionSource.h"
#include "platform/ScreenLockSource.h"
#include "platform/ThermalSource.h"

namespace kibblet::platform {

class FakePowerSource final : public PowerSource {
 public:
  // Starts as a present but empty list, which reports no power sources; nullopt is a separate
  // answer the test must set.
  std::optional<std::vector<PowerSourceInfo>> list = std::vector<PowerSourceInfo>{};
  bool canWatch = true;  // what watch() answers
  std::function<void()> changed;
  int reads = 0;

  std::optional<std::vector<PowerSourceInfo>> sources() override {
    ++reads;
    return list;
  }
  bool watch(std::function<void()> fn) override {
    // Kept even when the answer is false, so change() can reach it once the test turns canWatch
    // on.
    changed = std::move(fn);
    return canWatch;
  }

  // Stores a new list and, when watched, says so.
  void change(std::optional<std::vector<PowerSourceInfo>> l) {
    // Stored before the callback runs, so a watcher that calls sources() from inside it gets the
    // new list.
    list = std::move(l);
    if (changed && canWatch) changed();
  }

  // An internal battery at `percent` of 100.
  static PowerSourceInfo battery(int percent, bool onBattery, bool charging, bool charged = false) {
    // battery(25, true, false) gives 25 of 100, on battery and not charging. The flags are copied
    // as given and not checked against each other.
    PowerSourceInfo b;
    b.name = "BAT0";
    b.isInternalBattery = true;
    b.currentCapacity = percent;
    b.maxCapacity = 100;
    b.onBatteryPower = onBattery;
    b.isCharging = charging;
    b.isCharged = charged;
    return b;
  }
};

class FakeThermalSource final : public ThermalSource {
 public:
  std::optional<std::vector<ThermalZone>> list = std::vector<ThermalZone>{};
  int reads = 0;
  std::optional<std::vector<ThermalZone>> zones() override {
    ++reads;
    return list;
  }
};

class FakeMemorySource final : public MemorySource {
 public:
  // Empty until the test sets it, so an early read() returns nullopt.
  std::optional<MemoryReading> reading;
  int reads = 0;
  std::optional<MemoryReading> read() override {
    ++reads;
    return reading;
  }
};

class FakeDiskSpaceSource final : public DiskSpaceSource {
 public:
  std::optional<DiskSpace> space;
  int reads = 0;
  std::optional<DiskSpace> read() override {
    ++reads;
    return space;
  }
};

class FakeScreenLockSource final : public ScreenLockSource {
 public:
  std::function<void(bool)> changed;
  void watch(std::function<void(bool)> fn) override { changed = std::move(fn); }
  // The state is passed on but not stored, so a watcher registered later does not learn of it.
  void send(bool locked) {
    if (changed) changed(locked);
  }
};

class FakeDisplaySleepSource final : public DisplaySleepSource {
 public:
  std::optional<bool> asleep = false;
  int reads = 0;
  std::optional<bool> isAsleep() override {
    ++reads;
    return asleep;
  }
};

class FakeReduceMotionSource final : public ReduceMotionSource {
 public:
  bool value = false;
  std::function<void()> changed;
  bool reducesMotion() override { return value; }
  void watch(std::function<void()> fn) override { changed = std::move(fn); }
  // Stores the setting and says so.
  void set(bool v) {
    // The callback carries no value, so the new one must be in place before it runs. It runs even
    // when the value stays the same.
    value = v;
    if (changed) changed();
  }
};

}  // namespace kibblet::platform
