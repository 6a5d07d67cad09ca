#pragma once
// Notices downloads that have finished arriving in the Downloads folder: a second after the
// folder changes it lists the folder again, and a new name counts when the file is finished (not
// hidden, not a partial download, no partial-download sibling) and carries an origin record.
// Switched by isRunning; the listing at each start is recorded without counting. Lives on the
// main thread.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "platform/DownloadFolderSource.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"

namespace kibblet {

// Where the arrivals of a read came from. Linux has no AirDrop: every arrival is a download.
enum class DownloadSource { download, airDrop };

class DownloadsMonitor final {
 public:
  // Seconds from the first change of the folder to the read that sees it.
  static constexpr double kReadDelay = 1.0;

  // Extensions browsers give files still being written: download, crdownload, part, partial,
  // opdownload.
  static const std::set<QString>& partialDownloadExtensions();

  // Whether `name` is a finished download: not hidden, its lowercased extension is not a partial
  // one, and `listing` holds no name + "." + a partial extension.
  static bool isFinishedDownload(const QString& name, const std::set<QString>& listing);

  DownloadsMonitor(platform::DownloadFolderSource& folder, platform::Scheduler& scheduler);
  ~DownloadsMonitor();
  DownloadsMonitor(const DownloadsMonitor&) = delete;
  DownloadsMonitor& operator=(const DownloadsMonitor&) = delete;

  // Reads that found at least one finished arrival; notifies on every increment.
  int64_t arrivedCount() const { return arrivedCount_.get(); }
  // Where the arrivals of the last counted read came from; set just before arrivedCount rises.
  DownloadSource latestSource() const { return latestSource_.get(); }

  // The switch. Every write stores the value; only a change starts or stops the monitor.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool running);

  // Called for every change of the folder: schedules one read kReadDelay later, unless one is
  // already scheduled.
  void scheduleRead();
  // Compares a fresh listing with the names known and counts the finished arrivals.
  void readFolder();

 private:
  void start();
  void stop();

  platform::DownloadFolderSource& folder_;
  platform::Scheduler& scheduler_;
  platform::Observable<int64_t> arrivedCount_{0};
  platform::Observable<DownloadSource> latestSource_{DownloadSource::download};
  platform::Observable<bool> isRunning_{false};
  bool watching_ = false;
  platform::TaskHandle pendingRead_;
  std::optional<std::set<QString>> names_;  // none while stopped or when the first listing failed
  std::shared_ptr<DownloadsMonitor*> alive_;
};

}  // namespace kibblet
