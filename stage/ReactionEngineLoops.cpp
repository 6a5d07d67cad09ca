// The four periodic loops: the diary minute, the date tick with New Year and bedtime, and the
// butterfly's and the visitor's visits.
#include "core/Holiday.h"
#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "core/PetStatsStore.h"
#include "core/SettingsStore.h"
#include "monitors/ActivityMonitor.h"
#include "monitors/FocusTimer.h"
#include "monitors/MusicMonitor.h"
#include "monitors/NetworkMonitor.h"
#include "monitors/SystemMonitor.h"
#include "platform/RandomSource.h"
#include "platform/WallClock.h"
#include "stage/ReactionEngine.h"

namespace kibblet {

// Runs the engine's periodic work as self-renewing timers: each wait ends in a tick, which then
// schedules the next wait. The four start methods differ only in their handle, their period and
// the tick they pass to chainLoop. The diary tick publishes and samples, the calendar tick
// compares the date with what book_ remembers, and the butterfly and visitor ticks try for a visit
// within their own minimum gaps. The tasks hold only a weak reference to the engine, so one that
// fires after its end does nothing.
void ReactionEngine::chainLoop(std::optional<platform::TaskHandle>& handle,
                               std::function<double()> period, void (ReactionEngine::*tick)()) {
  // The sleeps count time spent suspended (the scheduler's clock is CLOCK_BOOTTIME), so a wait
  // that ran out during a suspend ends right after the resume. A cancelled sleep still ticks
  // once, then the loop ends.
  std::weak_ptr<ReactionEngine*> weak = self_;
  // Points at the engine's own handle member, so it may be used only after the weak reference has
  // been locked.
  std::optional<platform::TaskHandle>* slot = &handle;
  // The period is asked for anew on each round, which is how the random loops get a different wait
  // every time.
  handle = in_.scheduler.after(period(), [weak, slot, period, tick](bool cancelled) {
    auto me = weak.lock();
    if (!me) return;
    ((**me).*tick)();
    if (!cancelled && weak.lock()) (**me).chainLoop(*slot, period, tick);
  });
}

void ReactionEngine::startDiaryLoop() {
  chainLoop(diaryLoop_, [] { return kDiaryPeriod; }, &ReactionEngine::recordDiaryMinute);
}

void ReactionEngine::startHolidayLoop() {
  // Stores today's holiday before the first tick, so that tick sees a holiday change only if the
  // date has really moved on.
  book_.holiday = holidayOn(in_.clock.now(), in_.clock.zone());
  chainLoop(holidayLoop_, [] { return kDatePeriod; }, &ReactionEngine::checkCalendar);
}

void ReactionEngine::startButterflyLoop() {
  // Waits 600 to 1200 seconds, which is 10 to 20 minutes, between attempts.
  chainLoop(butterflyLoop_, [this] { return double(in_.random.integer(600, 1200)); },
            &ReactionEngine::callButterfly);
}

void ReactionEngine::startVisitorLoop() {
  chainLoop(visitorLoop_, [this] { return double(in_.random.integer(900, 1800)); },
            &ReactionEngine::inviteVisitor);
}

void ReactionEngine::recordDiaryMinute() {
  // Published before the early return, so the widget keeps getting fresh values while the screen
  // is locked or the user is away.
  publishSnapshot();
  if (in_.system.isScreenLocked() || in_.system.isDisplayAsleep() || in_.activity.isAway()) return;

  std::set<MacMood> moods;
  if (in_.system.isRunningHot()) moods.insert(MacMood::hot);
  if (in_.system.isMemoryTight()) moods.insert(MacMood::memoryTight);
  if (in_.network.isOffline()) moods.insert(MacMood::offline);
  if (in_.system.isDiskNearlyFull()) moods.insert(MacMood::diskFull);
  if (in_.system.isLowBattery()) moods.insert(MacMood::lowBattery);
  if (in_.music.isPlaying()) moods.insert(MacMood::music);

  std::vector<Habit> habits{Habit::activeMinutes};
  if (in_.activity.isLateNight()) habits.push_back(Habit::lateNightMinutes);
  if (in_.settings.enabledReactions().contains(Reaction::focusTimer) && in_.focusTimer.endDate())
    habits.push_back(Habit::focusMinutes);

  const PetStats s = in_.stats.stats().decayed(in_.clock.now());
  // Uses the same decay and floor as the snapshot, so the diary and the widget agree on happiness.
  const double happiness = std::max(PetStats::kMoodFloor, s.moodValue());
  in_.diary.recordSample(happiness, moods, habits, dayKeyNow());
}

void ReactionEngine::checkCalendar() {
  // Copied before the stored time is overwritten below; the rollover test needs both the old and
  // the new time.
  const QDateTime previous = book_.lastHolidayCheck;
  const QDateTime now = in_.clock.now();
  const bool rollover = isNewYearRollover(previous, now, in_.clock.zone());
  book_.lastHolidayCheck = now;

  const std::optional<Holiday> today = holidayOn(now, in_.clock.zone());
  const QString dayKey = petDayKey(now, in_.clock.zone());
  // The day key is compared too, because two ordinary days in a row have the same empty holiday
  // but may call for different outfits.
  if (today != book_.holiday || dayKey != book_.outfitDay) {
    book_.holiday = today;
    book_.outfitDay = dayKey;
    update();
  }
  if (rollover && in_.settings.enabledReactions().contains(Reaction::holidays)) celebrateNewYear();
  checkBedtime();
}

void ReactionEngine::celebrateNewYear() {
  // The last check time has already moved on by now, so a New Year that falls within a focus is
  // not celebrated later.
  if (isFocusing()) return;
  const std::vector<ReactionMember> pets = members_();
  for (const ReactionMember& m : pets) {
    ReactionPet& pet = *m.pet;
    pet.step();
    pet.brain().celebrate();
    // Rendered after the brain has changed, so the celebration shows even on a pet whose loop is
    // not started below.
    pet.render();
    if (pet.isActive()) pet.startLoop();
    pet.launchFireworks(6);
  }
  firstPetSays(pets, QStringLiteral("Happy New Year!"), 6);
}

void ReactionEngine::checkBedtime() {
  if (!in_.settings.enabledReactions().contains(Reaction::bedtime)) return;
  const std::optional<QString> key =
      bedtimeDayKey(in_.clock.now(), in_.settings.bedtimeMinutes(), in_.clock.zone());
  if (!key) return;
  // Each bedtime key is used up by one nudge that started; a focus only postpones it, as nothing
  // is stored here.
  if (in_.settings.isBedtimeDone(*key) || isFocusing()) return;
  if (isScreenOff() || in_.activity.isAway()) return;
  nudgeBedtime(key);
}

void ReactionEngine::nudgeBedtime(const std::optional<QString>& dayKey) {
  const std::vector<ReactionMember> pets = members_();
  if (pets.empty() || !pets.front().pet->isActive()) return;
  // checkBedtime has already returned during a focus, so the silent form is for callers that come
  // here directly.
  std::optional<QString> line;
  if (!isFocusing()) line = QStringLiteral("It's bedtime — time to wrap up?");
  const bool started = pets.front().pet->bedtime(line);
  // A refused nudge marks nothing, so the next date tick in the window asks again.
  if (dayKey && started)
    in_.settings.defaults().setString(QString::fromLatin1(SettingsStore::kBedtimeDayKey), *dayKey);
}

void ReactionEngine::callButterfly() {
  const double now = monotonicNow();
  const std::vector<ReactionMember> pets = members_();
  if (pets.empty() || !pets.front().pet->isActive()) return;
  if (!in_.settings.enabledReactions().contains(Reaction::butterflies) || isFocusing() ||
      in_.activity.isAway())
    return;
  if (book_.lastButterfly && now - *book_.lastButterfly < 600) return;
  // The gap starts only when the butterfly really appeared, so a refusal doesn't cost the next
  // attempt its chance.
  if (pets.front().pet->showButterfly()) book_.lastButterfly = now;
}

void ReactionEngine::inviteVisitor() {
  const double now = monotonicNow();
  const std::vector<ReactionMember> pets = members_();
  if (pets.empty() || !pets.front().pet->isActive()) return;
  if (!in_.settings.enabledReactions().contains(Reaction::visitors) || isFocusing() ||
      in_.activity.isAway())
    return;
  // A visit exactly 900 seconds old no longer blocks; at 899 it still does.
  if (book_.lastVisitor && now - *book_.lastVisitor < 900) return;
  const VisitorKind kind = in_.random.coin() ? VisitorKind::bird : VisitorKind::cat;
  if (pets.front().pet->visit(kind)) book_.lastVisitor = now;
}

}  // namespace kibblet
