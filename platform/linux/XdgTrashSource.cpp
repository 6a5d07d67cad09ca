/*
 * Answers whether the trash holds anything by looking for a first real entry in its files folder.
 */
#include "platform/linux/XdgTrashSource.h"

#include <dirent.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/Paths.h"

namespace kibblet::platform {

std::optional<bool> XdgTrashSource::isFull() {
  DIR* dir = opendir(QFile::encodeName(folder_).constData());
  if (!dir) {
    if (errno == ENOENT) return false;
    return std::nullopt;
  }
  bool full = false;
  // readdir returns null both at the end and on failure; only errno tells them apart, so it is
  // cleared first and read before closedir can change it.
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      full = true;
      break;
    }
  }
  const bool failed = !full && errno != 0;
  closedir(dir);
  if (failed) return std::nullopt;
  return full;
}

TrashSource& TrashSource::system() {
  static XdgTrashSource source(Paths::fromEnvironment().trashFiles);
  return source;
}

}  // namespace kibblet::platform
