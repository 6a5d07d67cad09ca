/*
 * Lists UPower's devices as power sources and relays its change signals, with the kernel's files
 * as the fallback chosen in system(). sources() asks the daemon for OnBattery and the device
 * paths, then describe() turns each device's properties into a record. A change notice carries no
 * data, so the listener calls sources() again.
 */
#include "platform/linux/UPowerSource.h"

#include <algorithm>
#include <cmath>

#include "platform/linux/DBus.h"
#include "platform/linux/SysfsPowerSource.h"

namespace kibblet::platform {

namespace {
const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kPath = QStringLiteral("/org/freedesktop/UPower");
const QString kDeviceInterface = QStringLiteral("org.freedesktop.UPower.Device");

// UPower's device types and states.
constexpr uint kTypeBattery = 2;
constexpr uint kStateCharging = 1;
constexpr uint kStateFullyCharged = 4;
constexpr uint kStateUnknown = 0;

QDBusConnection bus() { return QDBusConnection::systemBus(); }
}  // namespace

std::unique_ptr<UPowerSource> UPowerSource::connect() {
  if (!dbusProperties(bus(), kService, kPath, kService)) return nullptr;
  // The constructor is private, out of make_unique's reach.
  return std::unique_ptr<UPowerSource>(new UPowerSource());
}

UPowerSource::~UPowerSource() = default;

PowerSourceInfo UPowerSource::describe(const QVariantMap& device, bool onBattery) {
  PowerSourceInfo info;
  info.name = device.value("NativePath").toString();
  // A missing PowerSupply reads as false, so such a battery is not internal, while a missing
  // IsPresent counts as present.
  info.isInternalBattery = device.value("Type").toUInt() == kTypeBattery &&
                           device.value("PowerSupply").toBool() &&
                           device.value("IsPresent", true).toBool();
  if (device.contains("Percentage")) {
    // Whole percents, truncated like the capacities of other sources: 19.6 % is below 20 %.
    const double percent = device.value("Percentage").toDouble();
    // NaN or infinity gives 0, as converting them to an integer is undefined; 104.2 is clamped to
    // 100.
    info.currentCapacity = std::isfinite(percent) ? int64_t(std::floor(std::clamp(percent, 0.0, 100.0))) : 0;
    info.maxCapacity = 100;
  }
  info.onBatteryPower = onBattery;
  if (device.contains("State")) {
    const uint state = device.value("State").toUInt();
    // An unknown state leaves both flags at their defaults, rather than claiming that the battery
    // is not charging.
    if (state != kStateUnknown) {
      info.isCharging = state == kStateCharging;
      info.isCharged = state == kStateFullyCharged;
    }
  }
  return info;
}

std::optional<std::vector<PowerSourceInfo>> UPowerSource::sources() {
  const auto daemon = dbusProperties(bus(), kService, kPath, kService);
  const auto paths = dbusCall(bus(), kService, kPath, kService, QStringLiteral("EnumerateDevices"));
  if (!daemon || !paths || paths->isEmpty()) return std::nullopt;
  const bool onBattery = daemon->value("OnBattery").toBool();
  std::vector<PowerSourceInfo> list;
  for (const QString& path : dbusStrings(paths->first())) {
    // A device that vanished since the enumeration has no properties to read and is left out.
    if (auto device = dbusProperties(bus(), kService, path, kDeviceInterface))
      list.push_back(describe(*device, onBattery));
  }
  return list;
}

bool UPowerSource::watch(std::function<void()> changed) {
  changed_ = std::move(changed);
  if (!changed_) {
    signals_.clear();
    return true;
  }
  if (signals_.empty()) {
    // Reads changed_ when a signal comes, so a later watch() only swaps the callback.
    auto relay = [this](const QDBusMessage&) {
      if (changed_) changed_();
    };
    signals_.push_back(std::make_unique<DBusSignal>(
        bus(), kService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), relay));
    for (const char* name : {"DeviceAdded", "DeviceRemoved"})
      signals_.push_back(std::make_unique<DBusSignal>(bus(), kService, kPath, kService,
                                                      QString::fromLatin1(name), relay));
  }
  return true;
}

PowerSource& PowerSource::system() {
  // Never destroyed: it holds D-Bus objects that must not outlive the application.
  static PowerSource* source = []() -> PowerSource* {
    // Chosen once, at the first call: if UPower does not answer then, the kernel's files serve for
    // the rest of the run, and their watch() returns false.
    if (auto upower = UPowerSource::connect()) return upower.release();
    return new SysfsPowerSource();
  }();
  return *source;
}

}  // namespace kibblet::platform
