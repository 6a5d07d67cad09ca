// The pet's right-click menu, its actions, the task buttons and the trick button.
#include "core/PetDiary.h"
#include "core/PetLibrary.h"
#include "core/SettingsStore.h"
#include "monitors/FocusTimer.h"
#include "platform/RandomSource.h"
#include "stage/ReactionEngine.h"

namespace kibblet {

namespace {
// Builds the right-click menu from the current settings, diary and focus timer, and carries out
// what its entries and the task buttons ask for. contextMenu computes titles, checks and enabled
// states once, when the menu is opened, while the actions run later and look up the engine or the
// pet again through weak references. Pet actions go straight to the clicked pet, and the others go
// through the settings, the focus timer or the optional callbacks in actions_. runTask offers much
// the same actions for the task bar, with performTrick choosing a trick or a hint.
QString petSizeTitle(PetSize size) {
  switch (size) {
    case PetSize::mini:
      return QStringLiteral("Mini");
    case PetSize::regular:
      return QStringLiteral("Regular");
    case PetSize::big:
      return QStringLiteral("Big");
  }
  // Reached only by a value outside the enumeration; it gives an empty title.
  return {};
}
}  // namespace

// Names the care that teaches each trick, so the wording has to stay in step with the care that
// care(trick) returns.
QString ReactionEngine::trickHint(Trick trick) {
  switch (trick) {
    case Trick::chaseTail:
      return QStringLiteral("Rub my belly to teach me to chase my tail!");
    case Trick::playDead:
      return QStringLiteral("Play fetch with me to teach me to play dead!");
    case Trick::highFive:
      return QStringLiteral("Give me treats to teach me to high-five!");
  }
  return {};
}

std::vector<ContextMenuItem> ReactionEngine::contextMenu(const std::shared_ptr<ReactionPet>& pet) {
  // The menu items can outlive both the engine and the pet, so they hold weak references and a
  // late click does nothing.
  std::weak_ptr<ReactionEngine*> weak = self_;
  std::weak_ptr<ReactionPet> weakPet = pet;
  // An action that runs only while the engine lives.
  auto withEngine = [weak](std::function<void(ReactionEngine&)> fn) {
    return [weak, fn = std::move(fn)] {
      if (auto me = weak.lock()) fn(**me);
    };
  };
  // One that runs only while the clicked pet lives.
  auto withPet = [weakPet](std::function<void(ReactionPet&)> fn) {
    return [weakPet, fn = std::move(fn)] {
      if (auto p = weakPet.lock()) fn(*p);
    };
  };

  // Stays empty when the clicked pet is no longer among the members, and the Rename entry is then
  // left out.
  std::optional<QString> memberId;
  const std::vector<ReactionMember> pets = members_();
  for (const ReactionMember& m : pets)
    if (m.pet == pet) memberId = m.id;

  std::vector<ContextMenuItem> menu;
  menu.push_back(ContextMenuItem::item(QStringLiteral("Happiness Meter…"), withEngine([](ReactionEngine& me) {
    if (me.actions_.showDiary) me.actions_.showDiary();
  })));
  menu.push_back(ContextMenuItem::separator());
  // An end date means a timer is running, so the menu offers either the start entries or the stop
  // entry, never both.
  if (!in_.focusTimer.endDate()) {
    for (int minutes : kMenuFocusMinutes)
      menu.push_back(ContextMenuItem::item(
          QStringLiteral("Start ") + QString::number(minutes) + QStringLiteral("-Minute Focus"),
          withEngine([minutes](ReactionEngine& me) { me.in_.focusTimer.start(minutes); })));
  } else {
    menu.push_back(ContextMenuItem::item(QStringLiteral("Stop Focus Timer"),
                                         withEngine([](ReactionEngine& me) { me.stopFocusTimer(); })));
  }
  menu.push_back(ContextMenuItem::separator());

  // Play & Care.
  std::vector<ContextMenuItem> play;
  play.push_back(ContextMenuItem::item(QStringLiteral("Give a Bath"),
                                       withPet([](ReactionPet& p) { p.giveBath(); })));
  play.push_back(ContextMenuItem::item(QStringLiteral("Call a Butterfly"),
                                       withPet([](ReactionPet& p) { (void)p.showButterfly(); })));
  for (Trick trick : allTricks) {
    // The total feeds both the title and the enabled state, so the two can't disagree.
    const int64_t total = in_.diary.totalCare(care(trick));
    ContextMenuItem item = ContextMenuItem::item(
        menuTitle(trick, total), withPet([trick](ReactionPet& p) { p.doTrick(trick); }));
    // A trick that isn't learned yet stays in the menu but can't be chosen. The bound is the one
    // learnTricks uses, so a trick is open here from the count at which it can be announced.
    item.enabled = total >= requiredCount(trick);
    play.push_back(std::move(item));
  }
  play.push_back(ContextMenuItem::item(QStringLiteral("Give a Treat"),
                                       withPet([](ReactionPet& p) { p.giveTreat(); })));
  play.push_back(ContextMenuItem::item(QStringLiteral("Throw a Ball"),
                                       withPet([](ReactionPet& p) { p.throwBall(); })));
  menu.push_back(ContextMenuItem::submenu(QStringLiteral("Play & Care"), std::move(play)));

  // Outfit.
  std::vector<ContextMenuItem> outfits;
  const Wardrobe current = in_.settings.wardrobe();
  for (const Wardrobe& w : Wardrobe::choices()) {
    ContextMenuItem item = ContextMenuItem::item(
        title(w), withEngine([w](ReactionEngine& me) { me.in_.settings.setWardrobe(w); }));
    // Compared with the wardrobe read once above, so all the checks reflect the same moment.
    item.checked = w == current;
    outfits.push_back(std::move(item));
    // Sets the surprise choice apart from the entries that follow it.
    if (w == Wardrobe::surprise()) outfits.push_back(ContextMenuItem::separator());
  }
  menu.push_back(ContextMenuItem::submenu(QStringLiteral("Outfit"), std::move(outfits)));

  // Size.
  std::vector<ContextMenuItem> sizes;
  const PetSize currentSize = in_.settings.petSize();
  for (PetSize size : allPetSizes()) {
    ContextMenuItem item = ContextMenuItem::item(
        petSizeTitle(size), withEngine([size](ReactionEngine& me) { me.in_.settings.setPetSize(size); }));
    item.checked = size == currentSize;
    sizes.push_back(std::move(item));
  }
  menu.push_back(ContextMenuItem::submenu(QStringLiteral("Size"), std::move(sizes)));
  menu.push_back(ContextMenuItem::separator());

  ContextMenuItem icons = ContextMenuItem::item(QStringLiteral("Show Icons on Hover"),
                                                withEngine([](ReactionEngine& me) { me.toggleTaskBar(); }));
  icons.checked = in_.settings.showsTaskBar();
  menu.push_back(std::move(icons));
  if (memberId) {
    // A member without a display name is shown under the name of its pack.
    const QString name = in_.settings.displayName(*memberId).value_or(in_.library.pack(*memberId).name);
    // Copied so that the action owns its ID after the local optional is gone.
    const QString id = *memberId;
    menu.push_back(ContextMenuItem::item(QStringLiteral("Rename ") + name + QStringLiteral("…"),
                                         withEngine([id](ReactionEngine& me) { me.renamePet(id); })));
  }
  // Hides every pet whichever one was clicked, so the title is plural from two pets on.
  menu.push_back(ContextMenuItem::item(
      pets.size() >= 2 ? QStringLiteral("Hide Pets") : QStringLiteral("Hide Pet"),
      withEngine([](ReactionEngine& me) { me.in_.settings.setPetVisible(false); })));
  menu.push_back(ContextMenuItem::item(QStringLiteral("Settings…"), withEngine([](ReactionEngine& me) {
    // The callbacks in actions_ are optional; calling an empty std::function would throw, hence
    // the test before each use.
    if (me.actions_.showSettings) me.actions_.showSettings();
  })));
  menu.push_back(ContextMenuItem::separator());
  menu.push_back(ContextMenuItem::item(QStringLiteral("Quit Kibblet"), withEngine([](ReactionEngine& me) {
    if (me.actions_.quit) me.actions_.quit();
  })));
  return menu;
}

void ReactionEngine::showContextMenu(const std::shared_ptr<ReactionPet>& pet) {
  // Without a menu presenter the click is ignored and no menu is built.
  if (menus_) menus_->popUp(contextMenu(pet));
}

void ReactionEngine::stopFocusTimer() { in_.focusTimer.stop(); }

void ReactionEngine::toggleTaskBar() {
  // The setter writes "showsTaskBar" as it stores the value.
  in_.settings.setShowsTaskBar(!in_.settings.showsTaskBar());
}

void ReactionEngine::renamePet(const QString& memberId) {
  if (!menus_) return;
  // The stored name is passed as it is, or as an empty string when none is set, with the pack's
  // name beside it.
  const std::optional<QString> name = menus_->askPetName(
      in_.settings.petName(memberId).value_or(QString()), in_.library.pack(memberId).name);
  // No answer leaves the old name in place.
  if (name) in_.settings.setPetName(*name, memberId);
}

void ReactionEngine::runTask(const PetTask& task, const std::shared_ptr<ReactionPet>& pet) {
  if (!pet) return;
  switch (task.kind()) {
    case PetTask::Kind::treat:
      pet->giveTreat();
      return;
    case PetTask::Kind::ball:
      pet->throwBall();
      return;
    case PetTask::Kind::bath:
      pet->giveBath();
      return;
    case PetTask::Kind::butterfly:
      (void)pet->showButterfly();
      return;
    case PetTask::Kind::trick:
      // This button leaves the choice of trick to performTrick, while the learned kind below
      // carries its own.
      performTrick(*pet);
      return;
    case PetTask::Kind::learned:
      if (task.learnedTrick()) pet->doTrick(*task.learnedTrick());
      return;
    case PetTask::Kind::focus:
      // One button works as a switch: it stops a running timer and otherwise starts one of
      // kTaskFocusMinutes.
      if (in_.focusTimer.endDate())
        stopFocusTimer();
      else
        in_.focusTimer.start(kTaskFocusMinutes);
      return;
    case PetTask::Kind::happiness:
      if (actions_.showDiary) actions_.showDiary();
      return;
    case PetTask::Kind::settings:
      if (actions_.showSettings) actions_.showSettings();
      return;
  }
}

// Plays a random learned trick. Before the first one is learned, the pet says how to earn the next
// instead, and if there is no next trick either, nothing happens.
void ReactionEngine::performTrick(ReactionPet& pet) {
  const std::vector<Trick> tricks = learnedTricks();
  if (!tricks.empty()) {
    const int64_t i = in_.random.integer(0, int64_t(tricks.size()) - 1);
    // The upper bound passed above is the last index, and the clamp guards the lookup if the
    // source strays: with two tricks, 2 becomes 1.
    pet.doTrick(tricks[std::size_t(std::clamp<int64_t>(i, 0, int64_t(tricks.size()) - 1))]);
    return;
  }
  const PetDiary& diary = in_.diary;
  if (const std::optional<Trick> next =
          nextTrickToLearn([&diary](Care c) { return diary.totalCare(c); }))
    pet.say(trickHint(*next), 4);
}

}  // namespace kibblet
