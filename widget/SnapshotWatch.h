#pragma once
// Tells the widget when the snapshot file may have changed. The application replaces the file
// with a rename, which drops a watch on the file itself, so the folder is watched (and the file
// too, for writes in place). Until the folder exists, its nearest existing parent is watched, so
// the first snapshot the application ever writes is still seen.
#include <QFileSystemWatcher>
#include <QString>
#include <functional>

namespace kibblet {

class SnapshotWatch {
 public:
  virtual ~SnapshotWatch() = default;
  // Calls `onChange` after each change of `fileName` in `folder` (and of other entries there).
  virtual void watch(const QString& folder, const QString& fileName,
                     std::function<void()> onChange) = 0;
};

class FileSystemSnapshotWatch final : public SnapshotWatch {
 public:
  FileSystemSnapshotWatch();

  void watch(const QString& folder, const QString& fileName,
             std::function<void()> onChange) override;

  // What is watched now, for tests.
  QStringList watchedPaths() const;

 private:
  void arm();
  void changed();

  QFileSystemWatcher watcher_;
  QString folder_;
  QString fileName_;
  std::function<void()> onChange_;
};

}  // namespace kibblet
