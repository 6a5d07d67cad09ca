/*
 * Lists a download folder, turns inotify events into a bare "something changed" callback and reads
 * the origin attribute of single files. The callback carries no name, so a caller finds out what
 * changed by listing the folder again. The watch consists of the callback and the inotify object,
 * which are made and dropped together; listing and reading an attribute use neither.
 */
#include "platform/linux/LinuxDownloadFolder.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/xattr.h>

#include <QFile>
#include <QStandardPaths>
#include <cstring>

#include "platform/linux/InotifyWatch.h"

namespace kibblet::platform {

LinuxDownloadFolder::LinuxDownloadFolder(QString path) : path_(std::move(path)) {}

LinuxDownloadFolder::~LinuxDownloadFolder() = default;

std::optional<QString> LinuxDownloadFolder::folder() const {
  if (path_.isEmpty()) return std::nullopt;
  return path_;
}

std::optional<std::set<QString>> LinuxDownloadFolder::list(const QString& folder) {
  DIR* dir = opendir(QFile::encodeName(folder).constData());
  // A folder that cannot be opened gives nullopt, while an empty folder gives an empty set.
  if (!dir) return std::nullopt;
  std::set<QString> names;
  while (dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.insert(QFile::decodeName(entry->d_name));
  }
  closedir(dir);
  return names;
}

bool LinuxDownloadFolder::watch(const QString& folder, std::function<void()> onChange) {
  unwatch();
  onChange_ = std::move(onChange);
  inotify_ = std::make_unique<InotifyWatch>([this](int, uint32_t, const QString&) {
    if (onChange_) onChange_();
  });
  constexpr uint32_t events =
      IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MOVE_SELF | IN_DELETE_SELF;
  if (inotify_->add(folder, events) < 0) {
    // Drops the callback and the inotify object again, so a failed start leaves no half-made watch
    // behind.
    unwatch();
    return false;
  }
  return true;
}

void LinuxDownloadFolder::unwatch() {
  inotify_.reset();
  onChange_ = nullptr;
}

std::optional<QByteArray> LinuxDownloadFolder::originRecord(const QString& path) {
  const QByteArray file = QFile::encodeName(path);
  // Called without a buffer, getxattr only reports the value's size. A missing attribute (-1) and
  // an empty one (0) both give nullopt.
  const ssize_t size = getxattr(file.constData(), kOriginAttribute, nullptr, 0);
  if (size <= 0) return std::nullopt;
  QByteArray record(size, Qt::Uninitialized);
  // The value can change between the two calls; a different size then discards the record, so no
  // uninitialized tail is returned.
  if (getxattr(file.constData(), kOriginAttribute, record.data(), size_t(size)) != size)
    return std::nullopt;
  return record;
}

DownloadFolderSource& DownloadFolderSource::system() {
  static auto* source =
      new LinuxDownloadFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
  return *source;
}

}  // namespace kibblet::platform
