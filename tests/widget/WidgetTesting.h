/*
 * Gives tests an on-disk snapshot to read and a ready-made one to compare with.
 */
#pragma once
// Helpers shared by the widget's tests.
#include <QDir>
#include <QFile>
#include <QString>

#include "platform/AtomicFile.h"
#include "shared/WidgetSnapshot.h"

namespace kibblet::widget_testing {

inline bool writeSnapshotFile(const QString& folder, const QByteArray& bytes) {
  // The folder must exist before the write, so a failed mkpath returns false without trying to
  // write.
  return QDir().mkpath(folder) &&
         platform::writeFileAtomically(QDir(folder).filePath(WidgetSnapshot::kFileName), bytes);
}

inline const WidgetSnapshot& wishful() {
  static const WidgetSnapshot s{"Biscuit is a bit lonely", 31, QString("Could use a belly rub"),
                                "Monday: A quiet day."};
  return s;
}

}  // namespace kibblet::widget_testing
