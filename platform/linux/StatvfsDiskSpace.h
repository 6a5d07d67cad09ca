#pragma once
// Free and total space of the volume holding a folder, from statvfs: the space an ordinary user
// may still fill (f_bavail) and the volume's size (f_blocks), in fragments of f_frsize.
#include <QString>
#include <utility>

#include "platform/DiskSpaceSource.h"

namespace kibblet::platform {

class StatvfsDiskSpace final : public DiskSpaceSource {
 public:
  explicit StatvfsDiskSpace(QString folder) : folder_(std::move(folder)) {}
  std::optional<DiskSpace> read() override;

 private:
  QString folder_;
};

}  // namespace kibblet::platform
