/*
 * Reads each thermal zone's temperature and trip points from the kernel's files into a list,
 * afresh at each call. A missing folder gives no list, whereas a folder without usable zones gives
 * an empty one.
 */
#include "platform/linux/SysfsThermalSource.h"

#include <QDir>

#include "platform/linux/KernelFiles.h"

namespace kibblet::platform {

TripKind SysfsThermalSource::tripKind(const QByteArray& type) {
  if (type == "critical") return TripKind::critical;
  if (type == "hot") return TripKind::hot;
  if (type == "passive") return TripKind::passive;
  if (type == "active") return TripKind::active;
  return TripKind::other;
}

std::optional<std::vector<ThermalZone>> SysfsThermalSource::zones() {
  QDir dir(root_);
  if (!dir.exists()) return std::nullopt;
  std::vector<ThermalZone> zones;
  const QStringList names = dir.entryList({QStringLiteral("thermal_zone*")},
                                          QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : names) {
    const QString base = root_ + '/' + name + '/';
    if (readKernelLine(base + "mode").value_or(QByteArray()) == "disabled") continue;
    const auto temp = readKernelInteger(base + "temp");
    if (!temp) continue;
    ThermalZone zone;
    // Without a type file the folder's name, such as thermal_zone0, stands in.
    zone.name = QString::fromUtf8(readKernelLine(base + "type").value_or(name.toUtf8()));
    zone.milliCelsius = *temp;
    // Trips are numbered from 0 without a known count, so the first missing type ends the list. An
    // unreadable temperature only skips that trip: with trip 1 unreadable, 0 and 2 remain.
    for (int i = 0;; ++i) {
      const QString trip = base + QStringLiteral("trip_point_%1_").arg(i);
      const auto type = readKernelLine(trip + "type");
      if (!type) break;
      if (const auto t = readKernelInteger(trip + "temp"))
        zone.trips.push_back({tripKind(*type), *t});
    }
    zones.push_back(std::move(zone));
  }
  return zones;
}

ThermalSource& ThermalSource::system() {
  static SysfsThermalSource source;
  return source;
}

}  // namespace kibblet::platform
