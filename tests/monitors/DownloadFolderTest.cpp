/*
 * Runs the Linux download folder against a real temporary directory: listing, watching, the origin
 * record kept in an extended attribute, and a pass with DownloadsMonitor on top. In that pass the
 * folder changes are real while the read delay runs on a virtual clock, so the test waits for a
 * scheduled sleep before it advances the time. Tests that need the attribute skip themselves where
 * the file system keeps none.
 */
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "monitors/DownloadsMonitor.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/linux/LinuxDownloadFolder.h"
#include "tests/monitors/Spin.h"

using kibblet::DownloadsMonitor;
using kibblet::platform::LinuxDownloadFolder;
using kibblet::platform::ManualClock;
using kibblet::platform::VirtualScheduler;
using kibblet::testing::spinUntil;

namespace {
void makeFile(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("data");
}

// Sets `name` on the file; false when the file system keeps no user attributes.
bool setAttribute(const QString& path, const char* name, const QByteArray& value) {
  // Flags of 0 let setxattr create the attribute or replace it. The length is passed separately,
  // so an empty value still creates an attribute, of zero bytes.
  const int r = setxattr(QFile::encodeName(path).constData(), name, value.constData(),
                         size_t(value.size()), 0);
  if (r != 0 && (errno == ENOTSUP || errno == EPERM)) return false;
  EXPECT_EQ(r, 0) << path.toStdString();
  return true;
}
}  // namespace

TEST(LinuxDownloadFolder, ListsEveryEntryAndFailsOnAMissingFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  makeFile(dir.filePath("film.mov"));
  makeFile(dir.filePath(".hidden"));
  makeFile(dir.filePath("naïve café.txt"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("Folder"));

  LinuxDownloadFolder folder(dir.path());
  EXPECT_EQ(folder.folder(), dir.path());
  EXPECT_EQ(folder.list(dir.path()),
            (std::set<QString>{".hidden", "Folder", "film.mov", "naïve café.txt"}));
  // A missing folder gives nullopt, not an empty set, so a failed listing can be told from an
  // empty folder.
  EXPECT_EQ(folder.list(dir.filePath("missing")), std::nullopt);
  EXPECT_FALSE(folder.watch(dir.filePath("missing"), [] {}));
  EXPECT_EQ(LinuxDownloadFolder(QString()).folder(), std::nullopt);
}

TEST(LinuxDownloadFolder, ReadsTheOriginAttribute) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  LinuxDownloadFolder folder(dir.path());
  const QString downloaded = dir.filePath("film.mov");
  const QString empty = dir.filePath("empty.mov");
  const QString referred = dir.filePath("referred.mov");
  const QString plain = dir.filePath("plain.mov");
  for (const auto& p : {downloaded, empty, referred, plain}) makeFile(p);
  // The first write doubles as the probe for attribute support; the later ones go to the same file
  // system.
  if (!setAttribute(downloaded, LinuxDownloadFolder::kOriginAttribute, "https://example.org/f"))
    GTEST_SKIP() << "this file system keeps no user attributes";
  setAttribute(empty, LinuxDownloadFolder::kOriginAttribute, QByteArray());
  setAttribute(referred, "user.xdg.referrer.url", "https://example.org/");

  EXPECT_EQ(folder.originRecord(downloaded), QByteArray("https://example.org/f"));
  EXPECT_EQ(folder.originRecord(empty), std::nullopt);
  EXPECT_EQ(folder.originRecord(referred), std::nullopt);
  EXPECT_EQ(folder.originRecord(plain), std::nullopt);
  EXPECT_EQ(folder.originRecord(dir.filePath("missing.mov")), std::nullopt);
}

TEST(LinuxDownloadFolder, ABrowsersDownloadCountsOnceItIsRenamed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString old = dir.filePath("old.zip");
  // Made before the monitor starts and given an origin, so the final count of 1 also shows that
  // files already present are left out.
  makeFile(old);
  if (!setAttribute(old, LinuxDownloadFolder::kOriginAttribute, "https://example.org/old.zip"))
    GTEST_SKIP() << "this file system keeps no user attributes";

  ManualClock clock;
  VirtualScheduler scheduler(clock);
  LinuxDownloadFolder folder(dir.path());
  DownloadsMonitor monitor(folder, scheduler);
  monitor.setIsRunning(true);

  const QString partial = dir.filePath("film.mov.crdownload");
  makeFile(partial);
  // The notification comes from the real file system in its own time. Advancing the virtual clock
  // before the sleep is scheduled would start the delay too late for the read to run.
  ASSERT_TRUE(spinUntil([&] { return scheduler.pendingSleeps() == 1; }));
  scheduler.advance(DownloadsMonitor::kReadDelay);
  EXPECT_EQ(monitor.arrivedCount(), 0);

  ASSERT_TRUE(setAttribute(partial, LinuxDownloadFolder::kOriginAttribute, "https://x.org/f"));
  ASSERT_TRUE(QFile::rename(partial, dir.filePath("film.mov")));
  ASSERT_TRUE(spinUntil([&] { return scheduler.pendingSleeps() == 1; }));
  scheduler.advance(DownloadsMonitor::kReadDelay);
  EXPECT_EQ(monitor.arrivedCount(), 1);

  monitor.setIsRunning(false);
  makeFile(dir.filePath("later.zip"));
  // Lets a notification still under way arrive; after the stop it must not schedule a read.
  QCoreApplication::processEvents();
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
}
