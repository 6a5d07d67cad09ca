#pragma once
// Temperatures from the kernel's thermal zones: thermal_zone*/temp with their
// trip_point_<n>_type and trip_point_<n>_temp, under /sys/class/thermal or another root (tests).
#include <utility>

#include "platform/ThermalSource.h"

namespace kibblet::platform {

class SysfsThermalSource final : public ThermalSource {
 public:
  explicit SysfsThermalSource(QString root = QStringLiteral("/sys/class/thermal"))
      : root_(std::move(root)) {}

  // None when the folder cannot be listed. Zones switched off (mode "disabled") and zones whose
  // temperature cannot be read are left out.
  std::optional<std::vector<ThermalZone>> zones() override;

  static TripKind tripKind(const QByteArray& type);

 private:
  QString root_;
};

}  // namespace kibblet::platform
