#pragma once
// The machine's temperature sensors with the trip points the kernel acts on.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kibblet::platform {

enum class TripKind { critical, hot, passive, active, other };

struct TripPoint {
  TripKind kind = TripKind::other;
  int64_t milliCelsius = 0;

  bool operator==(const TripPoint&) const = default;
};

struct ThermalZone {
  QString name;  // the zone's type, for diagnostics only
  int64_t milliCelsius = 0;
  std::vector<TripPoint> trips;

  bool operator==(const ThermalZone&) const = default;
};

class ThermalSource {
 public:
  virtual ~ThermalSource() = default;

  // Every enabled zone that could be read, or none when the sensors cannot be read at all.
  virtual std::optional<std::vector<ThermalZone>> zones() = 0;

  // The zones under /sys/class/thermal.
  static ThermalSource& system();
};

}  // namespace kibblet::platform
