#include "widget/PetWidgetHost.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include "WidgetTesting.h"
#include "platform/fake/VirtualScheduler.h"
#include "widget/SnapshotFile.h"
#include "widget/SnapshotWatch.h"

using namespace kibblet;
using kibblet::widget_testing::writeSnapshotFile;

namespace {

const QDateTime kStart(QDate(2026, 3, 5), QTime(9, 30), QTimeZone::utc());

// The host on virtual time: the wall clock follows the scheduler's clock.
struct HostFixture : ::testing::Test {
  platform::ManualClock monotonic{0};
  platform::VirtualScheduler scheduler{monotonic};
  platform::FixedWallClock wall{kStart, QTimeZone::utc()};
  int loads = 0;
  int64_t percent = 10;
  PetProvider provider{wall, [this] {
                         ++loads;
                         return std::optional(WidgetSnapshot{"m", percent, std::nullopt, "t"});
                       }};
  std::vector<PetEntry> shown;
  PetWidgetHost host{provider, scheduler, wall, [this](const PetEntry& e) { shown.push_back(e); }};

  void advance(double seconds) {
    // Both clocks move together, in small steps so the wall clock is right when a task runs.
    for (double done = 0; done < seconds; done += 1) {
      wall.advance(1);
      scheduler.advance(1);
    }
  }
};

// Waits for `done` on the real event loop, at most a few seconds; true when it happened.
bool processEventsUntil(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  if (!done()) loop.exec();
  return done();
}

}  // namespace

TEST_F(HostFixture, ShowsAnEntryAtStartAndAgainEvery900Seconds) {
  host.start();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (PetEntry{kStart, {"m", 10, std::nullopt, "t"}}));
  percent = 60;
  advance(899);
  EXPECT_EQ(shown.size(), 1u);
  advance(1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].snapshot.percent, 60);
  EXPECT_EQ(shown[1].date, kStart.addSecs(900));
  advance(900);
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(scheduler.pendingSleeps(), 1u);
}

// Changes within one turn read the file once, and the next refresh counts from that reading.
TEST_F(HostFixture, AChangeReloadsOnceAndPutsOffTheRefresh) {
  host.start();
  advance(500);
  host.reload();
  host.reload();
  host.reload();
  EXPECT_EQ(loads, 1);
  scheduler.drain();
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(shown.size(), 2u);
  advance(899);
  EXPECT_EQ(loads, 2);
  advance(1);
  EXPECT_EQ(loads, 3);
  EXPECT_EQ(scheduler.pendingSleeps(), 1u);
}

TEST_F(HostFixture, NothingRunsAfterTheHostIsGone) {
  auto other = std::make_unique<PetWidgetHost>(provider, scheduler, wall,
                                               [this](const PetEntry& e) { shown.push_back(e); });
  other->start();
  other->reload();
  other.reset();
  const size_t before = shown.size();
  advance(2000);
  EXPECT_EQ(shown.size(), before);
}

struct WatchFixture : ::testing::Test {
  QTemporaryDir root;
  QString folder = root.path() + "/Kibblet/Shared";
  FileSystemSnapshotWatch watch;
  int changes = 0;
  void start() {
    watch.watch(folder, WidgetSnapshot::kFileName, [this] { ++changes; });
  }
};

// The file is replaced by a rename: each replacement is seen, not only the first.
TEST_F(WatchFixture, SeesEveryAtomicReplacement) {
  ASSERT_TRUE(writeSnapshotFile(folder, sampleSnapshot().encode()));
  start();
  EXPECT_TRUE(watch.watchedPaths().contains(folder));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const int before = changes;
    ASSERT_TRUE(writeSnapshotFile(folder, widget_testing::wishful().encode()));
    EXPECT_TRUE(processEventsUntil([&] { return changes > before; }));
  }
}

// Before the application first runs there is no folder; its first snapshot is still seen.
TEST_F(WatchFixture, SeesTheFirstSnapshotInAFolderMadeLater) {
  start();
  EXPECT_TRUE(watch.watchedPaths().contains(root.path()));
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(processEventsUntil([&] { return watch.watchedPaths().contains(folder); }));
  const int before = changes;
  ASSERT_TRUE(writeSnapshotFile(folder, sampleSnapshot().encode()));
  EXPECT_TRUE(processEventsUntil([&] { return changes > before; }));
}

// From the application's write to the entry shown, through the real folder watch.
TEST_F(WatchFixture, AReplacedSnapshotIsShown) {
  platform::ManualClock monotonic{0};
  platform::VirtualScheduler scheduler{monotonic};
  const platform::FixedWallClock wall{kStart, QTimeZone::utc()};
  const PetProvider provider(wall, folder);
  std::optional<PetEntry> shown;
  PetWidgetHost host(provider, scheduler, wall, [&](const PetEntry& e) { shown = e; });
  watch.watch(folder, WidgetSnapshot::kFileName, [&] { host.reload(); });
  host.start();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->snapshot, sampleSnapshot());

  ASSERT_TRUE(writeSnapshotFile(folder, widget_testing::wishful().encode()));
  EXPECT_TRUE(processEventsUntil([&] {
    scheduler.drain();
    return shown->snapshot == widget_testing::wishful();
  }));
}
