/*
 * Checks how ScreenshotMonitor turns two inputs, the names of running programs and reports of
 * finished files, into counts of selections started, taken and cancelled. Scripted cases change a
 * fake source step by step and compare the three counts after each step. Programs are polled, so a
 * tool that opens or quits shows up when time advances, while a saved file is handled at once.
 * Separate tests cover the polling itself and the rule that tells screenshot files from others.
 */
#include "monitors/ScreenshotMonitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/FakeScreenshotSource.h"
#include "platform/fake/VirtualScheduler.h"

using kibblet::ScreenshotMonitor;
using kibblet::platform::FakeScreenshotSource;
using kibblet::platform::ManualClock;
using kibblet::platform::VirtualScheduler;
using Folder = kibblet::platform::ScreenshotSource::Folder;

namespace {
// One action and the totals expected after it. The totals run from the creation of the monitor and
// are kept when it is stopped and started again.
struct Step {
  enum Kind { toolOpens, toolQuits, wait, save, start, stop } kind;
  Folder folder = Folder::screenshots;
  QString name = {};
  // Counts after the step: started, taken, cancelled.
  int started = 0, taken = 0, cancelled = 0;
};
// Opening or quitting a tool only alters the fake's program list, so these steps expect the same
// totals as the step before them.
Step toolOpens(int s, int t, int c) { return {Step::toolOpens, {}, {}, s, t, c}; }
Step toolQuits(int s, int t, int c) { return {Step::toolQuits, {}, {}, s, t, c}; }
// Advances by exactly one poll interval, the moment at which the monitor finds out which tools
// have come or gone.
Step poll(int s, int t, int c) { return {Step::wait, {}, {}, s, t, c}; }
Step save(Folder f, const char* name, int s, int t, int c) {
  return {Step::save, f, QString::fromUtf8(name), s, t, c};
}
Step start(int s, int t, int c) { return {Step::start, {}, {}, s, t, c}; }
Step stop(int s, int t, int c) { return {Step::stop, {}, {}, s, t, c}; }
const char* kShot = "Screenshot from 2024-05-01 10-00-00.png";
}  // namespace

// A tool seen by a poll starts a selection, a file ends it as taken, and the tool's disappearance
// without a file ends it as cancelled. A file with no selection open counts as both started and
// taken, so the totals go from 0, 0 to 1, 1 in one step. Once a file was taken, the tool quitting
// cancels nothing.
TEST(ScreenshotMonitor, CountsSelectionsFromToolsAndFiles) {
  struct Case {
    const char* name;
    // With a tool already running at the start, its selection counts as over: its quitting adds
    // nothing, and it has to quit and open again before a poll counts a start.
    bool toolOpenAtStart;
    std::vector<Step> steps;
  };
  // A name that is finished twice counts once, but only within one run: after a stop and a start
  // the same name counts again and takes the totals from 1, 1 to 2, 2. Stopping cancels a
  // selection that is still open, and what happens while stopped is not made up for later.
  const Case cases[] = {
      {"a tool starts, saves and quits",
       false,
       {toolOpens(0, 0, 0), poll(1, 0, 0), save(Folder::screenshots, kShot, 1, 1, 0),
        toolQuits(1, 1, 0), poll(1, 1, 0)}},
      {"a tool quits without a file",
       false,
       {toolOpens(0, 0, 0), poll(1, 0, 0), toolQuits(1, 0, 0), poll(1, 0, 1)}},
      {"a tool saves before it was seen running",
       false,
       {toolOpens(0, 0, 0), save(Folder::pictures, "Bildschirmfoto.png", 1, 1, 0),
        toolQuits(1, 1, 0), poll(1, 1, 0)}},
      {"the desktop's own screenshot, without a tool",
       false,
       {save(Folder::screenshots, "Screenshot from 2024-05-01 10-00-00.png", 1, 1, 0),
        save(Folder::screenshots, "Screenshot from 2024-05-01 10-00-05.png", 2, 2, 0)}},
      {"pictures count only by name outside a selection",
       false,
       {save(Folder::pictures, "holiday.jpg", 0, 0, 0),
        save(Folder::pictures, "screenshot_20240501_100000.PNG", 1, 1, 0)}},
      {"hidden files, temporary files and other files never count",
       false,
       {toolOpens(0, 0, 0), poll(1, 0, 0),
        save(Folder::screenshots, ".goutputstream-7QX2", 1, 0, 0),
        save(Folder::screenshots, "Screenshot.png.Ab12Cd", 1, 0, 0),
        save(Folder::screenshots, "notes.txt", 1, 0, 0), save(Folder::screenshots, "png", 1, 0, 0),
        save(Folder::screenshots, "shot.webp", 1, 1, 0)}},
      {"the same file finished twice counts once",
       false,
       {save(Folder::screenshots, kShot, 1, 1, 0), save(Folder::screenshots, kShot, 1, 1, 0)}},
      {"a tool that stays open: each later file is a new selection",
       false,
       {toolOpens(0, 0, 0), poll(1, 0, 0), save(Folder::screenshots, "a.png", 1, 1, 0),
        save(Folder::screenshots, "b.png", 2, 2, 0), toolQuits(2, 2, 0), poll(2, 2, 0)}},
      {"a tool open at the start counts as an ended selection",
       true,
       {poll(0, 0, 0), toolQuits(0, 0, 0), poll(0, 0, 0), toolOpens(0, 0, 0), poll(1, 0, 0)}},
      {"a tool open at the start, then a file", true, {save(Folder::screenshots, kShot, 1, 1, 0)}},
      {"stopping during a selection cancels it; a restart with the tool open counts nothing",
       false,
       {toolOpens(0, 0, 0), poll(1, 0, 0), stop(1, 0, 1), start(1, 0, 1), poll(1, 0, 1),
        toolQuits(1, 0, 1), poll(1, 0, 1)}},
      {"stopping after a shot counts nothing more",
       false,
       {toolOpens(0, 0, 0), poll(1, 0, 0), save(Folder::screenshots, kShot, 1, 1, 0), stop(1, 1, 0),
        start(1, 1, 0), save(Folder::screenshots, kShot, 2, 2, 0)}},
      {"nothing is seen while stopped",
       false,
       {stop(0, 0, 0), toolOpens(0, 0, 0), poll(0, 0, 0), save(Folder::screenshots, kShot, 0, 0, 0),
        toolQuits(0, 0, 0), start(0, 0, 0), poll(0, 0, 0)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ManualClock clock;
    VirtualScheduler scheduler(clock);
    FakeScreenshotSource source;
    // Set before the monitor runs, so that its first look already finds the tool.
    if (c.toolOpenAtStart) source.programs = {QStringLiteral("bash"), QStringLiteral("spectacle")};
    ScreenshotMonitor monitor(source, scheduler);
    monitor.setIsRunning(true);
    EXPECT_EQ(monitor.startedCount(), 0);
    int index = 0;
    for (const auto& step : c.steps) {
      SCOPED_TRACE(index++);
      switch (step.kind) {
        case Step::toolOpens:
          source.programs.insert(QStringLiteral("gnome-screenshot"));
          break;
        case Step::toolQuits:
          // Empties the whole list, including the programs that a case with a tool open at the
          // start began with.
          source.programs.clear();
          break;
        case Step::wait:
          scheduler.advance(ScreenshotMonitor::kPollInterval);
          break;
        case Step::save:
          source.save(step.folder, step.name);
          break;
        case Step::start:
          monitor.setIsRunning(true);
          break;
        case Step::stop:
          monitor.setIsRunning(false);
          break;
      }
      EXPECT_EQ(monitor.startedCount(), step.started);
      EXPECT_EQ(monitor.takenCount(), step.taken);
      EXPECT_EQ(monitor.cancelledCount(), step.cancelled);
    }
  }
}

TEST(ScreenshotMonitor, PollsOnceEveryIntervalOnlyWhileRunning) {
  ManualClock clock;
  VirtualScheduler scheduler(clock);
  FakeScreenshotSource source;
  ScreenshotMonitor monitor(source, scheduler);
  EXPECT_FALSE(source.isWatching());

  monitor.setIsRunning(true);
  // A second polling loop would show below as eight reads in four intervals instead of four.
  monitor.setIsRunning(true);  // the same value starts nothing more
  EXPECT_TRUE(monitor.isRunning());
  EXPECT_TRUE(source.isWatching());
  // Taken after the start, so reads made while starting do not enter the difference.
  const int atStart = source.programReads;
  scheduler.advance(ScreenshotMonitor::kPollInterval * 4);
  EXPECT_EQ(source.programReads - atStart, 4);

  monitor.setIsRunning(false);
  EXPECT_FALSE(source.isWatching());
  const int atStop = source.programReads;
  scheduler.advance(10);
  EXPECT_EQ(source.programReads, atStop);
  // Shows that the loop has ended, rather than still waking up and doing nothing.
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
}

TEST(ScreenshotMonitor, TellsScreenshotFilesApart) {
  struct Case {
    Folder folder;
    const char* name;
    bool duringSelection;
    bool screenshot;
  };
  // In the screenshots folder an image suffix is enough, while in the pictures folder the name
  // must also point to a screenshot unless a selection is open: "cat.png" counts only during one.
  // Letter case does not matter. A leading dot or a missing or different final suffix rules a file
  // out even during a selection.
  const Case cases[] = {
      {Folder::screenshots, "anything.png", false, true},
      {Folder::screenshots, "Capture.JPEG", false, true},
      {Folder::screenshots, ".hidden.png", true, false},
      {Folder::screenshots, "Screenshot.png.part", true, false},
      {Folder::screenshots, ".png", false, false},
      {Folder::pictures, "Screenshot_20240501_100000.png", false, true},
      {Folder::pictures, "SCREENSHOT.bmp", false, true},
      {Folder::pictures, "cat.png", false, false},
      {Folder::pictures, "cat.png", true, true},
      {Folder::pictures, "Screenshot", true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        ScreenshotMonitor::isScreenshotFile(c.folder, QString::fromUtf8(c.name), c.duringSelection),
        c.screenshot)
        << c.name;
}
