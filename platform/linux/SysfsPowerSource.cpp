/*
 * Reads each power-supply entry into one record and works out whether the machine runs on battery.
 * That answer depends on all entries together, so the loop only gathers facts about supplies and
 * batteries, and a second pass writes the result to the internal batteries.
 */
#include "platform/linux/SysfsPowerSource.h"

#include <QDir>

#include "platform/linux/KernelFiles.h"

namespace kibblet::platform {

std::optional<std::vector<PowerSourceInfo>> SysfsPowerSource::sources() {
  QDir dir(root_);
  if (!dir.exists()) return std::nullopt;
  const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);

  std::vector<PowerSourceInfo> list;
  bool anyExternal = false, anyExternalOnline = false;
  std::optional<QByteArray> batteryStatus;  // of the first internal battery
  for (const QString& name : names) {
    const QString base = root_ + '/' + name + '/';
    const QByteArray type = readKernelLine(base + "type").value_or(QByteArray());
    const QByteArray scope = readKernelLine(base + "scope").value_or(QByteArray());
    // A missing scope file counts as this machine's own.
    const bool ofThisMachine = scope != "Device";

    PowerSourceInfo info;
    info.name = name;
    if (type == "Battery") {
      const auto present = readKernelInteger(base + "present");
      // Likewise a battery without a present file counts as present.
      info.isInternalBattery = ofThisMachine && present.value_or(1) != 0;
      if (auto capacity = readKernelInteger(base + "capacity")) {
        info.currentCapacity = capacity;
        info.maxCapacity = 100;
      } else if (auto energy = readKernelInteger(base + "energy_now")) {
        info.currentCapacity = energy;
        info.maxCapacity = readKernelInteger(base + "energy_full");
      } else if (auto charge = readKernelInteger(base + "charge_now")) {
        info.currentCapacity = charge;
        info.maxCapacity = readKernelInteger(base + "charge_full");
      }
      if (auto status = readKernelLine(base + "status")) {
        info.isCharging = *status == "Charging";
        info.isCharged = *status == "Full";
        if (info.isInternalBattery && !batteryStatus) batteryStatus = status;
      }
    } else if (ofThisMachine) {
      // An entry without an online value is not counted as an external supply.
      if (auto online = readKernelInteger(base + "online")) {
        anyExternal = true;
        anyExternalOnline = anyExternalOnline || *online != 0;
      }
    }
    list.push_back(std::move(info));
  }

  // A supply with online 1 means no battery power even if the battery says Discharging; if the
  // only supply has online 0, it is battery power whatever the status. Without external supplies
  // the first internal battery by name decides.
  const bool onBattery =
      anyExternal ? !anyExternalOnline : batteryStatus.value_or(QByteArray()) == "Discharging";
  for (auto& info : list)
    if (info.isInternalBattery) info.onBatteryPower = onBattery;
  return list;
}

}  // namespace kibblet::platform
