#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/UserDefaults.h"

using kibblet::platform::UserDefaults;
using kibblet::platform::writeFileAtomically;

namespace {

QByteArray readBack(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writePlain(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A small tmpfs mounted over a temporary folder for the life of the object, when this process
// may mount one.
class SmallTmpfs {
 public:
  SmallTmpfs() {
    mounted_ = dir_.isValid() && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(),
                                         "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") == 0;
  }
  ~SmallTmpfs() {
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  QString path() const { return dir_.path(); }

  // Writes a filler file until no block is left.
  void fill() const {
    const int fd = ::open(QFile::encodeName(path() + "/filler").constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray page(4096, 'x');
    while (::write(fd, page.constData(), size_t(page.size())) == page.size()) {
    }
    ::close(fd);
  }

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

// Ignores SIGXFSZ and limits the size of files this process writes, so writes past `bytes` fail
// with EFBIG, for the life of the object.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

const QByteArray kOld = QByteArray("{\n    \"petName\": \"Biscuit\"\n}\n");

}  // namespace

TEST(AtomicFile, ReplacesTheFileAndKeepsItsPermissions) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/settings.json";
  writePlain(path, kOld);
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
  const auto permissions = QFile::permissions(path);
  ASSERT_TRUE(writeFileAtomically(path, "new"));
  EXPECT_EQ(readBack(path), "new");
  EXPECT_EQ(QFile::permissions(path), permissions);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.json"});
}

TEST(AtomicFile, TargetsThatAreNotRegularFilesAreRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  EXPECT_FALSE(writeFileAtomically(dir.path() + "/folder", "x"));
  // A FIFO inside the test's folder stands for any device: a link to it is refused too.
  const QString fifo = dir.path() + "/fifo";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(fifo, dir.path() + "/link"));
  EXPECT_FALSE(writeFileAtomically(fifo, "x"));
  EXPECT_FALSE(writeFileAtomically(dir.path() + "/link", "x"));
  EXPECT_TRUE(QFileInfo(dir.path() + "/link").isSymLink());
  EXPECT_FALSE(QFileInfo(fifo).isFile() && QFileInfo(fifo).size() > 0);
}

// Writes that fail part way (here at the process's file size limit) leave the old file as it was
// and no temporary behind, for small files that fit one buffer and large ones alike.
TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
  for (const qsizetype size : {qsizetype(6000), qsizetype(100'000)}) {
    SCOPED_TRACE(size);
    QTemporaryDir dir;
    const QString path = dir.path() + "/Diary.json";
    writePlain(path, kOld);
    {
      const FileSizeLimit limit(4096);
      EXPECT_FALSE(writeFileAtomically(path, QByteArray(size, 'd')));
    }
    EXPECT_EQ(readBack(path), kOld);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Diary.json"});
  }
}

TEST(AtomicFile, AFullDiskKeepsTheOldFileAndTheStoreSaysSo) {
  SmallTmpfs disk;
  if (!disk.mounted()) GTEST_SKIP() << "this process may not mount a tmpfs to fill";
  const QString path = disk.path() + "/settings.json";
  writePlain(path, kOld);
  auto settings = UserDefaults::atFile(path);
  ASSERT_EQ(settings->string("petName"), "Biscuit");
  disk.fill();

  EXPECT_FALSE(writeFileAtomically(path, QByteArray(3000, 's')));
  EXPECT_EQ(readBack(path), kOld);
  settings->setString("outfit", QString(2000, u'x'));
  EXPECT_FALSE(settings->lastWriteSucceeded());
  EXPECT_EQ(readBack(path), kOld);
  EXPECT_EQ(UserDefaults::atFile(path)->string("petName"), "Biscuit");

  QFile::remove(disk.path() + "/filler");
  settings->setString("outfit", "bandana");
  EXPECT_TRUE(settings->lastWriteSucceeded());
  EXPECT_EQ(UserDefaults::atFile(path)->string("outfit"), "bandana");
}
