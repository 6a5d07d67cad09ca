/*
 * Asks the system afresh at each read() and turns fragment counts into bytes.
 */
#include "platform/linux/StatvfsDiskSpace.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>

namespace kibblet::platform {

std::optional<DiskSpace> StatvfsDiskSpace::read() {
  struct statvfs st {};
  if (statvfs(QFile::encodeName(folder_).constData(), &st) != 0) return std::nullopt;
  const auto bytes = [&](unsigned long long fragments) {
    // Capped so the product fits int64_t: at 4096 bytes a fragment, at most 2251799813685247
    // fragments count. A zero f_frsize divides as 1 and gives 0 bytes.
    const unsigned long long limit =
        std::numeric_limits<int64_t>::max() / (st.f_frsize ? st.f_frsize : 1);
    return static_cast<int64_t>(std::min(fragments, limit) * st.f_frsize);
  };
  return DiskSpace{bytes(st.f_bavail), bytes(st.f_blocks)};
}

DiskSpaceSource& DiskSpaceSource::system() {
  static StatvfsDiskSpace source(QDir::homePath());
  return source;
}

}  // namespace kibblet::platform
