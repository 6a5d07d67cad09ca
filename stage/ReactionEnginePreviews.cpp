// Previews: each reaction acted out on demand, without its event, throttle or switch.
#include "core/Holiday.h"
#include "core/PetTexts.h"
#include "monitors/CalendarEvent.h"
#include "pet/PetStateGroups.h"
#include "platform/ApplicationNames.h"
#include "platform/RandomSource.h"
#include "platform/WallClock.h"
#include "stage/DockPreferencesReader.h"
#include "stage/ReactionEngine.h"

namespace kibblet {

// Fakes a signal by noting when the preview ends; makeSignals() treats the reaction as on until
// then. One posted pass shows the signal, and a second pass after the given time takes it away.
void ReactionEngine::previewFor(Reaction reaction, double seconds) {
  // The end is a monotonic instant, so a wall clock set back cannot keep a faked signal on.
  book_.previewUntil[reaction] = monotonicNow() + seconds;
  // Both tasks can outlive the engine. They hold a weak pointer and do nothing if it is gone when
  // they run.
  std::weak_ptr<ReactionEngine*> weak = self_;
  platform::Scheduler* scheduler = &in_.scheduler;
  in_.scheduler.post([weak, scheduler, reaction, seconds] {
    auto me = weak.lock();
    if (!me) return;
    (*me)->update();
    // The wait starts only after the posted pass, so it cannot run out before the stored end. Take
    // two 5 s previews at 100 and 103: the first task wakes at 105, finds the end moved to 108 and
    // leaves; the second clears it.
    scheduler->after(seconds, [weak, reaction](bool) {
      auto me = weak.lock();
      if (!me) return;
      // A later preview of the same reaction moved the end; its own task ends it.
      if ((*me)->isPreviewing(reaction)) return;
      (*me)->book_.previewUntil.erase(reaction);
      (*me)->update();
    });
  });
}

// Looks day by day for the nearest holiday, today included, and shows its decorations, a jump and
// its greeting. If none falls within kHolidaySearchDays, nothing changes.
void ReactionEngine::previewNextHoliday() {
  const QTimeZone zone = in_.clock.zone();
  const QDateTime now = in_.clock.now().toTimeZone(zone);
  // Noon keeps the search in the middle of each day, away from midnight. If that local time is not
  // valid, the current moment is the starting point.
  QDateTime start(now.date(), QTime(12, 0), zone);
  if (!start.isValid()) start = now;
  std::optional<Holiday> found;
  QDateTime day;
  // The loop stops as soon as a holiday is found, which leaves day on the matching date for the
  // greeting below.
  for (int offset = 0; offset < kHolidaySearchDays && !found; ++offset) {
    day = start.addDays(offset);
    found = holidayOn(day, zone);
  }
  if (!found) return;

  book_.previewedHoliday = found;
  // Each preview takes a new number. If a second one moves it from 1 to 2, the first one's timer
  // sees the mismatch and leaves the decorations to the second.
  const uint64_t generation = ++holidayPreviewGeneration_;
  // The holiday must be in book_ before this call. When the preview was started from a counter
  // row, a pass is already running, so this only asks for another one and the decorations follow
  // after the jump and the greeting.
  update();
  const std::vector<ReactionMember> pets = members_();
  changeEveryPet(pets, [](ReactionPet& pet) {
    if (!isBusy(pet.brain().state)) pet.brain().enter(PetState::jump, 0.8);
  });
  // The greeting is worded for nine in the morning of the holiday itself, not for the present
  // time.
  QDateTime morning(day.toTimeZone(zone).date(), QTime(9, 0), zone);
  if (!morning.isValid()) morning = day;
  firstPetSays(pets, greeting(morning, zone), 4);
  // Only the latest holiday preview clears the decorations; every preview shows the same
  // holiday, so the holiday itself cannot tell them apart.
  afterwards(kHolidayPreview, [generation](ReactionEngine& me) {
    if (me.holidayPreviewGeneration_ != generation) return;
    me.book_.previewedHoliday.reset();
    me.update();
  });
}

// Flag reactions are faked through previewFor(); the others call the pet actions directly. Delayed
// steps fetch the members again, because the pets listed here may have changed by then.
void ReactionEngine::preview(Reaction reaction) {
  const std::vector<ReactionMember> pets = members_();
  // Null when there are no pets, so each case that uses it must test first or firstActive.
  ReactionPet* first = pets.empty() ? nullptr : pets.front().pet.get();
  const bool firstActive = first && first->isActive();
  // During a focus session the pet still acts, but without a bubble.
  auto lineUnlessQuiet = [this](const QString& text) -> std::optional<QString> {
    if (isFocusing()) return std::nullopt;
    return text;
  };
  // The desktop's file manager is the sample application; without its tile nothing moves.
  auto sampleApplication = [this] { return in_.applicationNames.fileManager(); };

  switch (reaction) {
    case Reaction::typing:
    case Reaction::idle:
    case Reaction::focusMode:
    case Reaction::diskFull:
    case Reaction::hot:
    case Reaction::memory:
    case Reaction::offline:
    case Reaction::music:
      previewFor(reaction, kFlagPreview);
      return;
    case Reaction::wakeUp:
      greet(greeting(in_.clock.now(), in_.clock.zone()));
      return;
    case Reaction::headphones:
      tryOnHeadphones();
      return;
    case Reaction::mute:
      flinchAtMute(true);
      return;
    case Reaction::breaks:
      if (!first) return;
      first->startLeash();
      firstPetSays(pets, walkNudgeText(5400), 8);
      return;
    case Reaction::water:
      if (firstActive) (void)first->drinkWater(lineUnlessQuiet(QStringLiteral("Time for a sip of water?")));
      return;
    case Reaction::trash:
      takeOutTrash();
      return;
    case Reaction::badges:
      if (auto id = sampleApplication()) sniffBadge(*id, true);
      return;
    case Reaction::bounces:
      if (auto id = sampleApplication()) answerBounce(*id, true, true);
      // Set outside the if, so it also runs when there was no sample application. The preview has
      // no bouncing icon whose stop could end it, so a timer does.
      afterwards(5, [](ReactionEngine& me) { me.endBounce(); });
      return;
    case Reaction::drives:
      sniffDrive(DriveKind::drive);
      // Focus is checked when the wave starts, so a session begun during these 5 s already
      // silences the line.
      afterwards(5, [](ReactionEngine& me) {
        const std::vector<ReactionMember> now = me.members_();
        if (now.empty()) return;
        std::optional<QString> line;
        if (!me.isFocusing()) line = QStringLiteral("Bye-bye, drive!");
        now.front().pet->wave(line);
      });
      return;
    case Reaction::hangs:
      chaseHang(std::nullopt, true);
      afterwards(4, [](ReactionEngine& me) { me.endHang(); });
      return;
    case Reaction::downloads:
      digUpDownload(DownloadSource::download, true);
      return;
    case Reaction::screenshot:
      poseForScreenshot();
      // Stands in for the taken count, which a preview does not raise; without it the pose would
      // get no finishing call.
      afterwards(1, [](ReactionEngine& me) {
        for (const ReactionMember& m : me.members_()) m.pet->finishScreenshot(true);
      });
      return;
    case Reaction::battery:
      changeEveryPet(pets, [](ReactionPet& pet) { pet.brain().dash(); });
      return;
    case Reaction::lateNight:
      previewFor(Reaction::lateNight, kFlagPreview);
      // Only pets in an ambient state turn sleepy; one in the middle of something else carries on.
      changeEveryPet(pets, [](ReactionPet& pet) {
        if (ambientStates.contains(pet.brain().state)) pet.brain().enter(PetState::sleepy, 3);
      });
      // Said directly because the nudge in runPass() is held back by kLateNightEvery and might
      // stay silent.
      firstPetSays(pets, QStringLiteral("It's late. Time for a break?"), 6);
      return;
    case Reaction::bedtime:
      if (firstActive) (void)first->bedtime(lineUnlessQuiet(QStringLiteral("It's bedtime — time to wrap up?")));
      return;
    case Reaction::focusTimer:
      changeEveryPet(pets, [](ReactionPet& pet) { pet.brain().celebrate(); });
      return;
    case Reaction::meetings: {
      const QDateTime now = in_.clock.now();
      CalendarEvent sample;
      sample.id = QStringLiteral("preview");
      sample.title = QStringLiteral("Team standup");
      // The same instant sets the start and words the reminder, so the text is made for a meeting
      // exactly 300 s, or five minutes, away.
      sample.start = now.addSecs(300);
      remindMeeting(sample.reminderText(now));
      return;
    }
    case Reaction::feeding:
      if (first) first->feedWithoutCare();
      return;
    case Reaction::chase:
      if (first) first->previewChase();
      return;
    case Reaction::holidays:
      previewNextHoliday();
      return;
    case Reaction::lightMode:
      squintAtLight();
      return;
    case Reaction::butterflies:
      if (firstActive) (void)first->showButterfly();
      return;
    case Reaction::visitors:
      if (firstActive) (void)first->visit(in_.random.coin() ? VisitorKind::bird : VisitorKind::cat);
      return;
  }
}

}  // namespace kibblet
