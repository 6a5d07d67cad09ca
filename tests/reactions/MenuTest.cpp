// The pet's context menu, its actions, the rename dialog's answer, the task buttons and the
// trick button.
#include <gtest/gtest.h>

#include "core/PetDiary.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

// Flattens a menu to one string per row, in row order. Separators become a dash whatever their
// title holds, so one list comparison checks the labels, their order and where the groups split.
QStringList titles(const std::vector<ContextMenuItem>& items) {
  QStringList out;
  for (const ContextMenuItem& i : items)
    out << (i.kind == ContextMenuItem::Kind::separator ? QStringLiteral("—") : i.title);
  return out;
}

// Returns the first row whose title matches exactly, as a reference into the caller's vector. The
// vector must outlive the result, which is why the tests keep each menu in a local before
// searching it.
const ContextMenuItem& find(const std::vector<ContextMenuItem>& items, const QString& title) {
  for (const ContextMenuItem& i : items)
    if (i.title == title) return i;
  // Static, so the returned reference stays valid after the call. ADD_FAILURE marks the test
  // failed but does not stop it, so something must still be returned.
  static const ContextMenuItem none;
  ADD_FAILURE() << "no item " << title.toStdString();
  return none;
}

// Writes the care straight into the diary, without going through a pet. The pet's log therefore
// stays empty, and tests can compare the whole log with just the actions they trigger.
void careFor(Stage& s, Care c, int times) {
  for (int i = 0; i < times; ++i) s.diary.recordCare(c, "2025-03-01");
}

TEST(ContextMenu, ItemsForOnePetAndForTwoDuringASession) {
  {
    Stage s;
    auto pet = s.addPet(250, DockEdge::bottom, "corgi");
    s.settings.setPetName("Biscuit", "corgi");
    s.start();
    EXPECT_EQ(titles(s.engine.contextMenu(pet)),
              (QStringList{"Happiness Meter…", "—", "Start 25-Minute Focus", "Start 50-Minute Focus",
                           "—", "Play & Care", "Outfit", "Size", "—", "Show Icons on Hover",
                           "Rename Biscuit…", "Hide Pet", "Settings…", "—", "Quit Kibblet"}));
  }
  {
    Stage s;
    auto a = s.addPet();
    auto b = s.addPet();
    s.start();
    s.focusTimer.start(25);
    const auto menu = s.engine.contextMenu(b);
    // Skips the happiness row and its separator. One stop row now stands where the two start rows
    // were, and the dash right after it shows that no start row is left in the group.
    EXPECT_EQ(titles(menu).mid(2, 2), (QStringList{"Stop Focus Timer", "—"}));
    EXPECT_TRUE(titles(menu).contains("Hide Pets"));
    // A view that is no member has no rename item.
    auto stranger = std::make_shared<FakePet>();
    // The stranger was never added to the stage's pets, so the engine has no pack to rename for
    // it.
    EXPECT_FALSE(titles(s.engine.contextMenu(stranger)).join(" ").contains("Rename"));
  }
}

TEST(ContextMenu, PlayAndCareShowsTrickProgress) {
  Stage s;
  auto pet = s.addPet();
  // Ten belly rubs are enough for the first trick, three fetches fall short of the second, and the
  // third has no care at all. The enabled flags below follow from these totals.
  careFor(s, Care::bellyRub, 10);
  careFor(s, Care::fetch, 3);
  s.start();
  const auto menu = s.engine.contextMenu(pet);
  const ContextMenuItem& play = find(menu, "Play & Care");
  ASSERT_EQ(play.children.size(), 7u);
  EXPECT_EQ(titles(play.children),
            (QStringList{"Give a Bath", "Call a Butterfly", menuTitle(Trick::chaseTail, 10),
                         menuTitle(Trick::playDead, 3), menuTitle(Trick::highFive, 0),
                         "Give a Treat", "Throw a Ball"}));
  EXPECT_TRUE(play.children[2].enabled);
  EXPECT_FALSE(play.children[3].enabled);
  EXPECT_FALSE(play.children[4].enabled);
  // Run in the reverse of menu order, so the log shows that each action fires when called and
  // reaches this pet.
  play.children[2].action();
  play.children[0].action();
  EXPECT_EQ(pet->log, (QStringList{"doTrick chaseTail", "giveBath"}));
  // A pet that has gone is left alone.
  const auto later = s.engine.contextMenu(pet);
  // Both the stage's entry and the local pointer must go, or the pet would live on. The menu built
  // before still exists, and its "Give a Treat" action has to return without a pet; there is no
  // expectation after it because returning is the check.
  s.pets.clear();
  pet.reset();
  find(later, "Play & Care").children[5].action();
}

TEST(ContextMenu, OutfitAndSizeShowTheCurrentChoice) {
  Stage s;
  auto pet = s.addPet();
  s.settings.setWardrobe(Wardrobe::wearing(Outfit::crown));
  s.settings.setPetSize(PetSize::big);
  s.start();
  const auto menu = s.engine.contextMenu(pet);
  const auto& outfits = find(menu, "Outfit").children;
  ASSERT_EQ(outfits.size(), 19u);
  EXPECT_EQ(titles(outfits).mid(0, 4), (QStringList{"Nothing", "Surprise me, every day", "—", "Red bandana"}));
  // The count is needed as well as the title check: with no row checked, the expectation inside
  // the loop would never run and the test would pass. Rows without a check state, such as a
  // separator, count as unchecked.
  int on = 0;
  for (const ContextMenuItem& i : outfits)
    if (i.checked.value_or(false)) {
      ++on;
      EXPECT_EQ(i.title, "Crown");
    }
  EXPECT_EQ(on, 1);
  const auto& sizes = find(menu, "Size").children;
  EXPECT_EQ(titles(sizes), (QStringList{"Mini", "Regular", "Big"}));
  EXPECT_EQ(sizes[2].checked, true);
  EXPECT_EQ(sizes[0].checked, false);
  // Index 0 is "Mini" and index 1 of the outfits is "Surprise me, every day". Both replace the
  // choices made before the start.
  sizes[0].action();
  outfits[1].action();
  EXPECT_EQ(s.settings.petSize(), PetSize::mini);
  EXPECT_EQ(s.settings.wardrobe(), Wardrobe::surprise());
}

TEST(ContextMenu, Actions) {
  Stage s;
  auto pet = s.addPet(250, DockEdge::bottom, "corgi");
  s.settings.setPetName("Biscuit", "corgi");
  s.start();
  auto menu = s.engine.contextMenu(pet);
  EXPECT_EQ(find(menu, "Show Icons on Hover").checked, true);
  find(menu, "Show Icons on Hover").action();
  EXPECT_FALSE(s.settings.showsTaskBar());
  EXPECT_EQ(s.defaults->boolean("showsTaskBar"), false);
  find(menu, "Start 50-Minute Focus").action();
  ASSERT_TRUE(s.focusTimer.endDate());
  // 50 minutes × 60 = 3000 seconds, exact because the test does not advance the clock in between.
  EXPECT_EQ(s.wall.now().secsTo(*s.focusTimer.endDate()), 3000);
  // The focus rows depend on the timer when the menu is built, so the stop row is found only in a
  // menu built after the session started.
  menu = s.engine.contextMenu(pet);
  find(menu, "Stop Focus Timer").action();
  EXPECT_FALSE(s.focusTimer.endDate());
  // A session stopped by hand does not count as completed.
  EXPECT_EQ(s.focusTimer.completedCount(), 0);
  find(menu, "Happiness Meter…").action();
  find(menu, "Settings…").action();
  find(menu, "Quit Kibblet").action();
  EXPECT_EQ(s.windows, (QStringList{"diary", "settings", "quit"}));
  // Rename: the dialog shows the stored name over the pack's name; Save stores the answer.
  s.menus.answer = QStringLiteral("Pudding");
  find(menu, "Rename Biscuit…").action();
  ASSERT_EQ(s.menus.asked.size(), 1);
  EXPECT_TRUE(s.menus.asked[0].startsWith("Biscuit|"));
  EXPECT_EQ(s.settings.petName("corgi"), QString("Pudding"));
  // With no answer from the dialog, the stored name must stay "Pudding".
  s.menus.answer.reset();
  s.engine.renamePet("corgi");
  EXPECT_EQ(s.settings.petName("corgi"), QString("Pudding"));
  find(menu, "Hide Pet").action();
  EXPECT_FALSE(s.settings.isPetVisible());
  // The menu is handed to the presenter.
  s.engine.showContextMenu(pet);
  EXPECT_EQ(titles(s.menus.shown), titles(s.engine.contextMenu(pet)));
}

TEST(Tasks, EachButtonDoesItsJob) {
  struct Case {
    PetTask task;
    QString log;
  };
  const Case cases[] = {
      {PetTask::treat(), "giveTreat"},   {PetTask::ball(), "throwBall"},
      {PetTask::bath(), "giveBath"},     {PetTask::butterfly(), "showButterfly"},
      {PetTask::learned(Trick::playDead), "doTrick playDead"},
  };
  // A new stage for each case keeps the log to a single entry, so an extra action would fail the
  // comparison too.
  for (const Case& c : cases) {
    Stage s;
    auto pet = s.addPet();
    s.start();
    s.engine.runTask(c.task, pet);
    EXPECT_EQ(pet->log, QStringList{c.log});
  }
  Stage s;
  auto pet = s.addPet();
  s.start();
  s.engine.runTask(PetTask::focus(), pet);
  ASSERT_TRUE(s.focusTimer.endDate());
  EXPECT_EQ(s.wall.now().secsTo(*s.focusTimer.endDate()), 25 * 60);
  // The focus button is a toggle: the second press ends the running session, again without
  // counting it as completed.
  s.engine.runTask(PetTask::focus(), pet);
  EXPECT_FALSE(s.focusTimer.endDate());
  EXPECT_EQ(s.focusTimer.completedCount(), 0);
  s.engine.runTask(PetTask::happiness(), pet);
  s.engine.runTask(PetTask::settings(), pet);
  EXPECT_EQ(s.windows, (QStringList{"diary", "settings"}));
}

TEST(Tasks, TheTrickButtonPerformsALearnedTrickOrGivesAHint) {
  {
    Stage s;
    auto pet = s.addPet();
    careFor(s, Care::fetch, 12);  // 12 of 15 fetches is the closest
    careFor(s, Care::bellyRub, 5);
    s.start();
    s.engine.runTask(PetTask::trick(), pet);
    EXPECT_TRUE(pet->log.isEmpty());
    EXPECT_EQ(pet->lines(), QStringList{"Play fetch with me to teach me to play dead!"});
  }
  {
    Stage s;
    auto pet = s.addPet();
    careFor(s, Care::bellyRub, 10);
    careFor(s, Care::treat, 20);
    s.start();
    // Two tricks are learned here, so the draw runs from 0 to 1 inclusive and 1 picks the second,
    // high five. Play dead has no fetches and is left out of the draw.
    s.random.integers = {1};
    s.engine.runTask(PetTask::trick(), pet);
    EXPECT_EQ(pet->log, QStringList{"doTrick highFive"});
    EXPECT_EQ(s.random.ranges.back(), (std::pair<int64_t, int64_t>(0, 1)));
  }
}

}  // namespace
}  // namespace kibblet::testing
