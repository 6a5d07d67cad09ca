#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace kibblet::platform {

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QString moveAside(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString target = path + "." + stamp;
  for (int n = 2; QFile::exists(target); ++n)
    target = path + "." + stamp + "-" + QString::number(n);
  return QFile::rename(path, target) ? target : QString();
}

}  // namespace kibblet::platform
