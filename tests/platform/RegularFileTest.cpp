// Files from outside are read only when they are regular files within their limit; FIFOs and
// devices are refused without blocking, whatever name or link leads to them.
#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/UserDefaults.h"

using namespace kibblet::platform;

namespace {

// The ASSERT macros return from this helper alone, so a failure here is recorded but the calling
// test carries on.
void put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

TEST(RegularFile, OnlyRegularFilesWithinTheLimitAreRead) {
  QTemporaryDir dir;
  const QString d = dir.path();
  put(d + "/small", "12345");
  ASSERT_TRUE(QFile::link(d + "/small", d + "/link-to-small"));
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here, so
  // a careless open would hang the test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/fifo").constData(), 0600), 0);
  // /dev/zero never reaches an end, so reading it whole would not finish.
  ASSERT_TRUE(QFile::link("/dev/zero", d + "/zero"));
  ASSERT_TRUE(QFile::link(d + "/fifo", d + "/link-to-fifo"));
  ASSERT_TRUE(QDir(d).mkdir("folder"));
  struct Case {
    const char* name;
    // The limit is inclusive: the five bytes of "small" are read at a limit of 5 and refused at 4.
    qint64 limit;
    std::optional<QByteArray> expected;
  } cases[] = {
      {"small", 5, "12345"},
      {"small", 4, std::nullopt},
      {"link-to-small", 100, "12345"},
      {"fifo", 100, std::nullopt},
      {"link-to-fifo", 100, std::nullopt},
      {"zero", 100, std::nullopt},
      {"folder", 100, std::nullopt},
      {"missing", 100, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = d + "/" + c.name;
    EXPECT_EQ(readRegularFile(path, c.limit), c.expected);
    QFile file;
    // The same cases go through both entry points, which must agree: one returns the bytes, the
    // other leaves the file open at its start for the caller to read.
    EXPECT_EQ(openRegularFile(file, path, c.limit), c.expected.has_value());
    if (c.expected) {
      EXPECT_EQ(file.readAll(), *c.expected);
    }
  }
}

TEST(RegularFile, SettingsThatAreNotAFileReadAsUnreadableAndAreKeptAside) {
  for (const char* kind : {"fifo", "dev-zero"}) {
    SCOPED_TRACE(kind);
    QTemporaryDir dir;
    const QString path = dir.path() + "/settings.json";
    // Wrapped in QByteArray to compare the text; two const char pointers would be compared by
    // address.
    if (QByteArray(kind) == "fifo")
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
      ASSERT_TRUE(QFile::link("/dev/zero", path));
    auto settings = UserDefaults::atFile(path);
    EXPECT_FALSE(settings->string("petName").has_value());
    // The write has to succeed although something unreadable holds the path. That entry is moved
    // aside, not overwritten, and movedAsidePath() tells where it went. Loading the path again
    // then finds the new value.
    settings->setString("petName", "Biscuit");
    EXPECT_TRUE(settings->lastWriteSucceeded());
    EXPECT_FALSE(settings->movedAsidePath().isEmpty());
    EXPECT_EQ(UserDefaults::atFile(path)->string("petName"), "Biscuit");
  }
}
