/*
 * Drives the general settings tab through its widgets and checks both directions of its wiring: a
 * click has to reach the settings store and the stored defaults, and a change made on the store
 * has to come back to the widget once the world has settled. Every test builds its own world, so
 * no setting leaks into the next. Visibility matters to the tab: it watches the desktop's
 * reduce-motion value and applies the Dock icon choice while it is shown, which is why show() and
 * hide() frame those checks.
 */
#include "ui/GeneralSettingsTab.h"

#include <gtest/gtest.h>

#include "tests/ui/SettingsTesting.h"

using namespace kibblet;
using namespace kibblet::testing;

namespace {

// The tab is a member of the derived struct, so it is destroyed before the settings, sounds and
// fakes in the base that it was built with.
struct GeneralWorld : SettingsWorld {
  GeneralWorld() {
    // The Dock icon callback just records its two arguments, so a test can read back how often the
    // choice was applied and with which values.
    tab = std::make_unique<GeneralSettingsTab>(
        settings, sounds, reduceMotion, loginItem,
        [this](bool hide, bool activate) { dockIcon.push_back({hide, activate}); }, scheduler);
    tab->resize(480, 600);
  }
  std::unique_ptr<GeneralSettingsTab> tab;
};

}  // namespace

TEST(GeneralSettingsTab, EachSwitchWritesItsSettingAndFollowsOutsideChanges) {
  GeneralWorld w;
  GeneralSettingsTab& t = *w.tab;
  SettingsStore& s = w.settings;
  // button is a reference into the tab and the lambdas capture the store by reference, so the rows
  // must not outlive the world.
  struct Row {
    const char* key;
    SwitchButton& button;
    std::function<bool()> get;
    std::function<void(bool)> set;
  };
  const Row rows[] = {
      {SettingsStore::kIsPetVisibleKey, t.petVisibleSwitch(), [&] { return s.isPetVisible(); },
       [&](bool v) { s.setPetVisible(v); }},
      {SettingsStore::kReducesMotionKey, t.reduceMotionSwitch(), [&] { return s.reducesMotion(); },
       [&](bool v) { s.setReducesMotion(v); }},
      {SettingsStore::kShowsTaskBarKey, t.taskBarSwitch(), [&] { return s.showsTaskBar(); },
       [&](bool v) { s.setShowsTaskBar(v); }},
      {SettingsStore::kPlaysSoundsKey, t.soundsSwitch(), [&] { return s.playsSounds(); },
       [&](bool v) { s.setPlaysSounds(v); }},
      {SettingsStore::kHideDockIconKey, t.hideDockIconSwitch(), [&] { return s.hideDockIcon(); },
       [&](bool v) { s.setHideDockIcon(v); }},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.button.isChecked(), row.get()) << row.key;
    // The starting value is read, not assumed, so a row works whether its setting starts on or
    // off: from true, the click must leave false and set() brings back true.
    const bool was = row.get();
    row.button.click();
    // Checked without settling, since a click writes through to the store at once. The opposite
    // direction, from store to switch, gets a settle() first.
    EXPECT_EQ(row.get(), !was) << row.key;
    EXPECT_EQ(w.defaults->boolean(row.key), !was) << row.key;
    row.set(was);  // from elsewhere: the menu, a command
    w.settle();
    EXPECT_EQ(row.button.isChecked(), was) << row.key;
  }
}

TEST(GeneralSettingsTab, TheDesktopsReduceMotionLocksTheSwitchWhileShown) {
  GeneralWorld w;
  GeneralSettingsTab& t = *w.tab;
  EXPECT_FALSE(w.reduceMotion.changed);  // nothing is watched while hidden
  // Assigned to the field while nobody is watching, so the tab has to read the current value when
  // it appears and cannot wait for a notification.
  w.reduceMotion.value = true;
  t.show();
  EXPECT_TRUE(w.reduceMotion.changed);
  EXPECT_TRUE(t.reduceMotionSwitch().isChecked());
  EXPECT_FALSE(t.reduceMotionSwitch().isEnabled());
  EXPECT_EQ(t.reduceMotionLabel().detail(),
            QString::fromUtf8(GeneralSettingsTab::kSystemReducesMotionDetail));
  EXPECT_FALSE(w.settings.reducesMotion());  // the stored setting is left alone
  // Also rules out that false was written: locking the switch must not take the path a click
  // takes.
  EXPECT_FALSE(w.defaults->isStored(SettingsStore::kReducesMotionKey));

  // The tab is still shown, so this change alone must unlock the switch, with no settle() or
  // second show(). The switch then falls back to the stored value, which is still false.
  w.reduceMotion.set(false);
  EXPECT_FALSE(t.reduceMotionSwitch().isChecked());
  EXPECT_TRUE(t.reduceMotionSwitch().isEnabled());
  EXPECT_EQ(t.reduceMotionLabel().detail(),
            QString::fromUtf8(GeneralSettingsTab::kReducesMotionDetail));

  t.hide();
  EXPECT_FALSE(w.reduceMotion.changed);
}

TEST(GeneralSettingsTab, VolumeWritesAsItMovesAndPlaysThePokeWhenLetGo) {
  GeneralWorld w;
  GeneralSettingsTab& t = *w.tab;
  w.settings.setPlaysSounds(false);
  w.settle();
  EXPECT_FALSE(t.volumeRow().isEnabled());
  t.soundsSwitch().click();
  w.settle();
  EXPECT_TRUE(t.volumeRow().isEnabled());

  t.volumeSlider().setSliderDown(true);
  // The slider counts in thousandths: 250 is stored as 0.25, and 0.8 on the store comes back as
  // 800.
  t.volumeSlider().setValue(250);
  EXPECT_DOUBLE_EQ(w.settings.soundVolume(), 0.25);
  EXPECT_TRUE(w.output.plays().isEmpty());  // nothing while dragging
  t.volumeSlider().setSliderDown(false);    // let go
  // One play for the whole drag, at the volume that was just written.
  EXPECT_EQ(w.output.plays().size(), 1);
  EXPECT_TRUE(w.output.log.contains(w.resources + "/dog-poke.wav volume 0.25"))
      << w.output.log.join('\n').toStdString();

  w.settings.setSoundVolume(0.8);  // from elsewhere
  w.settle();
  EXPECT_EQ(t.volumeSlider().value(), 800);
}

TEST(GeneralSettingsTab, LaunchAtLoginShowsTheRealStateAndTheSystemsError) {
  GeneralWorld w;
  GeneralSettingsTab& t = *w.tab;
  t.show();
  EXPECT_FALSE(t.launchSwitch().isChecked());
  EXPECT_TRUE(w.loginItem.calls.empty());

  w.loginItem.failWith = "Could not write f: Permission denied";
  t.launchSwitch().click();
  // The failure must flip the switch back, and that flip must not count as a second request, hence
  // the single call below.
  EXPECT_FALSE(t.launchSwitch().isChecked());
  EXPECT_EQ(t.launchErrorText(), "Could not write f: Permission denied");
  EXPECT_EQ(w.loginItem.calls.size(), 1u);

  w.loginItem.failWith.reset();
  t.launchSwitch().click();
  EXPECT_TRUE(t.launchSwitch().isChecked());
  EXPECT_FALSE(t.launchErrorText());

  // The entry is removed outside Kibblet while the window is closed.
  t.hide();
  // Changed directly on the fake, which tells nobody, so the tab has to ask for the status again
  // when it is shown.
  w.loginItem.current = platform::LoginItemStatus::notRegistered;
  t.show();
  EXPECT_FALSE(t.launchSwitch().isChecked());
  EXPECT_FALSE(t.launchLabel().detail());
}

TEST(GeneralSettingsTab, HideDockIconIsAppliedAtOnceOnlyWhileShown) {
  GeneralWorld w;
  GeneralSettingsTab& t = *w.tab;
  const bool start = w.settings.hideDockIcon();
  // Taking the opposite of the starting value makes this a real change whatever the default is.
  w.settings.setHideDockIcon(!start);  // while hidden: nothing applied
  w.settle();
  EXPECT_TRUE(w.dockIcon.empty());
  t.show();
  w.settle();
  EXPECT_TRUE(w.dockIcon.empty());  // showing the tab is not a change
  t.hideDockIconSwitch().click();
  w.settle();
  // The store stood at !start, so the click returns it to start. The second value is the
  // callback's activate flag, and a single pair means it was applied once.
  EXPECT_EQ(w.dockIcon, (std::vector<std::pair<bool, bool>>{{start, true}}));
}
