/*
 * Turns file system notices into one callback. watch() stores the target and arms the watcher;
 * each notice then rebuilds the set of watched paths before calling back, so a change made during
 * the callback meets fresh watches.
 */
#include "widget/SnapshotWatch.h"

#include <QDir>
#include <QFileInfo>

namespace kibblet {

FileSystemSnapshotWatch::FileSystemSnapshotWatch() {
  QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &watcher_,
                   [this](const QString&) { changed(); });
  QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &watcher_,
                   [this](const QString&) { changed(); });
}

void FileSystemSnapshotWatch::watch(const QString& folder, const QString& fileName,
                                    std::function<void()> onChange) {
  folder_ = QDir::cleanPath(QDir(folder).absolutePath());
  fileName_ = fileName;
  onChange_ = std::move(onChange);
  arm();
}

QStringList FileSystemSnapshotWatch::watchedPaths() const {
  return watcher_.directories() + watcher_.files();
}

void FileSystemSnapshotWatch::arm() {
  const QStringList old = watchedPaths();
  if (!old.isEmpty()) watcher_.removePaths(old);
  if (folder_.isEmpty()) return;
  QString existing = folder_;
  // Climbs to the nearest directory that exists: with /a/b/c wanted and only /a present, it tries
  // /a/b/c and /a/b, then settles on /a. The root is its own parent, which ends the climb.
  while (!QFileInfo(existing).isDir()) {
    const QString parent = QFileInfo(existing).path();
    if (parent == existing) return;
    existing = parent;
  }
  watcher_.addPath(existing);
  const QString file = QDir(folder_).filePath(fileName_);
  if (existing == folder_ && QFileInfo::exists(file)) watcher_.addPath(file);
}

void FileSystemSnapshotWatch::changed() {
  // A rename drops the file's watch and a new folder needs one: watch afresh each time.
  arm();
  if (onChange_) onChange_();
}

}  // namespace kibblet
