/*
 * Finds new downloads by comparing folder listings. start() takes a baseline into names_, a folder
 * change leads through scheduleRead() to readFolder(), and that compares a fresh listing with the
 * baseline and then replaces it. New names that still look unfinished stay out of the baseline, so
 * they remain candidates. A read raises arrivedCount_ by at most one, however many files it found.
 */
#include "monitors/DownloadsMonitor.h"

#include "monitors/RunningSwitch.h"

#include <vector>

namespace kibblet {

const std::set<QString>& DownloadsMonitor::partialDownloadExtensions() {
  static const std::set<QString> extensions = {
      QStringLiteral("download"), QStringLiteral("crdownload"), QStringLiteral("part"),
      QStringLiteral("partial"),  QStringLiteral("opdownload"),
  };
  return extensions;
}

bool DownloadsMonitor::isFinishedDownload(const QString& name, const std::set<QString>& listing) {
  if (name.startsWith(QLatin1Char('.'))) return false;
  const auto& partial = partialDownloadExtensions();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // "a.pdf.CRDOWNLOAD" yields "crdownload" and is rejected; a name without a dot gives -1 and
  // skips this test.
  if (dot >= 0 && partial.count(name.mid(dot + 1).toLower())) return false;
  // Some browsers reserve the final name beside the partial file: "film.mkv" is held back while
  // "film.mkv.part" is listed.
  for (const QString& e : partial)
    if (listing.count(name + QLatin1Char('.') + e)) return false;
  return true;
}

DownloadsMonitor::DownloadsMonitor(platform::DownloadFolderSource& folder,
                                   platform::Scheduler& scheduler)
    : folder_(folder), scheduler_(scheduler), alive_(std::make_shared<DownloadsMonitor*>(this)) {}

DownloadsMonitor::~DownloadsMonitor() {
  // Dropped first, so a callback that fires during the teardown can no longer lock its weak
  // pointer.
  alive_.reset();
  if (isRunning_.peek()) stop();
}

void DownloadsMonitor::setIsRunning(bool running) {
  switchRunning(
      isRunning_, running, [this] { start(); }, [this] { stop(); });
}

void DownloadsMonitor::start() {
  const auto path = folder_.folder();
  if (!path) return;
  std::weak_ptr<DownloadsMonitor*> weak = alive_;
  // Watching starts before the listing. In the reverse order, a file landing between the two would
  // be missing from the baseline and trigger no read.
  watching_ = folder_.watch(*path, [weak] {
    if (auto self = weak.lock()) (*self)->scheduleRead();
  });
  if (!watching_) return;
  names_ = folder_.list(*path);
}

void DownloadsMonitor::stop() {
  if (watching_) folder_.unwatch();
  watching_ = false;
  scheduler_.cancel(pendingRead_);
  pendingRead_ = {};
  names_.reset();
}

void DownloadsMonitor::scheduleRead() {
  // The read already scheduled will see this change too.
  if (pendingRead_.isPending()) return;
  std::weak_ptr<DownloadsMonitor*> weak = alive_;
  // The delay is not extended by later changes: changes at 0, 0.4 and 0.9 s share the read due at
  // 1 s. The handle is cleared before reading so that later changes can schedule again.
  pendingRead_ = scheduler_.afterUnlessCancelled(kReadDelay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    (*self)->pendingRead_ = {};
    (*self)->readFolder();
  });
}

void DownloadsMonitor::readFolder() {
  const auto path = folder_.folder();
  // Without a baseline every file already in the folder would look new.
  if (!path || !names_) return;
  const auto current = folder_.list(*path);
  // A failed listing keeps the old baseline; storing an empty one would make every file count as
  // new next time.
  if (!current) return;

  std::vector<QString> finished;
  std::set<QString> known;
  for (const QString& name : *current) {
    if (names_->count(name)) {
      known.insert(name);
    } else if (isFinishedDownload(name, *current)) {
      finished.push_back(name);
      known.insert(name);
    }
    // Unfinished new names stay unknown, so the next read looks at them again.
  }
  // Built from the current listing, so deleted names drop out and a file downloaded again under
  // the same name is new. Finished names enter it before their origin is checked, so each is
  // checked once.
  names_ = std::move(known);

  int counted = 0;
  for (const QString& name : finished) {
    const auto record = folder_.originRecord(*path + QLatin1Char('/') + name);
    if (!record || QString::fromUtf8(*record).isEmpty()) continue;  // not downloaded
    ++counted;
  }
  if (counted == 0) return;
  latestSource_.set(DownloadSource::download);
  arrivedCount_.set(arrivedCount_.peek() + 1);
}

}  // namespace kibblet
