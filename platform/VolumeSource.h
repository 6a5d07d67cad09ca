#pragma once
// Mounted volumes: which are mounted, when one is mounted or unmounted, and what device a
// volume is on.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kibblet::platform {

// What is known of the device a volume is on. Each entry may be missing.
struct VolumeDescription {
  // How the device is attached: "USB", "Secure Digital", "SATA", "SCSI", "FireWire",
  // "PCI-Express", or "Virtual Interface" for a disk image.
  std::optional<QString> protocol;
  // The device is built into the machine.
  std::optional<bool> internal;
  // The device's model name, as the device gives it.
  std::optional<QString> model;

  bool operator==(const VolumeDescription&) const = default;
};

class VolumeSource {
 public:
  using Handler = std::function<void(const QString& volumePath)>;

  virtual ~VolumeSource() = default;

  // The paths of the volumes mounted now, hidden ones skipped.
  virtual std::vector<QString> mountedVolumes() = 0;

  // Reports each volume mounted or unmounted from now on, on the main thread, until unwatch().
  // Replaces an earlier watch. False when mounts cannot be watched.
  virtual bool watch(Handler mounted, Handler unmounted) = 0;
  virtual void unwatch() = 0;

  // The device of the volume at `volumePath`; none when it cannot be found or described.
  virtual std::optional<VolumeDescription> describe(const QString& volumePath) = 0;

  // The mount table (/proc/self/mountinfo) and udev.
  static VolumeSource& system();
};

}  // namespace kibblet::platform
