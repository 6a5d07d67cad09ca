// Applications that stop answering, over fake responsiveness.
#include <gtest/gtest.h>

#include "monitors/HangMonitor.h"
#include "platform/fake/FakeHangSource.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/monitors/Changes.h"

using namespace kibblet;
using kibblet::testing::Changes;
using platform::AppResponsiveness;

namespace {

// The monitor is given this id as its own, and an entry carrying it is never counted, even when
// marked hung.
const QString kOwn = QStringLiteral("com.morrowfen.Kibblet");

// The first flag marks an ordinary application and the second a hung one, so these two helpers
// differ only in the last field.
AppResponsiveness hung(const char* id) { return {QString::fromLatin1(id), true, true}; }
AppResponsiveness fine(const char* id) { return {QString::fromLatin1(id), true, false}; }

struct HangMonitorTest : ::testing::Test {
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  platform::FakeHangSource source;
  HangMonitor monitor{source, scheduler, kOwn};

  // Advancing by zero runs the work that is already due, so the first poll has happened when this
  // returns and no virtual time has passed.
  void start() {
    monitor.setIsRunning(true);
    scheduler.advance(0);
  }
  void nextPoll() { scheduler.advance(HangMonitor::kPollInterval); }
};

}  // namespace

TEST_F(HangMonitorTest, EachApplicationThatStopsAnsweringCountsOnceUntilItRecovers) {
  // Count and id are watched as one pair, so the order in which the monitor writes them becomes
  // visible.
  Changes<std::pair<int64_t, std::optional<QString>>> counted{
      [this] { return std::pair(monitor.hangCount(), monitor.latestBundleID()); }};
  source.apps = {fine("editor"), hung("browser")};
  start();
  EXPECT_EQ(monitor.hangCount(), 1) << "hung already at the first poll";
  EXPECT_EQ(monitor.latestBundleID(), u"browser"_qs);

  // Browser was counted at the first poll, so only editor and zeta are new: 1 + 2 = 3. The list is
  // out of id order on purpose, which shows that the source's order does not decide the latest id.
  source.apps = {hung("zeta"), hung("editor"), hung("browser")};
  nextPoll();
  EXPECT_EQ(monitor.hangCount(), 3);
  EXPECT_EQ(monitor.latestBundleID(), u"zeta"_qs) << "the last of the new ones in id order";
  // The id is written before the count rises: the observer saw editor with count 2.
  EXPECT_NE(std::find(counted.seen().begin(), counted.seen().end(),
                      std::pair<int64_t, std::optional<QString>>(2, u"editor"_qs)),
            counted.seen().end());
  // This pair would appear if the count rose to 2 while the id still named the earlier
  // application.
  EXPECT_EQ(std::find(counted.seen().begin(), counted.seen().end(),
                      std::pair<int64_t, std::optional<QString>>(2, u"browser"_qs)),
            counted.seen().end());

  for (int i = 0; i < 5; ++i) nextPoll();
  EXPECT_EQ(monitor.hangCount(), 3);
  // Recovery takes browser out of the hung set but leaves the count at 3. Its next hang is then a
  // new one and makes 4.
  source.apps = {hung("zeta"), hung("editor"), fine("browser")};
  nextPoll();
  EXPECT_EQ(monitor.hungBundleIDs(), (QSet<QString>{u"zeta"_qs, u"editor"_qs}));
  source.apps = {hung("zeta"), hung("editor"), hung("browser")};
  nextPoll();
  EXPECT_EQ(monitor.hangCount(), 4);
}

TEST_F(HangMonitorTest, OnlyOtherOrdinaryApplicationsWithAnIdAreConsidered) {
  // All three are marked hung and each fails one other condition: the monitor's own id, not an
  // ordinary application, no id.
  source.apps = {{kOwn, true, true}, {u"helper"_qs, false, true}, {QString(), true, true}};
  start();
  nextPoll();
  EXPECT_EQ(monitor.hangCount(), 0);
  EXPECT_TRUE(monitor.hungBundleIDs().isEmpty());
  // Two windows of one application, one hung: the application is hung.
  source.apps = {fine("editor"), hung("editor")};
  nextPoll();
  EXPECT_EQ(monitor.hungBundleIDs(), QSet<QString>{u"editor"_qs});
}

TEST_F(HangMonitorTest, StoppingEmptiesTheSetSoARestartCountsAgain) {
  source.apps = {hung("browser")};
  start();
  // Switching on a running monitor must not start a second round of polling, so the source has
  // still been asked once.
  monitor.setIsRunning(true);
  scheduler.advance(0);
  EXPECT_EQ(source.polls, 1);
  monitor.setIsRunning(false);
  EXPECT_TRUE(monitor.hungBundleIDs().isEmpty());
  scheduler.advance(10);
  EXPECT_EQ(source.polls, 1);
  // The count outlives the stop while the hung set does not, so the same hung browser counts
  // again: 1 + 1 = 2.
  start();
  EXPECT_EQ(monitor.hangCount(), 2);
  EXPECT_EQ(monitor.latestBundleID(), u"browser"_qs);
}
