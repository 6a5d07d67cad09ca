/*
 * Drives the reactions tab through its real widgets against in-memory settings and fake services.
 * Clicks travel from widget to settings at once, while changes made in the settings reach the
 * widgets through syncs posted to the scheduler. That is why the tests call settle() after
 * changing a setting and before looking at a widget. The last test leaves the tab aside and checks
 * which notification settings command is chosen for a desktop.
 */
#include "ui/ReactionsSettingsTab.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "core/RequestCounters.h"
#include "tests/ui/SettingsTesting.h"
#include "ui/SettingLabel.h"

using namespace kibblet;
using namespace kibblet::testing;

namespace {

// The settings world plus a shown tab. Passing false leaves the fake desktop without any installed
// program, which is how a test gets a tab with no notification settings to open.
struct ReactionsWorld : SettingsWorld {
  explicit ReactionsWorld(bool withNotificationSettings = true) {
    if (withNotificationSettings) {
      // Filled in before services() is called, since that call hands the desktop to
      // SettingsLinks::forDesktop.
      desktop.programs = {"gnome-control-center"};
      desktop.desktops = {"GNOME"};
    }
    SettingsServices s = services();
    tab = std::make_unique<ReactionsSettingsTab>(settings, focus, s.calendarStatus, s.links,
                                                 s.preview, scheduler);
    tab->resize(480, 600);
    tab->show();
  }
  // As a member of the derived struct, the tab is destroyed before the settings, focus and
  // scheduler in the base that it was built with.
  std::unique_ptr<ReactionsSettingsTab> tab;
};

// The titles of a section's reaction rows, in order, with its extra rows left out.
QStringList rowTitles(const FormSection& section) {
  QStringList out;
  for (QWidget* row : section.rows())
    if (auto* form = dynamic_cast<FormRow*>(row))
      if (auto* label = dynamic_cast<SettingLabel*>(form->label())) out << label->title();
  return out;
}

}  // namespace

TEST(ReactionsSettingsTab, SectionsListEveryReactionWithItsSwitch) {
  ReactionsWorld w;
  for (ReactionGroup group : kReactionGroups) {
    QStringList expected;
    for (Reaction r : reactionsIn(group)) expected << title(r);
    EXPECT_EQ(rowTitles(w.tab->section(group)), expected);
    EXPECT_EQ(w.tab->section(group).title(), title(group));
  }
  EXPECT_TRUE(w.tab->section(ReactionGroup::fun).footer());
  EXPECT_FALSE(w.tab->section(ReactionGroup::mac).footer());

  for (Reaction r : allReactions()) {
    SwitchButton& s = w.tab->reactionSwitch(r);
    // The expected state comes from the settings and not from a fixed list, so changing which
    // reactions start enabled does not break this loop.
    EXPECT_EQ(s.isChecked(), w.settings.enabledReactions().count(r) > 0);
    EXPECT_EQ(s.accessibleName(), title(r));
    EXPECT_EQ(w.tab->previewButton(r).accessibleName(), "Preview " + title(r));
  }
  SwitchButton& typing = w.tab->reactionSwitch(Reaction::typing);
  const bool was = typing.isChecked();
  typing.click();
  // The click must show up in the store and in the defaults beneath it with no settle() in
  // between. The opposite direction, a few lines down, needs one.
  EXPECT_EQ(w.settings.enabledReactions().count(Reaction::typing) > 0, !was);
  EXPECT_EQ(w.defaults->boolean(SettingsStore::reactionKey(Reaction::typing)), !was);
  w.settings.setReaction(Reaction::typing, was);
  w.settle();
  EXPECT_EQ(typing.isChecked(), was);
}

TEST(ReactionsSettingsTab, PreviewsAskTheEngineEachTimeAndWaitForAVisiblePet) {
  ReactionsWorld w;
  QToolButton& music = w.tab->previewButton(Reaction::music);
  EXPECT_TRUE(music.isEnabled());
  EXPECT_EQ(music.toolTip(), "Show it on the Dock now");
  music.click();
  music.click();
  // Two clicks on the same button must give two entries; treating a repeated reaction as no change
  // would lose the second preview.
  EXPECT_EQ(w.previews, (std::vector<Reaction>{Reaction::music, Reaction::music}));

  w.settings.setPetVisible(false);
  w.settle();
  EXPECT_FALSE(music.isEnabled());
  EXPECT_EQ(music.toolTip(), "Show your pet to preview it");

  // The shared request: the same reaction twice is two previews.
  ReactionPreviews& shared = ReactionPreviews::shared();
  // The shared object outlives a single test, so the count is compared with its earlier value and
  // not with zero.
  const int64_t before = shared.count();
  const auto request = ReactionsSettingsTab::requestPreview();
  request(Reaction::hot);
  request(Reaction::hot);
  EXPECT_EQ(shared.count(), before + 2);
  EXPECT_EQ(shared.latest(), Reaction::hot);
}

TEST(ReactionsSettingsTab, ExtraRowsComeAndGoWithTheirReactions) {
  ReactionsWorld w;
  // The rows are asked with isVisibleTo(tab), which tells whether a row itself is hidden whatever
  // the state of the windows above the tab.
  QWidget& bedtime = w.tab->bedtimeRow();
  w.settings.setReaction(Reaction::bedtime, true);
  w.settle();
  EXPECT_TRUE(bedtime.isVisibleTo(w.tab.get()));
  w.settings.setReaction(Reaction::bedtime, false);
  w.settle();
  EXPECT_FALSE(bedtime.isVisibleTo(w.tab.get()));

  // Meetings: the warning only while access is refused; the status is read at each sync.
  w.settings.setReaction(Reaction::meetings, true);
  w.settle();
  EXPECT_FALSE(w.tab->calendarRow().isVisibleTo(w.tab.get()));
  w.calendar = platform::CalendarAuthorization::denied;
  // The calendar status is a plain value that announces no change, so hiding and showing the tab
  // is what makes it read the status again.
  w.tab->hide();
  w.tab->show();
  EXPECT_TRUE(w.tab->calendarRow().isVisibleTo(w.tab.get()));

  // Focus: hidden until the desktop was tried and found unreadable; gone once readable.
  w.settings.setReaction(Reaction::focusMode, true);
  w.settle();
  EXPECT_FALSE(w.tab->focusRow().isVisibleTo(w.tab.get()));
  w.focus.setIsRunning(true);  // the fake desktop has no Do Not Disturb settings
  w.settle();
  EXPECT_TRUE(w.tab->focusRow().isVisibleTo(w.tab.get()));
  // A reading from the source is enough to remove the row, even though it says that banners are
  // not hidden: what counts is that the state could be read.
  w.focusSource.change({.bannersHidden = false});
  w.settle();
  EXPECT_FALSE(w.tab->focusRow().isVisibleTo(w.tab.get()));
}

TEST(ReactionsSettingsTab, BedtimePickerReadsAndWritesMinutes) {
  ReactionsWorld w;
  QTimeEdit& picker = w.tab->bedtimeRow().picker();
  EXPECT_EQ(picker.time(), QTime(22, 30));
  picker.setTime(QTime(23, 5));
  // The setting counts minutes from midnight: 23:05 is 23 * 60 + 5 = 1385.
  EXPECT_EQ(w.settings.bedtimeMinutes(), 23 * 60 + 5);
  w.settings.setBedtimeMinutes(0);
  w.settle();
  // Zero is a real bedtime, midnight, and must not be taken for "not set".
  EXPECT_EQ(picker.time(), QTime(0, 0));
  EXPECT_EQ(BedtimeRow::minutesOf(QTime(22, 30)), 1350);
  EXPECT_EQ(BedtimeRow::timeOf(1350), QTime(22, 30));
  EXPECT_EQ(BedtimeRow::timeOf(0), QTime(0, 0));
}

TEST(ReactionsSettingsTab, HelpButtonsOpenTheDesktopsCounterpartsOrAreLeftOut) {
  ReactionsWorld w;
  FocusAccessRow& focus = w.tab->focusRow();
  // The button accessors return pointers because a button without a counterpart on the desktop is
  // not made; they have to be checked before use.
  ASSERT_TRUE(focus.focusSettingsButton());
  focus.focusSettingsButton()->click();
  ASSERT_EQ(w.desktop.started.size(), 1u);
  EXPECT_EQ(w.desktop.started[0],
            (QStringList{"/usr/bin/gnome-control-center", "notifications"}));
  // Nothing on Linux stands for Full Disk Access or the Shortcuts app.
  EXPECT_FALSE(focus.privacyButton());
  EXPECT_FALSE(focus.shortcutsButton());

  // The fallback controls start folded away and appear once the disclosure is clicked.
  EXPECT_FALSE(focus.fallbacks().isVisibleTo(&focus));
  focus.disclosure().click();
  EXPECT_TRUE(focus.fallbacks().isVisibleTo(&focus));
  focus.copyOnButton().click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kibblet://focus/on");
  focus.copyOffButton().click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kibblet://focus/off");

  // The calendar folder does not exist yet: the nearest folder above it opens.
  ASSERT_TRUE(w.tab->calendarRow().privacyButton());
  w.tab->calendarRow().privacyButton()->click();
  ASSERT_EQ(w.desktop.opened.size(), 1u);
  // The world names root/calendar as the calendar folder but never creates it, so its parent, the
  // temporary root, is what gets opened.
  EXPECT_EQ(w.desktop.opened[0], QUrl::fromLocalFile(w.root.path()));

  ReactionsWorld bare(false);
  EXPECT_FALSE(bare.tab->focusRow().focusSettingsButton());
}

TEST(SettingsLinks, NotificationSettingsOfTheCurrentDesktopComeFirst) {
  struct Case {
    QSet<QString> programs;
    QStringList desktops;
    // Program followed by its arguments, or nullopt when no known program is installed.
    std::optional<QStringList> command;
  };
  // With both the GNOME and XFCE programs installed, XFCE gets its own. With only systemsettings
  // installed, a GNOME desktop still gets that one, so the desktop name sets the order of
  // preference and does not rule other programs out.
  const Case cases[] = {
      {{}, {"GNOME"}, std::nullopt},
      {{"gnome-control-center"}, {"GNOME"}, QStringList{"/usr/bin/gnome-control-center",
                                                        "notifications"}},
      {{"gnome-control-center", "xfce4-notifyd-config"}, {"XFCE"},
       QStringList{"/usr/bin/xfce4-notifyd-config"}},
      {{"systemsettings"}, {"ubuntu", "GNOME"}, QStringList{"/usr/bin/systemsettings",
                                                            "kcm_notifications"}},
      {{"xfce4-notifyd-config", "systemsettings5"}, {"KDE"},
       QStringList{"/usr/bin/systemsettings5", "kcm_notifications"}},
  };
  for (const Case& c : cases) {
    // A new opener for each case keeps the programs of one case from reaching the next.
    platform::FakeDesktopOpener desktop;
    desktop.programs = c.programs;
    desktop.desktops = c.desktops;
    EXPECT_EQ(SettingsLinks::notificationSettings(desktop), c.command)
        << c.desktops.join(':').toStdString();
  }
}
