#include "platform/linux/LinuxScreenshotSource.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <climits>

#include "platform/linux/InotifyWatch.h"

namespace kibblet::platform {

namespace {
const QString kScreenshotsFolder = QStringLiteral("Screenshots");
constexpr uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MOVED_TO;
}  // namespace

LinuxScreenshotSource::LinuxScreenshotSource(QString picturesFolder, QString procRoot)
    : pictures_(std::move(picturesFolder)), procRoot_(std::move(procRoot)) {}

LinuxScreenshotSource::~LinuxScreenshotSource() = default;

std::set<QString> LinuxScreenshotSource::runningPrograms() {
  std::set<QString> programs;
  const QByteArray root = QFile::encodeName(procRoot_);
  DIR* dir = opendir(root.constData());
  if (!dir) return programs;
  const uid_t me = geteuid();
  while (dirent* entry = readdir(dir)) {
    const char* pid = entry->d_name;
    if (*pid < '1' || *pid > '9') continue;  // processes only
    const QByteArray process = root + '/' + pid;
    struct stat info;
    if (stat(process.constData(), &info) != 0 || info.st_uid != me) continue;
    char target[PATH_MAX];
    const ssize_t n = readlink((process + "/exe").constData(), target, sizeof target - 1);
    if (n <= 0) continue;
    QString path = QFile::decodeName(QByteArray(target, n));
    if (path.endsWith(QLatin1String(" (deleted)"))) path.chop(10);
    programs.insert(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
  }
  closedir(dir);
  return programs;
}

bool LinuxScreenshotSource::watch(std::function<void(Folder, const QString&)> onFile) {
  unwatch();
  onFile_ = std::move(onFile);
  inotify_ = std::make_unique<InotifyWatch>(
      [this](int watch, uint32_t mask, const QString& name) { event(watch, mask, name); });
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
  if (pictures_.isEmpty()) return;
  screenshotsWatch_ = inotify_->add(pictures_ + QLatin1Char('/') + kScreenshotsFolder, kFileEvents);
}

void LinuxScreenshotSource::event(int watch, uint32_t mask, const QString& name) {
  if (name.isEmpty()) return;
  if (mask & IN_ISDIR) {
    if (watch == picturesWatch_ && name == kScreenshotsFolder && (mask & (IN_CREATE | IN_MOVED_TO)))
      watchScreenshotsFolder();
    return;
  }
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
