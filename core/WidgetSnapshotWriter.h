#pragma once
// Stores the widget snapshot in the shared folder, skipping a snapshot equal to the last one
// written, and then asks the widget to reload. Never reports failure: a snapshot that could not
// be written is tried again on the next call.
#include <QString>
#include <optional>

#include "platform/WidgetReloader.h"
#include "shared/WidgetSnapshot.h"

namespace kibblet {

class WidgetSnapshotWriter {
 public:
  // `file` is where the snapshot goes; without one nothing is ever written.
  WidgetSnapshotWriter(std::optional<QString> file, platform::WidgetReloader& reloader)
      : file_(std::move(file)), reloader_(reloader) {}
  WidgetSnapshotWriter(const WidgetSnapshotWriter&) = delete;
  WidgetSnapshotWriter& operator=(const WidgetSnapshotWriter&) = delete;

  // "WidgetSnapshot.json" in the shared container of Paths::fromEnvironment().
  static WidgetSnapshotWriter& shared();
  // The snapshot file inside `container`, or none when there is no container.
  static std::optional<QString> fileIn(const QString& container);

  void write(const WidgetSnapshot& snapshot);

  const std::optional<QString>& fileURL() const { return file_; }
  // The last snapshot written successfully in this process.
  const std::optional<WidgetSnapshot>& written() const { return written_; }

 private:
  std::optional<QString> file_;
  platform::WidgetReloader& reloader_;
  std::optional<WidgetSnapshot> written_;
};

}  // namespace kibblet
