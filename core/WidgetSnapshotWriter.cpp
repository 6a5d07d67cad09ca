/*
 * Encodes a snapshot and replaces the widget's file with it, keeping the last stored snapshot in
 * memory to spare equal writes.
 */
#include "core/WidgetSnapshotWriter.h"

#include <QDir>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

namespace kibblet {

WidgetSnapshotWriter& WidgetSnapshotWriter::shared() {
  static WidgetSnapshotWriter writer(fileIn(platform::Paths::fromEnvironment().sharedContainer),
                                     platform::SystemWidgetReloader::instance());
  return writer;
}

std::optional<QString> WidgetSnapshotWriter::fileIn(const QString& container) {
  if (container.isEmpty()) return std::nullopt;
  return container + "/" + WidgetSnapshot::kFileName;
}

void WidgetSnapshotWriter::write(const WidgetSnapshot& snapshot) {
  // written_ starts empty, so the first call in a process gets past this even if the file already
  // holds the same data.
  if (written_ == snapshot) return;
  if (!file_) return;
  const QByteArray bytes = snapshot.encode();
  QDir().mkpath(QFileInfo(*file_).absolutePath());
  if (!platform::writeFileAtomically(*file_, bytes)) return;
  // Reached only once the new file is in place, so the reload is never asked for ahead of the
  // data.
  written_ = snapshot;
  reloader_.reloadAllTimelines();
}

}  // namespace kibblet
