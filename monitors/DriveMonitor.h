#pragma once
// Notices removable drives and SD cards being mounted and ejected. Volumes are classified when
// they appear, and an eject is reported with the kind the volume had then; disk images, virtual
// and internal devices are ignored. Switched by isRunning; the volumes mounted at each start are
// recorded without counting. Lives on the main thread.
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "monitors/DriveKind.h"
#include "platform/Observable.h"
#include "platform/VolumeSource.h"

namespace kibblet {

class DriveMonitor final {
 public:
  // The kind of a volume on the device `description` describes, or none for a volume the
  // monitor does not report.
  static std::optional<DriveKind> classify(const platform::VolumeDescription& description);

  explicit DriveMonitor(platform::VolumeSource& volumes);
  ~DriveMonitor();
  DriveMonitor(const DriveMonitor&) = delete;
  DriveMonitor& operator=(const DriveMonitor&) = delete;

  // Reported mounts, and the kind of the last one, set just before the count rises.
  int64_t mountedCount() const { return mountedCount_.get(); }
  DriveKind latestKind() const { return latestKind_.get(); }
  // Reported ejects, and the kind of the last one, set just before the count rises.
  int64_t ejectedCount() const { return ejectedCount_.get(); }
  DriveKind latestEjectedKind() const { return latestEjectedKind_.get(); }

  // The switch. Every write stores the value; only a change starts or stops the monitor.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool running);

  // The kind of the volume at `volumePath`, from its device's description.
  std::optional<DriveKind> classify(const QString& volumePath);

 private:
  void start();
  void stop();
  void mounted(const QString& volumePath);
  void unmounted(const QString& volumePath);

  platform::VolumeSource& volumes_;
  platform::Observable<int64_t> mountedCount_{0};
  platform::Observable<DriveKind> latestKind_{DriveKind::drive};
  platform::Observable<int64_t> ejectedCount_{0};
  platform::Observable<DriveKind> latestEjectedKind_{DriveKind::drive};
  platform::Observable<bool> isRunning_{false};
  QHash<QString, DriveKind> drives_;  // by standardized volume path, while running
  std::shared_ptr<DriveMonitor*> alive_;
};

}  // namespace kibblet
