#pragma once
// Memory figures from /proc (or another root, for tests): the pressure-stall averages of
// pressure/memory, and MemAvailable and MemTotal of meminfo.
#include <QByteArray>
#include <QString>
#include <utility>

#include "platform/MemorySource.h"

namespace kibblet::platform {

class ProcMemorySource final : public MemorySource {
 public:
  explicit ProcMemorySource(QString root = QStringLiteral("/proc")) : root_(std::move(root)) {}

  // None when neither file gives anything.
  std::optional<MemoryReading> read() override;

  // The avg10 figures of a pressure file's "some" and "full" lines.
  static void parsePressure(const QByteArray& text, MemoryReading& into);
  // MemAvailable and MemTotal (kB) of a meminfo file.
  static void parseMeminfo(const QByteArray& text, MemoryReading& into);

 private:
  QString root_;
};

}  // namespace kibblet::platform
