/*
 * Appends time-stamped lines to a file named by the environment, and works out how long the
 * process has been running.
 */
#include "core/app/TraceLog.h"

#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

namespace kibblet {

std::unique_ptr<TraceLog> TraceLog::fromEnvironment() {
  const QString path = qEnvironmentVariable("KIBBLET_TRACE");
  if (path.isEmpty()) return nullptr;
  auto log = std::make_unique<TraceLog>(path);
  if (!log->isOpen()) return nullptr;
  return log;
}

TraceLog::TraceLog(const QString& path) : file_(path) {
  // Unbuffered, so each line is handed to the system as it is written and is not lost if the
  // process crashes later.
  file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered);
}

void TraceLog::write(const QString& line) {
  if (!file_.isOpen()) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Milliseconds are cut, not rounded: 7,999,999 ns prints as 007.
  const QString head = QString::asprintf("%lld.%03ld %lld ", static_cast<long long>(now.tv_sec),
                                         now.tv_nsec / 1000000, static_cast<long long>(getpid()));
  file_.write((head + line).toUtf8() + '\n');
}

double TraceLog::sinceProcessStart() {
  // Field 22 of /proc/self/stat: the start time in clock ticks since boot, on the boot-time clock.
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  // The program name in parentheses may itself hold spaces or a ')', so the fields are counted
  // from after the last one.
  const qsizetype close = text.lastIndexOf(')');
  if (close < 0) return 0;
  // Skipping the parenthesis and the space makes index 0 field 3, which puts field 22 at index 19.
  const QList<QByteArray> fields = text.mid(close + 2).split(' ');
  if (fields.size() < 20) return 0;
  // At 100 ticks a second, 250 ticks mean 2.5 s after boot.
  const double started = fields[19].toDouble() / double(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started;
}

}  // namespace kibblet
