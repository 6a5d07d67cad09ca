// The reaction pass: signals, decorations, the focus tally, warnings, the event and request rows
// and the late-night nudge.
#include "core/PetDay.h"
#include "core/PetDiary.h"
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
#include "pet/TaskBar.h"
#include "stage/ReactionEngine.h"

namespace kibblet {

namespace {
// The handled-value rule: a count above the last handled one is stored and reported once.
bool advance(int64_t& handled, int64_t count) {
  // Several events between two passes give one true: with 3 handled and a count of 5, the call
  // stores 5 and reports once. An equal or lower count leaves the handled value alone.
  if (count <= handled) return false;
  handled = count;
  return true;
}
}  // namespace

// The first caller runs the passes and a nested call leaves only a mark, so runPass() never runs
// inside itself. Any number of nested calls during one pass fold into a single further pass.
void ReactionEngine::update() {
  // A pass asked for from inside a pass (a preview's own pass) runs once this one is done.
  if (inPass_) {
    passAgain_ = true;
    return;
  }
  inPass_ = true;
  do {
    // Cleared before the pass, not after it: a request made while runPass() is working must
    // survive until the loop test.
    passAgain_ = false;
    runPass();
  } while (passAgain_);
  inPass_ = false;
}

// Most signals need their reaction switched on and the monitor's flag up, or a running preview,
// which overrides both. The function only reads state, so runPass() can hand one result to the
// pets, the warnings and the nudge.
PetSignals ReactionEngine::makeSignals(const std::set<Reaction>& on) const {
  auto is = [&](Reaction r, bool value) { return (on.contains(r) && value) || isPreviewing(r); };
  const ActivityMonitor& a = in_.activity;
  const SystemMonitor& s = in_.system;
  PetSignals p;
  p.isTyping = is(Reaction::typing, a.isTyping());
  p.isAway = is(Reaction::idle, a.isAway());
  p.isLateNight = is(Reaction::lateNight, a.isLateNight());
  p.isFocusing = is(Reaction::focusTimer, in_.focusTimer.endDate().has_value());
  p.isDiskFull = is(Reaction::diskFull, s.isDiskNearlyFull());
  // No preview test here or for the headphones: preview() acts those two reactions out directly
  // instead of faking a signal.
  p.isLowBattery = on.contains(Reaction::battery) && s.isLowBattery();
  p.isHot = is(Reaction::hot, s.isRunningHot());
  p.isOffline = is(Reaction::offline, in_.network.isOffline());
  p.isMemoryTight = is(Reaction::memory, s.isMemoryTight());
  p.isMusicPlaying = is(Reaction::music, in_.music.isPlaying());
  p.isWearingHeadphones = on.contains(Reaction::headphones) && in_.headphones.isHeadphones();
  // Either the system or the app's own setting is enough, and no reaction switch can turn this
  // off.
  p.reducesMotion = s.reducesMotion() || in_.settings.reducesMotion();
  p.isFocusModeOn = is(Reaction::focusMode, in_.focusMode.isOn());
  // Caps Lock goes by the typing switch, but a typing preview does not raise it.
  p.isCapsLockOn = on.contains(Reaction::typing) && a.isCapsLockOn();
  return p;
}

// The order matters: the signals are built first because the pets, warnings and nudge all read
// them. The switches are read once at the top, so the whole pass works from the same set. Much of
// the bookkeeping moves even while a reaction is switched off; the switch then only decides
// whether the pets act.
void ReactionEngine::runPass() {
  // 1. Monitor switches.
  const std::set<Reaction> on = in_.settings.enabledReactions();
  in_.activity.setWatchesTyping(on.contains(Reaction::typing));
  in_.calendar.setIsRunning(on.contains(Reaction::meetings));
  syncMonitors();

  // 2. Signals, and 3. the decorations.
  const PetSignals petSignals = makeSignals(on);
  std::optional<Holiday> shownHoliday;
  // A previewed holiday wins over both the switch and the real day. With neither, the value stays
  // empty, and handing that to the pets is what takes old decorations down.
  if (book_.previewedHoliday)
    shownHoliday = book_.previewedHoliday;
  else if (on.contains(Reaction::holidays))
    shownHoliday = book_.holiday;
  const std::optional<Outfit> outfit = in_.settings.wardrobe().outfitForDay(book_.outfitDay);
  const bool isBirthday = birthday().has_value();

  // 4. Every pet.
  const std::vector<ReactionMember> pets = members_();
  // Read from the timer itself, not from petSignals.isFocusing, which is false during a real
  // session when the focus reaction is off and true during a preview of it.
  const bool sessionRuns = in_.focusTimer.endDate().has_value();
  for (const ReactionMember& m : pets) {
    ReactionPet& pet = *m.pet;
    pet.setPetSignals(petSignals);
    pet.setHoliday(shownHoliday);
    pet.setOutfit(outfit);
    pet.setBirthday(isBirthday);
    pet.setAcceptsFiles(on.contains(Reaction::feeding));
    pet.setChasesPointer(on.contains(Reaction::chase));
    TaskBar& bar = pet.taskBar();
    // Icons are refreshed only when the session state differs from what the bar holds, so an
    // ordinary pass skips that work.
    if (bar.isFocusing() != sessionRuns) {
      bar.setFocusing(sessionRuns);
      bar.refreshIcons();
    }
  }

  // 5. Task bars.
  refreshTaskBars();

  // 6. Focus sessions: the diary counts each, the pets celebrate once.
  const int64_t completed = in_.focusTimer.completedCount();
  // The diary needs the number of sessions, which advance() does not give. With 3 celebrated and 5
  // completed, n is 2: the diary gets two sessions and the pets celebrate once.
  if (completed > book_.celebratedCount) {
    const int64_t n = completed - book_.celebratedCount;
    book_.celebratedCount = completed;
    // Recorded before the switch is tested, so sessions count as a habit even with the reaction
    // off.
    in_.diary.recordHabit(Habit::focusSessions, n, dayKeyNow());
    if (on.contains(Reaction::focusTimer))
      changeEveryPet(pets, [](ReactionPet& pet) { pet.brain().celebrate(); });
  }

  // 7. Rest, from the monitor's own away flag whatever the idle reaction says.
  trackRest(isScreenOff() || in_.activity.isAway());

  // 8. One-time warnings and back online.
  runWarnings(petSignals, pets);

  // 9. Events and requests.
  runCounterRows(on);

  // 10. The late-night nudge.
  if (petSignals.isLateNight && !petSignals.isAway) {
    const double now = monotonicNow();
    // An empty lastBreakNudge lets the first nudge through at once. After that the gap is measured
    // on the monotonic clock, so changing the wall clock neither repeats nor delays it.
    if (!book_.lastBreakNudge || now - *book_.lastBreakNudge >= kLateNightEvery) {
      book_.lastBreakNudge = now;
      firstPetSays(members_(), QStringLiteral("It's late. Time for a break?"), 6);
    }
  }
}

// Each warning speaks when its signal rises, judged against the flag the previous pass left in
// book_. For a signal that goes off, on, on, off, on, the line is said twice.
void ReactionEngine::runWarnings(const PetSignals& petSignals,
                                 const std::vector<ReactionMember>& pets) {
  struct Warning {
    bool signal;
    // A reference into book_, so the assignment in the loop below updates the lasting flag even
    // though the array is const.
    bool& flag;
    const char* text;
    double seconds;
  };
  const Warning warnings[] = {
      {petSignals.isDiskFull, book_.wasDiskFull, "Your disk is almost full!", 6},
      {petSignals.isHot, book_.wasHot, "Phew! Your Mac is running hot.", 5},
      {petSignals.isMemoryTight, book_.wasMemoryTight, "Whoa, memory's running low!", 5},
  };
  for (const Warning& w : warnings) {
    if (w.signal && !w.flag) firstPetSays(pets, QString::fromUtf8(w.text), w.seconds);
    // Stored whether or not a line was said. A signal that drops therefore arms its warning again
    // for the next rise.
    w.flag = w.signal;
  }

  // The offline flag is judged before it moves: back online is a fall from the previous pass's
  // offline signal while the network itself is back.
  if (petSignals.isOffline && !book_.wasOffline)
    firstPetSays(pets, QStringLiteral("Uh oh, the internet's down."), 4);
  // The network test keeps the pets quiet when the signal fell only because the reaction was
  // switched off during an outage. When an offline preview ends with the network up, this branch
  // does run, so the preview shows both lines.
  if (!petSignals.isOffline && book_.wasOffline && !in_.network.isOffline()) {
    changeEveryPet(pets, [](ReactionPet& pet) {
      if (!isBusy(pet.brain().state)) pet.brain().enter(PetState::jump, 0.8);
    });
    firstPetSays(pets, QStringLiteral("We're back online!"), 4);
  }
  // This must come after both tests. Moved above them, the flag would equal the signal and neither
  // line could be said.
  book_.wasOffline = petSignals.isOffline;
}

// In each row advance() stands first in the condition, so the count is marked as handled even if
// the switch is off. With the switch tested first, turning on the Trash reaction later would
// replay an emptying from long before.
void ReactionEngine::runCounterRows(const std::set<Reaction>& on) {
  ReactionBookkeeping& b = book_;
  ActivityMonitor& activity = in_.activity;
  // Asks for the members on each call, so a row reaches the pets present at that moment.
  auto every = [this](const std::function<void(ReactionPet&)>& fn) {
    for (const ReactionMember& m : members_()) fn(*m.pet);
  };

  // 1, 2: breaks and water.
  if (advance(b.walkNudges, activity.walkNudgeCount())) nudgeBreak(activity.workedFor());
  if (advance(b.waterNudges, activity.waterNudgeCount())) nudgeWater();
  // 3, 4: hangs.
  if (advance(b.chasedHangs, in_.hangs.hangCount()) && on.contains(Reaction::hangs) &&
      in_.hangs.latestBundleID())
    chaseHang(in_.hangs.latestBundleID(), false);
  // Ends the chase once the application has left the hung set. No switch is tested, so a chase
  // under way still ends after the reaction is turned off.
  if (b.hungBundleID && !in_.hangs.hungBundleIDs().contains(*b.hungBundleID)) endHang();
  // 5, 6: sound output.
  if (advance(b.flinchedFor, in_.headphones.silencedCount()) && on.contains(Reaction::mute))
    flinchAtMute(false);
  if (advance(b.triedOnHeadphones, in_.headphones.connectedCount()) &&
      on.contains(Reaction::headphones))
    tryOnHeadphones();
  // 7 to 9: screenshots.
  if (advance(b.posedForScreenshots, in_.screenshots.startedCount()) &&
      on.contains(Reaction::screenshot))
    poseForScreenshot();
  // This row and the cancelled one ignore the switch: a pet that already posed must be released
  // even if the reaction went off in between.
  if (advance(b.flashedForScreenshots, in_.screenshots.takenCount()))
    every([](ReactionPet& pet) { pet.finishScreenshot(true); });
  if (advance(b.endedCancelledScreenshots, in_.screenshots.cancelledCount()))
    every([](ReactionPet& pet) { pet.finishScreenshot(false); });
  // 10: the Trash.
  if (advance(b.trashTakenOut, in_.trash.emptiedCount()) && on.contains(Reaction::trash))
    takeOutTrash();
  // 11: a new badge.
  if (advance(b.sniffedBadges, in_.badges.newBadgeCount()) && on.contains(Reaction::badges) &&
      in_.badges.latestBundleID())
    sniffBadge(*in_.badges.latestBundleID(), false);
  // 12: a drive mounted.
  if (advance(b.sniffedDrives, in_.drives.mountedCount()) && on.contains(Reaction::drives))
    sniffDrive(in_.drives.latestKind());
  // 13, 14: Light and Dark.
  if (advance(b.squintedAtLight, in_.appearance.switchedToLightCount()) &&
      on.contains(Reaction::lightMode))
    squintAtLight();
  // Going dark ends a squint whatever the light mode switch says, so turning the reaction off
  // cannot leave that to the timeout alone.
  if (advance(b.backInTheDark, in_.appearance.switchedToDarkCount()))
    every([](ReactionPet& pet) { pet.stopSquinting(); });
  // 15: a drive ejected.
  if (advance(b.wavedDrives, in_.drives.ejectedCount()) && on.contains(Reaction::drives))
    waveDrive(in_.drives.latestEjectedKind());
  // 16, 17: bouncing icons.
  if (advance(b.answeredBounces, in_.badges.bounceCount()) && on.contains(Reaction::bounces) &&
      in_.badges.latestBouncingBundleID())
    answerBounce(*in_.badges.latestBouncingBundleID(), false, false);
  if (b.bounceBundleID && !in_.badges.bouncingBundleIDs().contains(*b.bounceBundleID))
    endBounce();
  // 18 to 22: requests, acted on whatever the switches say.
  if (advance(b.fetchedBalls, in_.ballThrows.count()))
    if (auto pet = randomPet()) pet->throwBall();
  // Only the latest request is acted out if several arrived since the last pass. The count is
  // stored before preview() runs, so the further pass a preview may ask for does not start it
  // again.
  if (advance(b.shownPreviews, in_.reactionPreviews.count()) && in_.reactionPreviews.latest())
    preview(*in_.reactionPreviews.latest());
  // With no pet on the dock the request is still used up, and no treat follows when one arrives
  // later.
  if (advance(b.givenTreats, in_.treats.count()))
    if (auto pet = randomPet()) pet->giveTreat();
  if (advance(b.givenBaths, in_.baths.count()))
    if (auto pet = randomPet()) pet->giveBath();
  if (advance(b.calledButterflies, in_.butterflyCalls.count())) {
    const std::vector<ReactionMember> pets = members_();
    if (!pets.empty()) (void)pets.front().pet->showButterfly();
  }
  // 23: a download.
  if (advance(b.dugUpDownloads, in_.downloads.arrivedCount()) && on.contains(Reaction::downloads))
    digUpDownload(in_.downloads.latestSource(), false);
  // 24: a meeting reminder; none leaves the serial alone.
  if (const std::optional<CalendarMonitor::Reminder>& r = in_.calendar.reminder();
      r && (!b.remindedSerial || r->serial > *b.remindedSerial)) {
    // Stored before the switch is tested, so a reminder that came while meetings were off is not
    // spoken when they are turned on.
    b.remindedSerial = r->serial;
    const QString text = r->text;
    if (on.contains(Reaction::meetings)) remindMeeting(text);
  }
  // 25, 26: power.
  if (advance(b.bouncedForPlugIns, in_.system.pluggedInCount()) && on.contains(Reaction::battery))
    changeEveryPet(members_(), [](ReactionPet& pet) { pet.brain().dash(); });
  if (advance(b.celebratedCharges, in_.system.fullyChargedCount()) &&
      on.contains(Reaction::battery))
    celebrateCharge(in_.system.chargedPercent());
}

}  // namespace kibblet
