/*
 * Answers which programs this user is running and reports finished files in the pictures folder
 * and its Screenshots subfolder. The program side is polled: a look compares load figures, lists
 * or re-reads processes only where needed, and answers from a map kept between looks. The file
 * side is driven by inotify, whose events are sorted by the watch they arrive on. The two sides
 * share no changing state.
 */
#include "platform/linux/LinuxScreenshotSource.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/linux/InotifyWatch.h"

namespace kibblet::platform {

namespace {
const QString kScreenshotsFolder = QStringLiteral("Screenshots");
// A file counts once a writer has closed it or it has been renamed into the folder, so its mere
// creation is not reported.
constexpr uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MOVED_TO;
}  // namespace

LinuxScreenshotSource::LinuxScreenshotSource(QString picturesFolder, QString procRoot)
    : pictures_(std::move(picturesFolder)), procRoot_(std::move(procRoot)) {}

LinuxScreenshotSource::~LinuxScreenshotSource() = default;

bool LinuxScreenshotSource::processesMayHaveChanged() {
  // The fourth and fifth fields count the tasks and name the last process id handed out; when
  // neither moved, no process started or ended.
  const QByteArray path = QFile::encodeName(procRoot_ + QStringLiteral("/loadavg"));
  const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
  // Figures that cannot be read count as a change, which makes the caller list the processes.
  if (fd < 0) return true;
  char buffer[128];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  close(fd);
  if (n <= 0) return true;
  const char* end = buffer + n;
  const char* fields = buffer;
  // Steps past the three load averages: "0.10 0.20 0.30 2/345 6789" leaves "2/345 6789" to
  // compare.
  for (int spaces = 0; fields < end && spaces < 3; ++fields)
    if (*fields == ' ') ++spaces;
  const QByteArray figures(fields, end - fields);
  // Equal figures count only after a completed listing; after a failed one the next look must list
  // again.
  if (listed_ && figures == loadFigures_) return false;
  loadFigures_ = figures;
  return true;
}

void LinuxScreenshotSource::readProgram(int procFd, pid_t pid) {
  Process& process = processes_[pid];
  // Marked before the early return below; otherwise the sweep in runningPrograms would erase
  // settled processes that are still running.
  process.seen = listing_;
  if (process.readings >= kSettledAfter) return;
  ++process.readings;
  // Cleared first, so a process that ended or cannot be read keeps no name from an earlier
  // reading.
  process.program.clear();
  char name[32];
  std::snprintf(name, sizeof name, "%d", int(pid));
  struct stat info;
  if (fstatat(procFd, name, &info, 0) != 0 || info.st_uid != geteuid()) return;
  std::snprintf(name, sizeof name, "%d/exe", int(pid));
  char target[PATH_MAX];
  const ssize_t n = readlinkat(procFd, name, target, sizeof target - 1);
  if (n <= 0) return;
  QString path = QFile::decodeName(QByteArray(target, n));
  // Linux adds this ten-character suffix once the executable's file is removed, as when a package
  // is updated: "/usr/bin/tool (deleted)" still gives "tool".
  if (path.endsWith(QLatin1String(" (deleted)"))) path.chop(10);
  process.program = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

std::set<QString> LinuxScreenshotSource::runningPrograms() {
  const QByteArray root = QFile::encodeName(procRoot_);
  const bool list = processesMayHaveChanged();
  // With unchanged figures and every process settled, /proc is not opened and the answer comes
  // from the map alone.
  if (list || std::any_of(processes_.begin(), processes_.end(),
                          [](const auto& p) { return p.second.readings < kSettledAfter; })) {
    DIR* dir = opendir(root.constData());
    if (!dir) {
      processes_.clear();
      listed_ = false;
      return {};
    }
    const int procFd = dirfd(dir);
    if (list) {
      ++listing_;
      while (dirent* entry = readdir(dir)) {
        const char* pid = entry->d_name;
        if (*pid < '1' || *pid > '9') continue;  // processes only
        char* rest = nullptr;
        const long id = std::strtol(pid, &rest, 10);
        if (*rest != '\0') continue;
        readProgram(procFd, pid_t(id));
      }
      // Entries the listing just made did not touch carry an older number: their ids are gone.
      std::erase_if(processes_, [this](const auto& p) { return p.second.seen != listing_; });
      listed_ = true;
    } else {
      // These ids are already in the map, so readProgram inserts nothing while the loop walks it.
      for (auto& [pid, process] : processes_)
        if (process.readings < kSettledAfter) readProgram(procFd, pid);
    }
    // Also closes procFd, which belongs to the directory stream.
    closedir(dir);
  }
  std::set<QString> programs;
  for (const auto& [pid, process] : processes_)
    if (!process.program.isEmpty()) programs.insert(process.program);
  return programs;
}

bool LinuxScreenshotSource::watch(std::function<void(Folder, const QString&)> onFile) {
  unwatch();
  onFile_ = std::move(onFile);
  inotify_ = std::make_unique<InotifyWatch>(
      [this](int watch, uint32_t mask, const QString& name) { event(watch, mask, name); });
  // IN_CREATE is needed here to notice a Screenshots folder made later. One of the two folders is
  // enough for the watch to succeed.
  picturesWatch_ = inotify_->add(pictures_, kFileEvents | IN_CREATE);
  watchScreenshotsFolder();
  return picturesWatch_ >= 0 || screenshotsWatch_ >= 0;
}

void LinuxScreenshotSource::unwatch() {
  inotify_.reset();
  onFile_ = nullptr;
  picturesWatch_ = screenshotsWatch_ = -1;
}

void LinuxScreenshotSource::watchScreenshotsFolder() {
  // An empty pictures path would otherwise become "/Screenshots" at the file system's root.
  if (pictures_.isEmpty()) return;
  screenshotsWatch_ = inotify_->add(pictures_ + QLatin1Char('/') + kScreenshotsFolder, kFileEvents);
}

void LinuxScreenshotSource::event(int watch, uint32_t mask, const QString& name) {
  // Events without a name concern the watched folder itself, not a file in it.
  if (name.isEmpty()) return;
  if (mask & IN_ISDIR) {
    if (watch == picturesWatch_ && name == kScreenshotsFolder && (mask & (IN_CREATE | IN_MOVED_TO)))
      watchScreenshotsFolder();
    return;
  }
  // Drops the IN_CREATE of a plain file in the pictures folder; its IN_CLOSE_WRITE follows when
  // the writer is done.
  if (!(mask & kFileEvents) || !onFile_) return;
  if (watch == screenshotsWatch_)
    onFile_(Folder::screenshots, name);
  else if (watch == picturesWatch_)
    onFile_(Folder::pictures, name);
}

ScreenshotSource& ScreenshotSource::system() {
  static auto* source =
      new LinuxScreenshotSource(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  return *source;
}

}  // namespace kibblet::platform
