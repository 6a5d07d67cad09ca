#include "widget/SnapshotFile.h"

#include <QDir>
#include <QFile>

namespace kibblet {

const WidgetSnapshot& sampleSnapshot() {
  static const WidgetSnapshot sample{QStringLiteral("Your pet is happy and full"), 82, std::nullopt,
                                     QStringLiteral("Today: 2 treats and a belly rub.")};
  return sample;
}

std::optional<WidgetSnapshot> loadSnapshot(const QString& containerFolder) {
  if (containerFolder.isEmpty()) return std::nullopt;
  QFile file(QDir(containerFolder).filePath(QString::fromLatin1(WidgetSnapshot::kFileName)));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return WidgetSnapshot::decode(bytes);
}

}  // namespace kibblet
