/*
 * Supplies the snapshot to draw, either decoded afresh from the shared folder at each call or a
 * fixed sample built once per process.
 */
#include "widget/SnapshotFile.h"

#include <QDir>

#include "platform/RegularFile.h"

namespace kibblet {

const WidgetSnapshot& sampleSnapshot() {
  static const WidgetSnapshot sample{QStringLiteral("Your pet is happy and full"), 82, std::nullopt,
                                     QStringLiteral("Today: 2 treats and a belly rub.")};
  return sample;
}

std::optional<WidgetSnapshot> loadSnapshot(const QString& containerFolder) {
  // Stops here because QDir would take an empty path for the current directory.
  if (containerFolder.isEmpty()) return std::nullopt;
  const std::optional<QByteArray> bytes = platform::readRegularFile(
      QDir(containerFolder).filePath(QString::fromLatin1(WidgetSnapshot::kFileName)),
      WidgetSnapshot::kMaxFileBytes);
  if (!bytes) return std::nullopt;
  return WidgetSnapshot::decode(*bytes);
}

}  // namespace kibblet
