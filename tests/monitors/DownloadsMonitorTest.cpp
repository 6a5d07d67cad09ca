/*
 * Drives DownloadsMonitor with a fake folder and a virtual clock, so each read happens at an exact
 * moment. A start watches the folder and takes a silent first listing; a later change schedules a
 * delayed read, which compares the new listing with the names already known and raises the count
 * when a finished download has appeared. The tests follow that path through renames, repeated
 * changes, stops and failures, then check the rule for finished names by itself.
 */
#include "monitors/DownloadsMonitor.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/fake/FakeDownloadFolder.h"
#include "platform/fake/VirtualScheduler.h"

using kibblet::DownloadsMonitor;
using kibblet::DownloadSource;
using kibblet::platform::FakeDownloadFolder;
using kibblet::platform::ManualClock;
using kibblet::platform::VirtualScheduler;

namespace {
const QByteArray kOrigin = "https://example.org/film.mov";

// Members are built in declaration order, so the clock exists before the scheduler, and the folder
// and scheduler before the monitor that uses them.
struct Fixture {
  ManualClock clock;
  VirtualScheduler scheduler{clock};
  FakeDownloadFolder folder;
  DownloadsMonitor monitor{folder, scheduler};

  // The folder changes and the read a second later has run.
  void changeAndRead() {
    folder.change();
    scheduler.advance(DownloadsMonitor::kReadDelay);
  }
};
}  // namespace

TEST(DownloadsMonitor, CountsReadsThatFindFinishedDownloads) {
  struct Step {
    std::function<void(FakeDownloadFolder&)> act;
    // The running total after the step's read, not the rise: 1 followed by 1 would mean that the
    // second step counted nothing.
    int64_t countAfter;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"files present at the start never count",
       {{[](auto& f) { f.add("notes.txt"); }, 0}, {[](auto&) {}, 0}}},
      {"a partial download renamed to its final name counts at the read after the rename",
       {{[](auto& f) { f.add("film.mov.crdownload", kOrigin); }, 0},
        {[](auto& f) { f.rename("film.mov.crdownload", "film.mov"); }, 1}}},
      {"a final name counts once its partial sibling is gone",
       {{[](auto& f) {
           // The first read sees both names and holds film.mov back. It must not be filed as known
           // then, or removing the partial sibling would never bring the count to 1.
           f.add("film.mov", kOrigin);
           f.add("film.mov.part");
         },
         0},
        {[](auto& f) { f.remove("film.mov.part"); }, 1}}},
      {"three downloads seen by one read count once",
       {{[](auto& f) {
           // The count rises by one for a read that finds anything new, not by one per file: three
           // files give 1, then d.zip at the next read gives 2.
           f.add("a.zip", kOrigin);
           f.add("b.zip", kOrigin);
           f.add("c.zip", kOrigin);
         },
         1},
        {[](auto& f) { f.add("d.zip", kOrigin); }, 2}}},
      {"a file without an origin record is recorded and never counted",
       {{[](auto& f) { f.add("saved.txt"); }, 0},
        {[](auto& f) { f.records["saved.txt"] = kOrigin; }, 0}}},
      {"an empty record does not count; an undecodable one does",
       {{[](auto& f) { f.add("empty.bin", QByteArray()); }, 0},
        {[](auto& f) { f.add("odd.bin", QByteArray("\xff\xfe", 2)); }, 1}}},
      {"hidden files and partial downloads never count",
       {{[](auto& f) {
           f.add(".film.mov", kOrigin);
           // The suffix is matched without regard to case.
           f.add("film.mov.CRDOWNLOAD", kOrigin);
           f.add("film.opdownload", kOrigin);
         },
         0}}},
      {"deleting counts nothing and forgets the name",
       {{[](auto& f) { f.remove("old.zip"); }, 0},
        {[](auto& f) { f.add("old.zip", kOrigin); }, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture t;
    // Present before the start, so the first listing records it silently. The last case needs it
    // there: once its removal has been read, the same name counts as new.
    t.folder.add("old.zip", kOrigin);
    t.monitor.setIsRunning(true);
    ASSERT_TRUE(t.folder.isWatching());
    int index = 0;
    for (const auto& step : c.steps) {
      SCOPED_TRACE(index++);
      step.act(t.folder);
      t.changeAndRead();
      EXPECT_EQ(t.monitor.arrivedCount(), step.countAfter);
    }
    EXPECT_EQ(t.monitor.latestSource(), DownloadSource::download);
  }
}

TEST(DownloadsMonitor, ReadsOnceASecondAfterTheFirstChange) {
  Fixture t;
  t.monitor.setIsRunning(true);
  // A repeated start must not list again, which is why one listing is expected below.
  t.monitor.setIsRunning(true);
  EXPECT_EQ(t.folder.listings, 1);  // the silent first listing

  t.folder.change();
  t.scheduler.advance(0.5);
  t.folder.change();
  // The time is now 0.9 s after the first change. Later changes do not push the read back, so the
  // next 0.1 s brings it.
  t.scheduler.advance(0.4);
  t.folder.change();
  EXPECT_EQ(t.folder.listings, 1);
  t.scheduler.advance(0.1);
  EXPECT_EQ(t.folder.listings, 2);  // 1 s after the first change, not the last

  // The earlier read is done, so the change at 1.2 s opens a delay of its own and its read falls
  // at 2.2 s.
  t.scheduler.advance(0.2);
  t.folder.change();
  t.scheduler.advance(0.99);
  EXPECT_EQ(t.folder.listings, 2);
  t.scheduler.advance(0.01);
  EXPECT_EQ(t.folder.listings, 3);
}

TEST(DownloadsMonitor, StoppingCancelsTheScheduledReadAndForgetsTheListing) {
  Fixture t;
  t.monitor.setIsRunning(true);
  t.folder.add("film.mov", kOrigin);
  t.folder.change();
  t.monitor.setIsRunning(false);
  EXPECT_FALSE(t.folder.isWatching());
  t.scheduler.advance(5);
  EXPECT_EQ(t.folder.listings, 1);
  EXPECT_EQ(t.monitor.arrivedCount(), 0);

  // What arrived while stopped is recorded silently at the next start.
  t.monitor.setIsRunning(true);
  // The restart listed film.mov as already known, so this read finds nothing new.
  t.changeAndRead();
  EXPECT_EQ(t.monitor.arrivedCount(), 0);
  t.folder.add("song.mp3", kOrigin);
  t.changeAndRead();
  EXPECT_EQ(t.monitor.arrivedCount(), 1);
}

TEST(DownloadsMonitor, FailuresCountNothing) {
  {
    SCOPED_TRACE("no Downloads folder");
    Fixture t;
    t.folder.path.reset();
    t.monitor.setIsRunning(true);
    EXPECT_FALSE(t.folder.isWatching());
    EXPECT_EQ(t.folder.listings, 0);
  }
  {
    SCOPED_TRACE("a folder that cannot be watched is not listed");
    Fixture t;
    t.folder.watchable = false;
    t.monitor.setIsRunning(true);
    EXPECT_EQ(t.folder.listings, 0);
  }
  {
    SCOPED_TRACE("a failed first listing leaves the monitor inert until the next start");
    Fixture t;
    t.folder.listable = false;
    t.monitor.setIsRunning(true);
    // Being able to list again is not enough: without a first listing there is nothing to compare
    // with, so film.mov goes uncounted. The restart records it, and only song.mp3 counts.
    t.folder.listable = true;
    t.folder.add("film.mov", kOrigin);
    t.changeAndRead();
    EXPECT_EQ(t.monitor.arrivedCount(), 0);
    t.monitor.setIsRunning(false);
    t.monitor.setIsRunning(true);
    t.folder.add("song.mp3", kOrigin);
    t.changeAndRead();
    EXPECT_EQ(t.monitor.arrivedCount(), 1);
  }
  {
    SCOPED_TRACE("a failed later listing keeps the names known");
    Fixture t;
    t.monitor.setIsRunning(true);
    t.folder.add("film.mov", kOrigin);
    t.folder.listable = false;
    // The failed read must leave the known names as they were, so that film.mov is still new to
    // the read that succeeds.
    t.changeAndRead();
    EXPECT_EQ(t.monitor.arrivedCount(), 0);
    t.folder.listable = true;
    t.changeAndRead();
    EXPECT_EQ(t.monitor.arrivedCount(), 1);
  }
}

TEST(DownloadsMonitor, TellsFinishedDownloads) {
  struct Case {
    const char* name;
    std::set<QString> others;
    bool finished;
  };
  const Case cases[] = {
      {"film.mov", {}, true},
      {"README", {}, true},
      {"archive.", {}, true},
      {".film.mov", {}, false},
      {"film.mov.crdownload", {}, false},
      {"film.mov.Part", {}, false},
      {"film.download", {}, false},
      {"film.partial", {}, false},
      {"film.mov", {"film.mov.part"}, false},
      {"film.mov", {"film.mov.opdownload"}, false},
      {"film.mov", {"film.part"}, true},
      {"film.mov", {"film.mov.part.old"}, true},
  };
  for (const auto& c : cases) {
    std::set<QString> listing = c.others;
    // A real listing holds the name itself, so it is added to its siblings. Only the full name
    // plus a partial suffix holds a file back: film.mov.part blocks film.mov, while film.part and
    // film.mov.part.old do not.
    listing.insert(QString::fromUtf8(c.name));
    EXPECT_EQ(DownloadsMonitor::isFinishedDownload(QString::fromUtf8(c.name), listing), c.finished)
        << c.name;
  }
}
