// The tray menu's model: its items in each state of the settings and the focus timer, and what
// each item does.
#include <gtest/gtest.h>

#include "tests/ui/MenuFixture.h"

using namespace kibblet;

namespace {

// One line per item: "---" for a separator, "(text)" for an unselectable line, "[off]" for a
// disabled button, "> title: a | b" for a submenu, a shortcut in braces.
QStringList outline(const std::vector<MenuBarItem>& items) {
  QStringList lines;
  for (const MenuBarItem& item : items) {
    switch (item.kind) {
      case MenuBarItem::Kind::separator:
        lines << "---";
        break;
      case MenuBarItem::Kind::text:
        // No expected outline contains "[on]", so a text line that became selectable would break
        // the comparison.
        lines << "(" + item.title + ")" + (item.enabled ? " [on]" : "");
        break;
      case MenuBarItem::Kind::submenu: {
        QStringList children;
        // Just the titles of the children are kept; their enabled state and shortcuts do not show
        // in the outline.
        for (const MenuBarItem& child : item.items) children << child.title;
        lines << "> " + item.title + ": " + children.join(" | ");
        break;
      }
      case MenuBarItem::Kind::button:
        lines << item.title + (item.enabled ? "" : " [off]") +
                     (item.shortcut.isEmpty() ? "" : " {" + item.shortcut + "}");
        break;
    }
  }
  return lines;
}

// Searches depth first, testing an item before its children, and returns the first match or null.
// The pointer leads into the caller's vector, so that vector must stay alive while it is used.
const MenuBarItem* find(const std::vector<MenuBarItem>& items, const QString& title) {
  for (const MenuBarItem& item : items) {
    if (item.title == title) return &item;
    if (const MenuBarItem* child = find(item.items, title)) return child;
  }
  return nullptr;
}

struct MenuBarContentTest : ::testing::Test, kibblet::testing::MenuFixture {
  // Chooses the item titled `title` as the menu stands now.
  void choose(const QString& title) {
    // Held in a local because find() returns a pointer into it.
    const auto items = content.items();
    const MenuBarItem* item = find(items, title);
    // A failed ASSERT leaves choose() before the null is dereferenced, but the test that called it
    // carries on.
    ASSERT_NE(item, nullptr) << title.toStdString();
    ASSERT_TRUE(item->enabled) << title.toStdString();
    ASSERT_TRUE(item->action) << title.toStdString();
    item->action();
  }
};

}  // namespace

TEST_F(MenuBarContentTest, ItemsFollowTheSettingsTimerAndUpdates) {
  struct Case {
    const char* name;
    bool visible;
    QStringList squad;
    // Empty means that no session is running.
    std::optional<int64_t> focusMinutes;
    bool canCheck;
    QString petLine;
    QStringList focusLines;
  };
  const QStringList idle{"> Start Focus Timer: 25 Minutes | 50 Minutes"};
  // Plural wording starts at two pets: a squad of one and an empty squad both give "Hide Pet".
  const Case cases[] = {
      {"shown, one pet, idle", true, {"corgi"}, std::nullopt, false, "Hide Pet", idle},
      {"hidden", false, {"corgi"}, std::nullopt, false, "Show Pet", idle},
      {"two pets shown", true, {"corgi", "fox"}, std::nullopt, true, "Hide Pets", idle},
      {"two pets hidden", false, {"corgi", "fox"}, std::nullopt, false, "Show Pets", idle},
      {"no pets", true, {}, std::nullopt, false, "Hide Pet", idle},
      // 09:00 UTC is 10:00 in Berlin.
      {"25-minute session",
       true,
       {"corgi"},
       25,
       false,
       "Hide Pet",
       {"(Focus ends at 10:25)", "Stop Focus Timer"}},
      {"180-minute session",
       false,
       {"corgi"},
       180,
       true,
       "Show Pet",
       {"(Focus ends at 13:00)", "Stop Focus Timer"}},
  };
  // The stores carry over from case to case, so each pass sets all four inputs. The 180-minute
  // case starts while the 25-minute session is still running and has to replace it: no time
  // passes, so it ends at 12:00 UTC, 13:00 in Berlin.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.setPetVisible(c.visible);
    settings.setSquad(c.squad);
    if (c.focusMinutes)
      timer.start(*c.focusMinutes);
    else
      timer.stop();
    canCheckForUpdates.set(c.canCheck);

    // The focus lines begin at index 4, after two items and two separators. Later tests read that
    // index directly.
    QStringList expected{"Happiness Meter…", "---", c.petLine, "---"};
    expected << c.focusLines;
    expected << "---"
             << "Settings… {Ctrl+,}"
             << QString(c.canCheck ? "Check for Updates…" : "Check for Updates… [off]") << "---"
             << "Quit Kibblet {Ctrl+Q}";
    EXPECT_EQ(outline(content.items()), expected);
  }
}

TEST_F(MenuBarContentTest, TheEndTimeIsInTheLocalZoneAndTheLocalesShortFormat) {
  timer.start(50);
  // The zone changes after the session has started and after the menu was built, so the text must
  // look the zone up each time. The end itself stays the same instant.
  wall.setZone(QTimeZone("America/New_York"));  // 09:50 UTC is 04:50 in New York
  const QDateTime end = *timer.endDate();
  EXPECT_EQ(content.focusEndsText(end), "Focus ends at 04:50");

  MenuBarContent german{settings, timer, wall, actions(), QLocale(QLocale::German)};
  wall.setZone(QTimeZone("Asia/Kolkata"));  // 09:50 UTC is 15:20 in Kolkata
  // The locale affects the format of the time; the words around it stay English.
  EXPECT_EQ(german.focusEndsText(end), "Focus ends at 15:20");
  MenuBarContent american{settings, timer, wall, actions(),
                          QLocale(QLocale::English, QLocale::UnitedStates)};
  // The time is 15:20, which this locale writes on a twelve-hour clock. Comparing just the start
  // leaves open how the rest is spelled and spaced.
  EXPECT_TRUE(american.focusEndsText(end).startsWith("Focus ends at 3:20"))
      << american.focusEndsText(end).toStdString();
}

TEST_F(MenuBarContentTest, ThePetItemFlipsVisibilityAndStoresIt) {
  choose("Hide Pet");
  EXPECT_FALSE(settings.isPetVisible());
  // The key is written out here, so renaming the stored key would fail the test.
  EXPECT_EQ(defaults->boolean("isPetVisible"), false);
  // Finding this title also proves that the item was renamed after the first choice.
  choose("Show Pet");
  EXPECT_TRUE(settings.isPetVisible());
  EXPECT_EQ(defaults->boolean("isPetVisible"), true);
}

TEST_F(MenuBarContentTest, StartingFiftyMinutesThenStoppingCountsNoSession) {
  choose("50 Minutes");
  ASSERT_TRUE(timer.endDate());
  // 50 minutes from 09:00 UTC is 09:50, shown as 10:50 in Berlin.
  EXPECT_EQ(*timer.endDate(), nine.addSecs(50 * 60));
  EXPECT_EQ(outline(content.items())[4], "(Focus ends at 10:50)");

  pass(10 * 60);
  choose("Stop Focus Timer");
  EXPECT_EQ(timer.endDate(), std::nullopt);
  EXPECT_EQ(outline(content.items())[4], "> Start Focus Timer: 25 Minutes | 50 Minutes");
  // This goes past the old end: 10 + 60 minutes against a session of 50. A timer left running
  // would have counted it.
  pass(3600);
  EXPECT_EQ(timer.completedCount(), 0);

  // A session left to run out is counted, and the menu offers the lengths again.
  choose("25 Minutes");
  // Exactly the length of the session, so reaching the end time is enough to complete it.
  pass(25 * 60);
  EXPECT_EQ(timer.completedCount(), 1);
  EXPECT_EQ(timer.endDate(), std::nullopt);
}

TEST_F(MenuBarContentTest, WindowUpdateAndQuitItemsCallOut) {
  choose("Happiness Meter…");
  choose("Settings…");
  // The fixture starts with checks not allowed, and choose() fails on a disabled item.
  canCheckForUpdates.set(true);
  choose("Check for Updates…");
  choose("Quit Kibblet");
  EXPECT_EQ(calls, QStringList({"happiness", "settings", "update check", "quit"}));

  // The text line does nothing and cannot be chosen.
  timer.start(25);
  const auto items = content.items();
  EXPECT_FALSE(items[4].enabled);
  EXPECT_FALSE(items[4].action);
}

TEST_F(MenuBarContentTest, EveryValueTheMenuShowsIsObserved) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // The cases run in order on the same stores: "session end" needs the session started by the case
  // before it.
  const Case cases[] = {
      {"visibility", [this] { settings.setPetVisible(false); }},
      {"squad",
       [this] {
         settings.setSquad({"corgi", "fox"});
       }},
      {"session start", [this] { timer.start(25); }},
      {"session end", [this] { pass(25 * 60); }},
      {"update check allowed", [this] { canCheckForUpdates.set(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int changes = 0;
    // The menu is built anew inside track() for each case, so what is watched matches the state
    // the change will start from.
    auto watch = platform::track([this] { (void)content.items(); }, [&] { ++changes; });
    c.change();
    // With no notification the open menu would go stale; a second one would mean the change was
    // announced twice.
    EXPECT_EQ(changes, 1);
    // The callback refers to a counter local to this pass, so the watch must end with it.
    watch.cancel();
  }
}
