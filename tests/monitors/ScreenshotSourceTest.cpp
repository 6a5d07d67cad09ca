/*
 * Runs LinuxScreenshotSource on temporary directories in place of the real ones. For the program
 * list, a directory is laid out like /proc, with a folder for each process id and an exe link
 * inside. For the file reports, real files are written and renamed in a pictures folder, and the
 * Qt event loop is turned until the reports have come in.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "platform/linux/LinuxScreenshotSource.h"
#include "tests/monitors/Spin.h"

using kibblet::platform::LinuxScreenshotSource;
using kibblet::testing::spinUntil;
using Folder = kibblet::platform::ScreenshotSource::Folder;

namespace {
// ASSERT_TRUE needs a function returning void and leaves only this helper, so the calling test
// goes on after a failure. The file is closed when f goes out of scope, and only then is it
// finished for the watcher.
void writeFile(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\x89PNG");
}
}  // namespace

TEST(LinuxScreenshotSource, NamesTheProgramsOfThisUsersProcesses) {
  QTemporaryDir proc;
  ASSERT_TRUE(proc.isValid());
  QDir root(proc.path());
  auto process = [&](const char* pid, const char* exe) {
    ASSERT_TRUE(root.mkdir(pid));
    // A symbolic link may point to a path that does not exist, so no such programs need to be
    // installed. Linux adds " (deleted)" to the target when the program file was removed, and the
    // name is expected without it.
    ASSERT_EQ(symlink(exe, QFile::encodeName(root.filePath(pid) + "/exe").constData()), 0);
  };
  process("123", "/usr/bin/gnome-screenshot");
  process("4567", "/usr/lib/spectacle (deleted)");
  process("self", "/usr/bin/not-a-process");  // not a process id
  ASSERT_TRUE(root.mkdir("89"));              // a process whose program cannot be read

  LinuxScreenshotSource source(QString(), proc.path());
  EXPECT_EQ(source.runningPrograms(),
            (std::set<QString>{QStringLiteral("gnome-screenshot"), QStringLiteral("spectacle")}));
}

TEST(LinuxScreenshotSource, SeesAProgramRunJustAfterItsProcessStartedAndProcessesThatEnded) {
  QTemporaryDir proc;
  ASSERT_TRUE(proc.isValid());
  QDir root(proc.path());
  auto run = [&](const char* pid, const char* exe) {
    const QByteArray link = QFile::encodeName(root.filePath(pid) + "/exe");
    // symlink fails when the link already exists, so the old one goes first; on the first run
    // there is none and the result is ignored.
    unlink(link.constData());
    ASSERT_EQ(symlink(exe, link.constData()), 0);
  };
  ASSERT_TRUE(root.mkdir("42"));
  run("42", "/usr/bin/bash");
  LinuxScreenshotSource source(QString(), proc.path());
  EXPECT_EQ(source.runningPrograms(), (std::set<QString>{QStringLiteral("bash")}));

  run("42", "/usr/bin/gnome-screenshot");  // the forked shell runs the tool
  EXPECT_EQ(source.runningPrograms(), (std::set<QString>{QStringLiteral("gnome-screenshot")}));
  // Repeated looks at an unchanged process must not fix its name for good, since the same process
  // id can run another program later.
  for (int look = 0; look < 5; ++look) source.runningPrograms();
  run("42", "/usr/bin/spectacle");  // a launcher that waited a few seconds, then ran the tool
  EXPECT_EQ(source.runningPrograms(), (std::set<QString>{QStringLiteral("spectacle")}));

  ASSERT_TRUE(QDir(root.filePath("42")).removeRecursively());
  EXPECT_EQ(source.runningPrograms(), std::set<QString>{});
}

TEST(LinuxScreenshotSource, ReportsFilesFinishedInThePicturesAndScreenshotsFolders) {
  QTemporaryDir pictures;
  ASSERT_TRUE(pictures.isValid());
  LinuxScreenshotSource source(pictures.path());
  std::vector<std::pair<Folder, QString>> files;
  ASSERT_TRUE(source.watch([&](Folder f, const QString& name) { files.emplace_back(f, name); }));

  // The Screenshots folder does not exist yet; it is watched once it is made.
  ASSERT_TRUE(QDir(pictures.path()).mkdir("Screenshots"));
  // Lets the source learn of the new folder and start watching it before a file is written there.
  QCoreApplication::processEvents();
  writeFile(pictures.filePath("Screenshots/Screenshot from 2024-05-01.png"));
  writeFile(pictures.filePath("draft.tmp"));
  // A rename into place counts as a finished file too, so both the draft and its final name are
  // expected.
  ASSERT_TRUE(QFile::rename(pictures.filePath("draft.tmp"), pictures.filePath("cat photo.png")));
  ASSERT_TRUE(spinUntil([&] { return files.size() >= 3; }));
  EXPECT_EQ(files, (std::vector<std::pair<Folder, QString>>{
                       {Folder::screenshots, "Screenshot from 2024-05-01.png"},
                       {Folder::pictures, "draft.tmp"},
                       {Folder::pictures, "cat photo.png"},
                   }));

  source.unwatch();
  files.clear();
  writeFile(pictures.filePath("after.png"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(files.empty());
}
