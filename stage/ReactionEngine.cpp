// The engine's construction, the quiet rule, monitor switching and the shared helpers.
#include "stage/ReactionEngine.h"

#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "core/PetStatsStore.h"
#include "core/RequestCounters.h"
#include "core/SettingsStore.h"
#include "monitors/ActivityMonitor.h"
#include "monitors/AppearanceMonitor.h"
#include "monitors/BadgeMonitor.h"
#include "monitors/CalendarMonitor.h"
#include "monitors/DownloadsMonitor.h"
#include "monitors/DriveMonitor.h"
#include "monitors/FocusMode.h"
#include "monitors/FocusTimer.h"
#include "monitors/HangMonitor.h"
#include "monitors/MusicMonitor.h"
#include "monitors/NetworkMonitor.h"
#include "monitors/ScreenshotMonitor.h"
#include "monitors/SoundOutputMonitor.h"
#include "monitors/SystemMonitor.h"
#include "monitors/TrashMonitor.h"
#include "pet/PetStateGroups.h"
#include "platform/WallClock.h"

namespace kibblet {

// Copying the inputs copies references, so the monitors, stores and clocks passed in have to
// outlive the engine.
ReactionEngine::ReactionEngine(Inputs inputs, Actions actions,
                               std::function<std::vector<ReactionMember>()> members)
    : in_(inputs), actions_(std::move(actions)), members_(std::move(members)) {
  // Requests made before the stage existed are not replayed.
  book_.fetchedBalls = in_.ballThrows.count();
  // These counters start from their present value, while the monitors' counts in book_ keep their
  // zero start.
  book_.givenTreats = in_.treats.count();
  book_.givenBaths = in_.baths.count();
  book_.calledButterflies = in_.butterflyCalls.count();
  book_.shownPreviews = in_.reactionPreviews.count();
  book_.celebratedCount = in_.focusTimer.completedCount();
  // One reading serves both fields below, so the outfit day and the last holiday check can't fall
  // on different sides of a day change.
  const QDateTime now = in_.clock.now();
  book_.outfitDay = petDayKey(now, in_.clock.zone());
  book_.lastHolidayCheck = now;
}

// The callbacks handed out hold the engine weakly and need nothing of it once it has gone.
ReactionEngine::~ReactionEngine() = default;

// self_ is a token holding the engine's address. It dies with the engine, so locking a weak copy
// tells a callback whether the engine can still be called.
void ReactionEngine::installCallbacks() {
  std::weak_ptr<ReactionEngine*> weak = self_;
  in_.activity.setOnKeyPress([weak] {
    if (auto me = weak.lock()) (*me)->sparkKeycaps();
  });
  // The diary records the care even when the engine has gone; only the snapshot needs it.
  PetDiary* diary = &in_.diary;
  // The callback takes plain pointers because in_ goes with the engine. The diary and the clock
  // must therefore live as long as the stats store can report care.
  const platform::WallClock* clock = &in_.clock;
  in_.stats.onCare = [weak, diary, clock](Care care) {
    if (auto me = weak.lock()) {
      (*me)->recordCare(care);
      // A living engine takes over the whole report; the direct diary entry below is for when it
      // has gone, so one care doesn't go both ways.
      return;
    }
    diary->recordCare(care, petDayKey(clock->now(), clock->zone()));
  };
}

// An expired entry may stay in the map and simply counts as no preview. With an end stored as 106,
// the answer is yes at 105.9 and no at 106.
bool ReactionEngine::isPreviewing(Reaction reaction) const {
  const auto it = book_.previewUntil.find(reaction);
  return it != book_.previewUntil.end() && it->second > monotonicNow();
}

// A preview counts even with the focusMode reaction switched off, while a real Focus or a focus
// session needs its own reaction on.
bool ReactionEngine::isFocusing() const {
  const std::set<Reaction>& on = in_.settings.enabledReactions();
  if (on.contains(Reaction::focusMode) && in_.focusMode.isOn()) return true;
  if (isPreviewing(Reaction::focusMode)) return true;
  return on.contains(Reaction::focusTimer) && in_.focusTimer.endDate().has_value();
}

bool ReactionEngine::isScreenOff() const {
  return in_.system.isScreenLocked() || in_.system.isDisplayAsleep();
}

// Compares with the stored outfit day, not the clock, so the answer turns over when
// book_.outfitDay does.
std::optional<int64_t> ReactionEngine::birthday() {
  if (!in_.settings.enabledReactions().contains(Reaction::holidays)) return std::nullopt;
  return birthdayAge(in_.settings.adoptedDay(), book_.outfitDay);
}

// Passes a value to all seven optional monitors on each call, so it also switches off those whose
// reaction was just disabled. When the activity monitor stops, they all stop.
void ReactionEngine::syncMonitors() {
  const std::set<Reaction>& on = in_.settings.enabledReactions();
  const bool running = in_.activity.isRunning();
  auto wanted = [&](std::initializer_list<Reaction> any) {
    if (!running) return false;
    for (Reaction r : any)
      if (on.contains(r)) return true;
    return false;
  };
  in_.trash.setIsRunning(wanted({Reaction::trash}));
  // Two reactions share this monitor: with badges off and bounces on it keeps running.
  in_.badges.setIsRunning(wanted({Reaction::badges, Reaction::bounces}));
  in_.downloads.setIsRunning(wanted({Reaction::downloads}));
  in_.drives.setIsRunning(wanted({Reaction::drives}));
  in_.hangs.setIsRunning(wanted({Reaction::hangs}));
  in_.focusMode.setIsRunning(wanted({Reaction::focusMode}));
  in_.screenshots.setIsRunning(wanted({Reaction::screenshot}));
}

// The values are thrown away; the reading itself is what registers them with the signal loop. An
// input newly used by the pass has to be read here too, or its change alone won't bring on a pass.
// Nothing is skipped for a reaction that is off.
void ReactionEngine::trackSignals() const {
  const ActivityMonitor& a = in_.activity;
  (void)a.isTyping(), (void)a.isAway(), (void)a.isCapsLockOn(), (void)a.isLateNight();
  const SystemMonitor& s = in_.system;
  (void)s.isDiskNearlyFull(), (void)s.isLowBattery(), (void)s.isRunningHot(),
      (void)s.isMemoryTight();
  (void)in_.network.isOffline();
  (void)in_.music.isPlaying();
  const SoundOutputMonitor& h = in_.headphones;
  (void)h.isHeadphones(), (void)h.connectedCount(), (void)h.silencedCount();
  (void)in_.hangs.hangCount(), (void)in_.hangs.hungBundleIDs();
  (void)a.walkNudgeCount(), (void)a.waterNudgeCount();
  (void)s.pluggedInCount(), (void)s.fullyChargedCount(), (void)s.reducesMotion();
  (void)in_.settings.reducesMotion(), (void)in_.settings.enabledReactions(),
      (void)in_.settings.wardrobe();
  (void)in_.focusTimer.endDate(), (void)in_.focusTimer.completedCount();
  (void)in_.calendar.reminder();
  (void)in_.trash.emptiedCount();
  const ScreenshotMonitor& sh = in_.screenshots;
  (void)sh.startedCount(), (void)sh.takenCount(), (void)sh.cancelledCount();
  const BadgeMonitor& b = in_.badges;
  (void)b.newBadgeCount(), (void)b.bounceCount(), (void)b.bouncingBundleIDs();
  (void)in_.downloads.arrivedCount();
  (void)in_.drives.mountedCount(), (void)in_.drives.ejectedCount();
  (void)in_.appearance.switchedToLightCount(), (void)in_.appearance.switchedToDarkCount();
  (void)in_.ballThrows.count(), (void)in_.treats.count(), (void)in_.baths.count(),
      (void)in_.butterflyCalls.count(), (void)in_.reactionPreviews.count();
  // Reading the Focus state reads the Focus record's own flags.
  (void)in_.focusMode.isOn();
  (void)s.isScreenLocked(), (void)s.isDisplayAsleep();
}

// Rendering follows the change so that it shows at once, even on a pet whose loop isn't running.
// The loop is started last and just for active pets, as the change may have altered that.
void ReactionEngine::changeEveryPet(const std::vector<ReactionMember>& pets,
                                    const PetChange& change) {
  for (const ReactionMember& m : pets) {
    ReactionPet& pet = *m.pet;
    pet.step();
    change(pet);
    pet.render();
    if (pet.isActive()) pet.startLoop();
  }
}

void ReactionEngine::firstPetSays(const std::vector<ReactionMember>& pets, const QString& text,
                                  double seconds) {
  // The emptiness check also guards front(), which is undefined on an empty list.
  if (pets.empty() || isFocusing()) return;
  pets.front().pet->say(text, seconds);
}

// Worked out afresh from the wall clock, so around a day change it can differ from
// book_.outfitDay.
QString ReactionEngine::dayKeyNow() const { return petDayKey(in_.clock.now(), in_.clock.zone()); }

// Preview ends and throttles are measured on this clock, so setting the system time neither
// stretches nor cuts them.
double ReactionEngine::monotonicNow() const { return in_.scheduler.now(); }

// `fn` gets the engine as an argument and should use that instead of capturing `this`, which the
// weak check couldn't protect. The scheduler's flag is ignored, so after a cancelled sleep `fn`
// may run before `seconds` have passed.
void ReactionEngine::afterwards(double seconds, std::function<void(ReactionEngine&)> fn) {
  std::weak_ptr<ReactionEngine*> weak = self_;
  in_.scheduler.after(seconds, [weak, fn = std::move(fn)](bool) {
    if (auto me = weak.lock()) fn(**me);
  });
}

}  // namespace kibblet
