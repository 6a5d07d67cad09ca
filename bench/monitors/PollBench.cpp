// The cost of the frequent monitor polls on this machine's real /proc: the running programs asked
// for twice a second by the screenshot monitor. The first look reads every process; later looks
// read only what changed, so a steady look should cost a small fraction of a fresh one (target:
// under a tenth).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "platform/linux/LinuxScreenshotSource.h"

using kibblet::platform::LinuxScreenshotSource;

namespace {

// A look by a source that has not looked before: every process's program is read.
void BM_RunningProgramsFresh(benchmark::State& state) {
  for (auto _ : state) {
    LinuxScreenshotSource source{QString()};
    benchmark::DoNotOptimize(source.runningPrograms());
  }
}
BENCHMARK(BM_RunningProgramsFresh)->Unit(benchmark::kMicrosecond);

// The steady poll: the same source looking again.
void BM_RunningProgramsAgain(benchmark::State& state) {
  LinuxScreenshotSource source{QString()};
  source.runningPrograms();
  source.runningPrograms();
  for (auto _ : state) benchmark::DoNotOptimize(source.runningPrograms());
}
BENCHMARK(BM_RunningProgramsAgain)->Unit(benchmark::kMicrosecond);

// The poll on a busy machine, where processes start between any two looks: the list is read again
// every time, but only new processes are read. A folder of links to this machine's processes,
// without load figures, stands in for /proc.
void BM_RunningProgramsRelisted(benchmark::State& state) {
  QTemporaryDir root;
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    if (pid.isEmpty() || !pid.front().isDigit()) continue;
    const QByteArray target = QFile::encodeName(QStringLiteral("/proc/") + pid);
    const QByteArray link = QFile::encodeName(root.filePath(pid));
    if (symlink(target.constData(), link.constData()) != 0) state.SkipWithError("no link");
  }
  LinuxScreenshotSource source{QString(), root.path()};
  source.runningPrograms();
  source.runningPrograms();
  for (auto _ : state) benchmark::DoNotOptimize(source.runningPrograms());
}
BENCHMARK(BM_RunningProgramsRelisted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
