#pragma once
// The mount table as /proc/<pid>/mountinfo gives it, one mount a line:
//   36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue
// (mount id, parent id, device major:minor, root, mount point, options, optional fields, "-",
// file-system type, source, super options). Paths have space, tab, newline and backslash
// written as octal escapes ("\040").
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace kibblet::platform {

struct MountEntry {
  int id = 0;
  int parentId = 0;
  unsigned major = 0;
  unsigned minor = 0;
  QString root;
  QString mountPoint;
  QString fsType;
  QString source;

  // A file system on a block device, which is what a volume is; pseudo and memory file
  // systems are not.
  bool isVolume() const { return source.startsWith(QLatin1String("/dev/")); }
  bool operator==(const MountEntry&) const = default;
};

// The entries of a mountinfo text; lines that cannot be read are skipped.
std::vector<MountEntry> parseMountInfo(QByteArrayView text);

// The mount points of the volumes in `after` and not in `before` (mounted) and the other way
// round (unmounted), by mount id, each in table order.
struct MountChanges {
  std::vector<QString> unmounted;
  std::vector<QString> mounted;
};
MountChanges compareVolumes(const std::vector<MountEntry>& before,
                            const std::vector<MountEntry>& after);

}  // namespace kibblet::platform
