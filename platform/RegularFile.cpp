#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kibblet::platform {

namespace {

// An open descriptor of a regular file of at most `maxBytes`, or -1. O_NONBLOCK keeps the open of
// a FIFO from waiting for a writer; the type is then checked on what was opened, not on the name.
int openChecked(const QString& path, qint64 maxBytes) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
    ::close(fd);
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace

bool openRegularFile(QFile& file, const QString& path, qint64 maxBytes) {
  const int fd = openChecked(path, maxBytes);
  if (fd < 0) return false;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
  const int fd = openChecked(path, maxBytes);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  ::fstat(fd, &st);
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<qint64>(st.st_size, maxBytes)) + 1);
  qsizetype used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used > maxBytes) break;  // grown past the limit
      bytes.resize(qsizetype(std::min<qint64>(qint64(used) * 2, maxBytes + 1)));
    }
    const ssize_t n = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    used += n;
  }
  ::close(fd);
  if (used > maxBytes) return std::nullopt;
  bytes.truncate(used);
  return bytes;
}

}  // namespace kibblet::platform
