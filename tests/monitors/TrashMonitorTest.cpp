/*
 * Runs the trash monitor on a manual clock and virtual scheduler, so each poll happens when a test
 * advances time, with no real waiting. A fake trash supplies the answer for each look, and the
 * tests compare the number of looks and the count of emptyings with what that sequence should
 * give. The last test leaves the monitor out and checks the folder-based source against a
 * temporary directory.
 */
#include "monitors/TrashMonitor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "platform/MonotonicClock.h"
#include "platform/fake/FakeTrashSource.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/linux/XdgTrashSource.h"

using kibblet::TrashMonitor;
using namespace kibblet::platform;

namespace {
struct TrashFixture {
  // Declaration order matters: the scheduler is built from the clock, and the monitor from the
  // scheduler and the trash, so each must stand above its user.
  ManualClock clock{0};
  VirtualScheduler scheduler{clock};
  FakeTrashSource trash;
  TrashMonitor monitor{scheduler, trash};
};
}  // namespace

TEST(TrashMonitor, CountsFullToEmptyBetweenSuccessfulLooks) {
  struct Case {
    const char* name;
    std::vector<std::optional<bool>> looks;  // the answers at polls 1, 2, ...
    int64_t emptied;
  } cases[] = {
      {"full, full, empty", {true, true, false}, 1},
      {"the first look only records", {false, true, false}, 1},
      {"already full at the start, then empty", {true, false}, 1},
      {"an unreadable look keeps the last good state", {true, std::nullopt, false}, 1},
      {"unreadable first, then empty", {std::nullopt, false}, 0},
      {"emptied twice", {true, false, true, false}, 2},
      {"filling counts nothing", {false, true, true}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrashFixture f;
    f.trash.script.assign(c.looks.begin(), c.looks.end());
    f.monitor.setIsRunning(true);
    f.scheduler.advance(0);  // the first poll runs at once
    EXPECT_EQ(f.trash.looks, 1);
    // The first look came at time 0, so n looks need n - 1 more intervals: three answers take two.
    f.scheduler.advance(TrashMonitor::kInterval * double(c.looks.size() - 1));
    EXPECT_EQ(f.trash.looks, int(c.looks.size()));
    EXPECT_EQ(f.monitor.emptiedCount(), c.emptied);
  }
}

TEST(TrashMonitor, StopForgetsTheStateAndRepeatedWritesMakeOneLoop) {
  TrashFixture f;
  f.trash.full = true;
  f.monitor.setIsRunning(true);
  f.monitor.setIsRunning(true);
  f.scheduler.advance(0);
  f.scheduler.advance(TrashMonitor::kInterval);
  EXPECT_EQ(f.trash.looks, 2);  // one loop, not two

  f.monitor.setIsRunning(false);
  EXPECT_FALSE(f.monitor.isRunning());
  f.trash.full = false;  // emptied while stopped
  f.scheduler.advance(60);
  EXPECT_EQ(f.trash.looks, 2);

  // The last look before the stop saw a full trash. Had that state survived, the first look after
  // this restart would find it empty and count 1.
  f.monitor.setIsRunning(true);
  f.scheduler.advance(TrashMonitor::kInterval * 3);
  EXPECT_EQ(f.monitor.emptiedCount(), 0);
  f.trash.full = true;
  f.scheduler.advance(TrashMonitor::kInterval);
  f.trash.full = false;
  f.scheduler.advance(TrashMonitor::kInterval);
  EXPECT_EQ(f.monitor.emptiedCount(), 1);
}

TEST(XdgTrashSource, FullWhenTheFilesFolderHasAnyEntry) {
  QTemporaryDir dir;
  const QString files = dir.path() + "/Trash/files";
  XdgTrashSource trash(files);
  EXPECT_EQ(trash.isFull(), false);  // never used: no folder yet

  ASSERT_TRUE(QDir().mkpath(files));
  EXPECT_EQ(trash.isFull(), false);

  QFile hidden(files + "/.config");
  ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
  hidden.close();
  EXPECT_EQ(trash.isFull(), true);  // a trashed dot file is still rubbish

  ASSERT_TRUE(QFile::remove(files + "/.config"));
  ASSERT_TRUE(QDir().mkpath(files + "/old folder"));
  EXPECT_EQ(trash.isFull(), true);

  QFile notAFolder(dir.path() + "/plain");
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  // An existing path that is not a folder gives no answer, while a missing path, as at the top of
  // this test, counts as empty.
  EXPECT_EQ(XdgTrashSource(dir.path() + "/plain").isFull(), std::nullopt);
}
