#pragma once
// Free and total space of the volume that holds the user's files.
#include <cstdint>
#include <optional>

namespace kibblet::platform {

struct DiskSpace {
  int64_t availableBytes = 0;  // what the user can still write
  int64_t totalBytes = 0;

  bool operator==(const DiskSpace&) const = default;
};

class DiskSpaceSource {
 public:
  virtual ~DiskSpaceSource() = default;

  // None when the volume cannot be asked.
  virtual std::optional<DiskSpace> read() = 0;

  // The volume of the home folder.
  static DiskSpaceSource& system();
};

}  // namespace kibblet::platform
