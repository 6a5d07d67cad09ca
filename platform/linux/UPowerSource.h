#pragma once
// Power sources from UPower on the system bus: its devices in its own order, and change notices
// from its property and device signals.
#include <QVariantMap>
#include <memory>
#include <vector>

#include "platform/PowerSource.h"

namespace kibblet::platform {

class DBusSignal;

class UPowerSource final : public PowerSource {
 public:
  // None when UPower does not answer on the system bus.
  static std::unique_ptr<UPowerSource> connect();
  ~UPowerSource() override;

  std::optional<std::vector<PowerSourceInfo>> sources() override;
  bool watch(std::function<void()> changed) override;

  // One UPower device's properties as a power source, given the daemon's OnBattery.
  static PowerSourceInfo describe(const QVariantMap& device, bool onBattery);

 private:
  UPowerSource() = default;

  std::function<void()> changed_;
  std::vector<std::unique_ptr<DBusSignal>> signals_;
};

}  // namespace kibblet::platform
