// Rest, wake-up, the greeting and the birthday party.
#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "core/PetTexts.h"
#include "core/SettingsStore.h"
#include "monitors/SystemMonitor.h"
#include "pet/PetStateGroups.h"
#include "platform/WallClock.h"
#include "stage/ReactionEngine.h"

namespace kibblet {

void ReactionEngine::trackRest(bool away) {
  const QDateTime now = in_.clock.now();
  if (away) {
    if (!book_.restStart)
      // Idling shows only after the idle time has passed; a locked or sleeping screen at once.
      book_.restStart = isScreenOff() ? now : now.addMSecs(qint64(-kRestBackdate * 1000));
    return;
  }
  if (!book_.restStart) return;
  const QDateTime start = *book_.restStart;
  book_.restStart.reset();
  in_.diary.recordHabit(Habit::breaks, 1, dayKeyNow());
  if (in_.settings.enabledReactions().contains(Reaction::wakeUp))
    wakeUp(double(start.msecsTo(now)) / 1000.0);
}

void ReactionEngine::wakeUpAtLaunch() {
  if (in_.settings.enabledReactions().contains(Reaction::wakeUp)) wakeUp(0);
}

void ReactionEngine::wakeUp(double restedFor) {
  const QDateTime now = in_.clock.now();
  const QString today = petDayKey(now, in_.clock.zone());
  std::optional<QString> text;
  std::optional<int64_t> age;
  if (in_.settings.markGreeted(today)) {
    text = greeting(now, in_.clock.zone());
    // The birthday of the day just greeted, not of the last date tick, which can be a pet day
    // behind right after a resume.
    if (in_.settings.enabledReactions().contains(Reaction::holidays))
      age = birthdayAge(in_.settings.adoptedDay(), today);
  } else if (restedFor < kLongRest) {
    return;
  }
  afterwards(kGreetingDelay, [text, age](ReactionEngine& me) {
    if (age)
      me.celebrateBirthday(*age);
    else
      me.greet(text);
  });
}

void ReactionEngine::greet(const std::optional<QString>& text) {
  const std::vector<ReactionMember> pets = members_();
  changeEveryPet(pets, [](ReactionPet& pet) {
    PetBrain& brain = pet.brain();
    if (!isBusy(brain.state) && !brain.isHushed) brain.enter(PetState::stretch, 2);
  });
  if (text) firstPetSays(pets, *text, 4);
}

void ReactionEngine::celebrateBirthday(int64_t age) {
  if (isFocusing()) return;
  const std::vector<ReactionMember> pets = members_();
  for (const ReactionMember& m : pets) {
    ReactionPet& pet = *m.pet;
    pet.step();
    pet.brain().celebrate();
    pet.render();
    if (pet.isActive()) {
      pet.startLoop();
      pet.launchConfetti(4);
    }
  }
  if (!pets.empty())
    pets.front().pet->say(QStringLiteral("I'm ") + QString::number(age) + QStringLiteral(" today!"),
                          4);
}

}  // namespace kibblet
