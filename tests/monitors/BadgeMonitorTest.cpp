// New badges and starting bounces over fake dock state, and the launcher-entry messages the Linux
// source reads badges from.
// GLib first: Qt's keyword macros clash with its headers.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include "monitors/BadgeMonitor.h"
#include "platform/fake/FakeBadgeSource.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/linux/LauncherEntries.h"
#include "tests/monitors/Changes.h"

using namespace kibblet;
using kibblet::testing::Changes;
using platform::AppBadgeState;

namespace {

// Runs a BadgeMonitor over a list of application states that each test replaces between polls, and
// checks what the monitor makes of the difference. Badges and bounces differ at the first poll:
// badges are recorded without counting, while an application already bouncing counts at once.
// Within one poll, applications are handled in id order, and the latest id is written before its
// count goes up. The last tests feed launcher-entry messages straight into LauncherEntries,
// without a monitor.
const QString kOwn = QStringLiteral("com.morrowfen.Kibblet");

// An ordinary application that isn't bouncing, so in these tests its label is what can move a
// counter.
AppBadgeState badge(const char* id, std::optional<QString> label) {
  return {QString::fromLatin1(id), true, false, std::move(label)};
}
// Has no label, so it can move the bounce counter but not the badge counter.
AppBadgeState bouncing(const char* id) { return {QString::fromLatin1(id), true, true, {}}; }

// What an observer of the counter saw as the latest id when the count first reached `count`.
std::optional<QString> latestWhenCountReached(
    const std::vector<std::pair<int64_t, std::optional<QString>>>& seen, int64_t count) {
  // Takes the first match, since later changes may show the same count with another id. An empty
  // result can mean that the count was never seen or that no id was set by then.
  for (const auto& [c, latest] : seen)
    if (c == count) return latest;
  return std::nullopt;
}

// The monitor refers to the source and the scheduler, so they are declared before it and outlive
// it.
struct BadgeMonitorTest : ::testing::Test {
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  platform::FakeBadgeSource source;
  BadgeMonitor monitor{source, scheduler, kOwn};

  // Also used to restart. Advancing by zero runs the first poll, which would otherwise still be
  // waiting.
  void start() {
    monitor.setIsRunning(true);
    scheduler.advance(0);
  }
  void nextPoll() { scheduler.advance(BadgeMonitor::kPollInterval); }
};

}  // namespace

// Labels are compared without the spaces and tabs around them. When both are whole numbers, the
// new one must be greater: " 5" after "10" isn't new, although the texts differ, and "05" after
// "5" is the same number. Otherwise a label that isn't blank is new when its text differs, and
// case counts. No label and a blank one are treated alike.
TEST(BadgeRuleTest, NewBadges) {
  const std::optional<QString> none;
  struct Case {
    std::optional<QString> before, now;
    bool isNew;
  } const cases[] = {
      {u"2"_qs, u"3"_qs, true},
      {u"3"_qs, u"2"_qs, false},
      {u"3"_qs, u"3"_qs, false},
      {u"3"_qs, u" 4 "_qs, true},
      {u"3"_qs, u"\t3 "_qs, false},
      {u"10"_qs, u" 5"_qs, false},
      {u"3"_qs, u"."_qs, true},
      {none, u"3"_qs, true},
      {u"  "_qs, u"3"_qs, true},
      {u"3"_qs, u" "_qs, false},
      {u"3"_qs, none, false},
      {u"4"_qs, u"+5"_qs, true},
      {u"5"_qs, u"05"_qs, false},
      {u"-2"_qs, u"-1"_qs, true},
      {u"new"_qs, u"New"_qs, true},
      {u"a"_qs, u"a"_qs, false},
      // Beyond the 64-bit range the texts are compared as texts: they differ.
      {u"99999999999999999999"_qs, u"1"_qs, true},
      // A line break stays, so this is text, and it differs from "3".
      {u"3"_qs, u"\n3"_qs, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.before.value_or(u"<none>"_qs).toStdString() << " -> "
                                      << c.now.value_or(u"<none>"_qs).toStdString());
    EXPECT_EQ(BadgeMonitor::isNewBadge(c.before, c.now), c.isNew);
  }
}

TEST_F(BadgeMonitorTest, TheFirstPollRecordsBadgesAndLaterPollsCountNewOnes) {
  source.apps = {badge("mail", u"3"_qs), badge("chat", u"1"_qs)};
  start();
  EXPECT_EQ(monitor.newBadgeCount(), 0);

  // Set up after the first poll, so that it records just the changes made by the later ones.
  Changes<std::pair<int64_t, std::optional<QString>>> counted{
      [this] { return std::pair(monitor.newBadgeCount(), monitor.latestBundleID()); }};
  source.apps = {badge("mail", u"4"_qs), badge("chat", u"2"_qs)};
  nextPoll();
  EXPECT_EQ(monitor.newBadgeCount(), 2);
  // In id order, each id written before its count: chat then mail.
  ASSERT_FALSE(counted.seen().empty());
  EXPECT_EQ(latestWhenCountReached(counted.seen(), 1), u"chat"_qs);
  EXPECT_EQ(latestWhenCountReached(counted.seen(), 2), u"mail"_qs);
  EXPECT_EQ(monitor.latestBundleID(), u"mail"_qs);

  source.apps = {badge("mail", u"4"_qs)};  // chat's badge goes: not new
  nextPoll();
  EXPECT_EQ(monitor.newBadgeCount(), 2);
  // The label is the same "2" as two polls ago, but the comparison is with the previous poll,
  // where chat had no badge.
  source.apps = {badge("mail", u"4"_qs), badge("chat", u"2"_qs)};  // and is back: new
  nextPoll();
  EXPECT_EQ(monitor.newBadgeCount(), 3);
  EXPECT_EQ(monitor.latestBundleID(), u"chat"_qs);
}

TEST_F(BadgeMonitorTest, OnlyOtherOrdinaryApplicationsWithAnIdCount) {
  // Starting with no applications makes each badge or bounce below a new one, so zero counts show
  // that the entries were filtered out and not merely recorded.
  source.apps = {};
  start();
  // The first three entries would count both a badge and a bounce, but each fails one condition:
  // it is the monitor's own application, not an ordinary one, or has no id. If the first mail
  // entry won over the second, its 7 would count as a new badge.
  source.apps = {
      {kOwn, true, true, u"9"_qs},
      {u"tray.helper"_qs, false, true, u"9"_qs},
      {QString(), true, true, u"9"_qs},
      // Two entries of one application: the later badge replaces the earlier.
      badge("mail", u"7"_qs),
      badge("mail", QString()),
  };
  nextPoll();
  EXPECT_EQ(monitor.bounceCount(), 0);
  EXPECT_EQ(monitor.newBadgeCount(), 0);
  EXPECT_TRUE(monitor.bouncingBundleIDs().isEmpty());
}

TEST_F(BadgeMonitorTest, EachApplicationThatStartsBouncingCountsOnce) {
  source.apps = {bouncing("zeta")};
  start();
  EXPECT_EQ(monitor.bounceCount(), 1) << "already bouncing at the first poll";

  Changes<std::pair<int64_t, std::optional<QString>>> counted{
      [this] { return std::pair(monitor.bounceCount(), monitor.latestBouncingBundleID()); }};
  // Zeta was bouncing before and adds nothing. Alpha and beta are new and are counted in id order,
  // not list order, so beta is the latest.
  source.apps = {bouncing("zeta"), bouncing("beta"), bouncing("alpha")};
  nextPoll();
  EXPECT_EQ(monitor.bounceCount(), 3);
  EXPECT_EQ(monitor.latestBouncingBundleID(), u"beta"_qs);
  EXPECT_EQ(latestWhenCountReached(counted.seen(), 2), u"alpha"_qs);
  EXPECT_EQ(latestWhenCountReached(counted.seen(), 3), u"beta"_qs);
  EXPECT_EQ(monitor.bouncingBundleIDs(), (QSet<QString>{u"zeta"_qs, u"beta"_qs, u"alpha"_qs}));

  for (int i = 0; i < 5; ++i) nextPoll();
  EXPECT_EQ(monitor.bounceCount(), 3);
  // Beta and alpha leave the set of bouncing applications here, which is what lets alpha count
  // again at the next poll.
  source.apps = {bouncing("zeta")};
  nextPoll();
  source.apps = {bouncing("zeta"), bouncing("alpha")};
  nextPoll();
  EXPECT_EQ(monitor.bounceCount(), 4) << "a bounce that stopped and started again";
}

TEST_F(BadgeMonitorTest, StoppingForgetsTheBouncesAndTheBadges) {
  source.apps = {bouncing("mail"), badge("chat", u"1"_qs)};
  start();
  // Starting a running monitor changes nothing: there is still one poll, and mail's bounce isn't
  // counted twice.
  monitor.setIsRunning(true);
  scheduler.advance(0);
  EXPECT_EQ(source.polls, 1);
  EXPECT_EQ(monitor.bounceCount(), 1);

  monitor.setIsRunning(false);
  EXPECT_TRUE(monitor.bouncingBundleIDs().isEmpty());
  const int polls = source.polls;
  scheduler.advance(10);
  EXPECT_EQ(source.polls, polls);

  // Chat went from 1 to 5 during the stop. As the old badges are forgotten, there is nothing to
  // compare the 5 with, and it is just recorded. Mail is counted again because the set of bouncing
  // applications was emptied too.
  source.apps = {bouncing("mail"), badge("chat", u"5"_qs)};
  start();
  EXPECT_EQ(monitor.bounceCount(), 2) << "still bouncing after a restart";
  EXPECT_EQ(monitor.newBadgeCount(), 0) << "the first poll after a restart records badges";
}

TEST(LauncherEntriesTest, DesktopIDsFromAppURIs) {
  struct Case {
    const char* uri;
    const char* id;
  } const cases[] = {
      {"application://org.gnome.Evolution.desktop", "org.gnome.Evolution"},
      {"application://thunderbird.desktop", "thunderbird"},
      {"application://my_app-2.desktop", "my_app-2"},
      {"application://.desktop", ""},
      {"application://../../etc/passwd.desktop", ""},
      {"application://a/b.desktop", ""},
      {"application://a b.desktop", ""},
      {"application://.hidden.desktop", ""},
      {"file:///usr/share/applications/x.desktop", ""},
      {"application://thunderbird", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::LauncherEntries::desktopID(QString::fromLatin1(c.uri)),
              QString::fromLatin1(c.id))
        << c.uri;
}

TEST(LauncherEntriesTest, UpdatesMergeAndVanishWithTheirSender) {
  platform::LauncherEntries entries(false);
  auto update = [&](const char* sender, const char* uri, GVariant* props) {
    // g_variant_new returns a floating reference. Sinking it makes this function the owner, so the
    // variant lives through apply and is released by the unref below.
    GVariant* params = g_variant_ref_sink(g_variant_new("(s@a{sv})", uri, props));
    entries.apply(QString::fromLatin1(sender), params);
    g_variant_unref(params);
  };
  auto props = [](const char* text) {
    return g_variant_parse(G_VARIANT_TYPE("a{sv}"), text, nullptr, nullptr, nullptr);
  };

  update(":1.5", "application://mail.desktop", props("{'count': <int64 3>}"));
  ASSERT_EQ(entries.entries().count(u"mail"_qs), 1u);
  EXPECT_EQ(entries.entries().at(u"mail"_qs).label(), std::nullopt) << "count not visible yet";
  // This message doesn't repeat the count. The 3 comes from the message before, so properties must
  // be merged into the entry and not replace it.
  update(":1.5", "application://mail.desktop", props("{'count-visible': <true>}"));
  EXPECT_EQ(entries.entries().at(u"mail"_qs).label(), u"3"_qs);
  // Values of other types are ignored; the rest of the message still applies.
  update(":1.5", "application://mail.desktop",
         props("{'count': <'12'>, 'urgent': <true>, 'count-visible': <int32 0>}"));
  // The count stays 3 and visible because a text and an int32 are not the types expected for those
  // two keys, while urgent, a proper boolean, is taken.
  EXPECT_EQ(entries.entries().at(u"mail"_qs).label(), u"3"_qs);
  EXPECT_TRUE(entries.entries().at(u"mail"_qs).urgent);
  // Not a desktop file, or not the signal's signature: nothing.
  update(":1.6", "application://../x.desktop", props("{'count': <int64 1>}"));
  GVariant* wrong = g_variant_ref_sink(g_variant_new("(s)", "application://chat.desktop"));
  entries.apply(u":1.6"_qs, wrong);
  g_variant_unref(wrong);
  EXPECT_EQ(entries.entries().size(), 1u);

  update(":1.7", "application://chat.desktop",
         props("{'count': <int64 1>, 'count-visible': <true>}"));
  // Entries belong to the bus name that sent them: mail came from :1.5 and goes, chat came from
  // :1.7 and stays.
  entries.senderGone(u":1.5"_qs);
  EXPECT_EQ(entries.entries().count(u"mail"_qs), 0u);
  EXPECT_EQ(entries.entries().count(u"chat"_qs), 1u);
}
