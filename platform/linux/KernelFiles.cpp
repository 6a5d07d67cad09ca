#include "platform/linux/KernelFiles.h"

#include <QFile>

namespace kibblet::platform {

std::optional<QByteArray> readKernelFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  // Kernel files report a size of 0, so read until the end rather than by size.
  QByteArray all;
  char buffer[4096];
  for (;;) {
    const qint64 n = f.read(buffer, sizeof buffer);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    all.append(buffer, n);
    if (all.size() > (1 << 20)) return std::nullopt;  // no file read here is this long
  }
  return all;
}

std::optional<QByteArray> readKernelLine(const QString& path) {
  auto all = readKernelFile(path);
  if (!all) return std::nullopt;
  return all->trimmed();
}

std::optional<int64_t> readKernelInteger(const QString& path) {
  auto line = readKernelLine(path);
  if (!line) return std::nullopt;
  bool ok = false;
  const qlonglong v = line->toLongLong(&ok);
  if (!ok) return std::nullopt;
  return v;
}

}  // namespace kibblet::platform
