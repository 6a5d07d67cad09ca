#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kibblet::platform {

namespace {

// Writes all of `size` bytes, going on after short writes and interruptions.
bool writeAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size_t(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    data += n;
    size -= n;
  }
  return true;
}

// Creates a new temporary file next to `target` ("<target>.<pid>-<n>.tmp"), open for writing.
int createTemporary(const QByteArray& target, QByteArray& name) {
  static std::atomic<int> counter = 0;  // writes may run on more than one thread
  for (int tries = 0; tries < 100; ++tries) {
    name = target + '.' + QByteArray::number(qint64(::getpid())) + '-' +
           QByteArray::number(++counter) + ".tmp";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Flushes the folder entry of a rename; a failure here leaves the data written, so it is ignored.
void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
  // A link to a regular file is written through, as editors do; the link itself stays. Anything
  // else that is not a regular file (a folder, a FIFO, a device) is never replaced.
  QString target = path;
  struct stat existing {};
  if (::stat(QFile::encodeName(path).constData(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return false;
    if (QFileInfo(path).isSymLink()) target = QFileInfo(path).canonicalFilePath();
  } else if (QFileInfo(path).isSymLink()) {
    target = QFileInfo(path).symLinkTarget();  // a dangling link: its file is created
  }
  const QByteArray final = QFile::encodeName(target);
  QByteArray temporary;
  const int fd = createTemporary(final, temporary);
  if (fd < 0) return false;

  struct stat old {};
  bool ok = true;
  if (::stat(final.constData(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  // Every write, the flush to the disk and the close must succeed before the old file is
  // replaced: a full disk shows in any of them.
  ok = ok && writeAll(fd, bytes.constData(), bytes.size());
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.constData(), final.constData()) == 0;
  if (!ok) {
    ::unlink(temporary.constData());
    return false;
  }
  syncFolder(QFile::encodeName(QFileInfo(target).absolutePath()));
  return true;
}

QString moveAside(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString target = path + "." + stamp;
  for (int n = 2; QFile::exists(target); ++n)
    target = path + "." + stamp + "-" + QString::number(n);
  return QFile::rename(path, target) ? target : QString();
}

}  // namespace kibblet::platform
