#pragma once
// Volumes on Linux: the mount table of this process's mount namespace, whose changes the kernel
// signals as an exceptional condition on /proc/self/mountinfo, and udev for the device under a
// volume. A volume is a mount whose source is a block device. The device is described from
// udev: its protocol by how it is attached (an mmc or SD reader is "Secure Digital", a loop
// device "Virtual Interface", a device anywhere below a USB device "USB"), internal unless it
// is removable or hangs off USB, FireWire or an mmc host, and its model name. A device-mapper
// volume (an encrypted partition, say) is described by the device under it.
#include <QString>
#include <memory>
#include <vector>

#include "platform/VolumeSource.h"
#include "platform/linux/MountInfo.h"

class QObject;
struct udev;

namespace kibblet::platform {

class LinuxVolumeSource final : public VolumeSource {
 public:
  explicit LinuxVolumeSource(QString mountInfoPath = QStringLiteral("/proc/self/mountinfo"));
  ~LinuxVolumeSource() override;
  LinuxVolumeSource(const LinuxVolumeSource&) = delete;
  LinuxVolumeSource& operator=(const LinuxVolumeSource&) = delete;

  std::vector<QString> mountedVolumes() override;
  bool watch(Handler mounted, Handler unmounted) override;
  void unwatch() override;
  std::optional<VolumeDescription> describe(const QString& volumePath) override;

  // Text from udev with its "\xNN" escapes undone ("Card\x20Reader" -> "Card Reader").
  static QString decodeUdevText(const char* text);

 private:
  std::optional<std::vector<MountEntry>> readTable() const;
  void tableChanged();

  QString mountInfoPath_;
  std::vector<MountEntry> table_;  // the table as last read
  Handler mounted_, unmounted_;
  int watchFd_ = -1;
  std::unique_ptr<QObject> context_;  // parent of the notifier while watching
  udev* udev_ = nullptr;
};

}  // namespace kibblet::platform
