/*
 * Fills one MemoryReading from two kernel files. read hands the text of each to its own parser,
 * which sets just the fields it recognises, so a missing or odd file leaves the other's figures
 * intact.
 */
#include "platform/linux/ProcMemorySource.h"

#include <QList>

#include "platform/linux/KernelFiles.h"

namespace kibblet::platform {

namespace {
// Dropping empty pieces makes a blank line, such as the one after the last newline, give no words,
// and the parsers skip it.
QList<QByteArray> words(const QByteArray& line) {
  QList<QByteArray> out;
  for (const QByteArray& w : line.simplified().split(' '))
    if (!w.isEmpty()) out << w;
  return out;
}
}  // namespace

void ProcMemorySource::parsePressure(const QByteArray& text, MemoryReading& into) {
  for (const QByteArray& line : text.split('\n')) {
    const auto w = words(line);
    if (w.size() < 2) continue;
    std::optional<double>* target = nullptr;
    if (w[0] == "some") target = &into.someAvg10;
    if (w[0] == "full") target = &into.fullAvg10;
    if (!target) continue;
    for (const QByteArray& field : w) {
      if (!field.startsWith("avg10=")) continue;
      bool ok = false;
      // "avg10=0.12" without its first 6 characters is "0.12".
      const double v = field.mid(6).toDouble(&ok);
      if (ok) *target = v;
    }
  }
}

void ProcMemorySource::parseMeminfo(const QByteArray& text, MemoryReading& into) {
  for (const QByteArray& line : text.split('\n')) {
    const auto w = words(line);
    if (w.size() < 2) continue;
    std::optional<int64_t>* target = nullptr;
    if (w[0] == "MemAvailable:") target = &into.availableKiB;
    if (w[0] == "MemTotal:") target = &into.totalKiB;
    if (!target) continue;
    bool ok = false;
    const qlonglong v = w[1].toLongLong(&ok);
    // "MemTotal: 16303420 kB" stores 16303420. A line without a unit passes too; another unit
    // leaves the field unset.
    if (ok && (w.size() < 3 || w[2] == "kB")) *target = v;
  }
}

std::optional<MemoryReading> ProcMemorySource::read() {
  MemoryReading reading;
  if (auto pressure = readKernelFile(root_ + "/pressure/memory")) parsePressure(*pressure, reading);
  if (auto meminfo = readKernelFile(root_ + "/meminfo")) parseMeminfo(*meminfo, reading);
  if (reading == MemoryReading{}) return std::nullopt;
  return reading;
}

MemorySource& MemorySource::system() {
  static ProcMemorySource source;
  return source;
}

}  // namespace kibblet::platform
