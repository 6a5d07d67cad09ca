#pragma once
// How hard the machine works to find memory: the kernel's pressure-stall figures where the kernel
// keeps them, and the amount of memory available.
#include <cstdint>
#include <optional>

namespace kibblet::platform {

struct MemoryReading {
  // Share of the last 10 seconds, in percent, in which some task (`some`) or every task (`full`)
  // waited for memory. None when the kernel keeps no such figures.
  std::optional<double> someAvg10;
  std::optional<double> fullAvg10;
  // Memory available for new work and all memory, in KiB. None when unknown.
  std::optional<int64_t> availableKiB;
  std::optional<int64_t> totalKiB;

  bool operator==(const MemoryReading&) const = default;
};

class MemorySource {
 public:
  virtual ~MemorySource() = default;

  // None when nothing at all could be read.
  virtual std::optional<MemoryReading> read() = 0;

  // /proc/pressure/memory and /proc/meminfo.
  static MemorySource& system();
};

}  // namespace kibblet::platform
