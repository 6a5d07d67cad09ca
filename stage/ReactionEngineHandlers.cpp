// The handlers the reaction pass calls for monitor events, and the previews call forced.
#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "core/PetTexts.h"
#include "core/SettingsStore.h"
#include "monitors/ActivityMonitor.h"
#include "monitors/FocusTimer.h"
#include "pet/PetStateGroups.h"
#include "pet/SoundPlayer.h"
#include "platform/ApplicationNames.h"
#include "platform/RandomSource.h"
#include "stage/DockPreferencesReader.h"
#include "stage/ReactionEngine.h"

namespace kibblet {

namespace {
// Answers monitor events by changing pet states, sending one pet to a spot on the dock and letting
// the first pet speak. Rate-limited handlers compare the time with a stamp in book_; `forced`
// skips that test but not the stamping. Handlers that aim at a dock tile turn it into a fraction
// along the dock and pick a pet with nearestPet, while the others address the first pet or every
// pet. chaseHang and answerBounce also leave an application ID in book_, which endHang and
// endBounce clear.
bool isFree(const PetBrain& brain) { return !isBusy(brain.state); }

// Whether a throttle of `seconds` lets a handler act at `now`.
bool throttlePasses(const std::optional<double>& last, double now, double seconds) {
  // A handler that never acted passes at once, and the exact limit passes too: last 100, now 220
  // and a limit of 120 lets it act.
  return !last || now - *last >= seconds;
}
}  // namespace

// Compares `p`, a fraction along the dock, with each pet's place on its own track. Away from the
// bottom edge the direction is mirrored: p = 0.25 becomes a target of 0.75, which a pet at 300 of
// a 400 track meets exactly. Returns null when there are no pets.
std::shared_ptr<ReactionPet> nearestPet(const std::vector<ReactionMember>& pets, double p) {
  std::shared_ptr<ReactionPet> best;
  double bestDistance = 0;
  for (const ReactionMember& m : pets) {
    const double target = m.pet->edge() == DockEdge::bottom ? p : 1 - p;
    const PetBrain& brain = m.pet->brain();
    // A track with no length would divide by zero, so such a pet counts as standing at 0.
    const double place = brain.track > 0 ? brain.position / brain.track : 0;
    const double distance = std::abs(target - place);
    // The strict comparison keeps the earlier member on a tie.
    if (!best || distance < bestDistance) {
      best = m.pet;
      bestDistance = distance;
    }
  }
  return best;
}

// The trash end is fraction 1 at the bottom edge and 0 on the other edges. A pet at 300 of a 400
// track is therefore 0.25 away at the bottom and 0.75 away elsewhere.
double trashEndDistance(ReactionPet& pet) {
  const PetBrain& brain = pet.brain();
  if (pet.edge() == DockEdge::bottom) return brain.track > 0 ? 1 - brain.position / brain.track : 1;
  return brain.track > 0 ? brain.position / brain.track : 0;
}

std::optional<double> ReactionEngine::dockPosition(const QString& applicationId) {
  return DockPreferencesReader::position(applicationId, in_.dock.tiles());
}

std::optional<double> ReactionEngine::fileManagerPosition() {
  // A drive is shown in the file manager; it has a tile only when the dock shows one.
  const std::optional<QString> fileManager = in_.applicationNames.fileManager();
  if (!fileManager) return std::nullopt;
  return dockPosition(*fileManager);
}

std::optional<QString> ReactionEngine::appName(const QString& bundleID) {
  return in_.applicationNames.runningName(bundleID);
}

void ReactionEngine::nudgeBreak(double workedFor) {
  if (!in_.settings.enabledReactions().contains(Reaction::breaks)) return;
  // A running focus timer drops the nudge before it is counted as a habit.
  if (in_.focusTimer.endDate()) return;
  // Recorded before the pets are looked up, so the diary counts the nudge even when no pet is
  // there to show it.
  in_.diary.recordHabit(Habit::walkNudges, 1, dayKeyNow());
  const std::vector<ReactionMember> pets = members_();
  if (pets.empty()) return;
  pets.front().pet->startLeash();
  firstPetSays(pets, walkNudgeText(workedFor), 8);
}

void ReactionEngine::nudgeWater() {
  const std::vector<ReactionMember> pets = members_();
  if (pets.empty() || !pets.front().pet->isActive()) return;
  const double now = monotonicNow();
  if (!in_.settings.enabledReactions().contains(Reaction::water) || isFocusing() ||
      in_.activity.isAway() || !throttlePasses(book_.lastWater, now, 3600))
    return;
  // The hour starts only when the pet accepts the drink; a refusal leaves the next call free to
  // try again.
  if (pets.front().pet->drinkWater(QStringLiteral("Time for a sip of water?")))
    book_.lastWater = now;
}

void ReactionEngine::chaseHang(const std::optional<QString>& bundleID, bool forced) {
  const double now = monotonicNow();
  if (!forced && !throttlePasses(book_.lastHangChase, now, 120)) return;
  // A forced chase stamps the time as well, so it holds back unforced ones for the next 120
  // seconds.
  book_.lastHangChase = now;
  book_.hungBundleID = bundleID;
  const std::vector<ReactionMember> pets = members_();
  changeEveryPet(pets, [](ReactionPet& pet) {
    PetBrain& brain = pet.brain();
    // Busy or hushed pets keep their state, yet the line below is still handed to the first pet.
    if (isFree(brain) && !brain.isHushed) brain.enter(PetState::tiltAtBall, 2.5);
  });
  std::optional<QString> name;
  // The name comes from the running applications, so it can be absent even with an ID; the general
  // wording covers both cases.
  if (bundleID) name = appName(*bundleID);
  firstPetSays(pets,
               name ? QStringLiteral("Uh oh, ") + *name + QStringLiteral(" isn't responding.")
                    : QStringLiteral("Uh oh, an app isn't responding."),
               2.5);
}

void ReactionEngine::endHang() {
  book_.hungBundleID.reset();
  changeEveryPet(members_(), [](ReactionPet& pet) { pet.brain().endBallChase(); });
}

void ReactionEngine::flinchAtMute(bool forced) {
  const double now = monotonicNow();
  if (!forced && !throttlePasses(book_.lastFlinch, now, 3)) return;
  book_.lastFlinch = now;
  const std::vector<ReactionMember> pets = members_();
  changeEveryPet(pets, [](ReactionPet& pet) {
    PetBrain& brain = pet.brain();
    if (isFree(brain) && !brain.isHushed) brain.enter(PetState::flinch, 3);
  });
  firstPetSays(pets, QStringLiteral("Shh… all quiet."), 3);
}

void ReactionEngine::tryOnHeadphones() {
  const std::vector<ReactionMember> pets = members_();
  changeEveryPet(pets, [](ReactionPet& pet) {
    PetBrain& brain = pet.brain();
    if (isFree(brain) && !brain.isHushed) brain.enter(PetState::headphones, 4);
  });
  firstPetSays(pets, QStringLiteral("Headphones on!"), 3);
}

void ReactionEngine::poseForScreenshot() {
  const std::vector<ReactionMember> pets = members_();
  changeEveryPet(pets, [](ReactionPet& pet) {
    PetBrain& brain = pet.brain();
    if (brain.isHushed || travelStates.contains(brain.state)) return;
    // A pet that is already posing enters the pose again for a fresh 20 seconds, while any other
    // one-shot state is left to finish.
    if (brain.state == PetState::pose || !oneShotStates.contains(brain.state))
      brain.enter(PetState::pose, 20);
  });
  firstPetSays(pets, QStringLiteral("Say cheese!"), 2);
}

void ReactionEngine::takeOutTrash() {
  std::shared_ptr<ReactionPet> best;
  double bestDistance = 0;
  for (const ReactionMember& m : members_()) {
    const double d = trashEndDistance(*m.pet);
    if (!best || d < bestDistance) {
      best = m.pet;
      bestDistance = d;
    }
  }
  // With no members `best` stays null and the call does nothing.
  if (best) best->takeOutTrash();
}

void ReactionEngine::sniffBadge(const QString& bundleID, bool forced) {
  const double now = monotonicNow();
  if (!forced && !throttlePasses(book_.lastBadgeSniff, now, 120)) return;
  const std::optional<double> p = dockPosition(bundleID);
  if (!p) return;  // no tile: the throttle stays where it was
  book_.lastBadgeSniff = now;
  if (auto pet = nearestPet(members_(), *p)) pet->trotToBadge(*p);
}

void ReactionEngine::sniffDrive(DriveKind kind) {
  const std::optional<double> p = fileManagerPosition();
  if (!p) return;
  std::optional<QString> line;
  // A focus only removes the words; the pet still goes to sniff the drive.
  if (!isFocusing())
    line = kind == DriveKind::sdCard ? QStringLiteral("Sniff sniff… an SD card!")
                                     : QStringLiteral("Sniff sniff… a new drive!");
  if (auto pet = nearestPet(members_(), *p)) pet->sniffDrive(kind, *p, line);
}

void ReactionEngine::squintAtLight() {
  if (isFocusing()) return;
  // The line follows the outfit worn on the stored outfit day, so the sunglasses remark appears
  // only when that outfit is on.
  const std::optional<Outfit> outfit = in_.settings.wardrobe().outfitForDay(book_.outfitDay);
  const QString line = outfit == Outfit::sunglasses ? QStringLiteral("Good thing I'm wearing these!")
                                                    : QStringLiteral("Whoa, bright!");
  const std::vector<ReactionMember> pets = members_();
  for (std::size_t i = 0; i < pets.size(); ++i) {
    ReactionPet& pet = *pets[i].pet;
    pet.setSquinting(true);
    // Every pet squints, but only the first one comments on the light.
    if (i == 0 && !isFocusing()) pet.say(line, 2.5);
    pet.render();
    pet.restartSquintTimeout();
  }
}

void ReactionEngine::waveDrive(DriveKind kind) {
  const std::vector<ReactionMember> pets = members_();
  if (pets.empty()) return;
  // As with sniffing, a focus leaves the line empty and the wave still takes place.
  std::optional<QString> line;
  if (!isFocusing())
    line = kind == DriveKind::sdCard ? QStringLiteral("Bye-bye, SD card!")
                                     : QStringLiteral("Bye-bye, drive!");
  pets.front().pet->wave(line);
}

void ReactionEngine::answerBounce(const QString& bundleID, bool forced, bool isPreview) {
  const double now = monotonicNow();
  if (!forced && !throttlePasses(book_.lastBounce, now, 120)) return;
  const std::optional<double> p = dockPosition(bundleID);
  // Without a tile neither the throttle nor the stored ID changes, so the next bounce is judged as
  // if this one had not happened.
  if (!p) return;
  book_.lastBounce = now;
  // A preview clears the ID instead of storing its own, so no application is recorded as bouncing
  // on its account.
  if (isPreview)
    book_.bounceBundleID.reset();
  else
    book_.bounceBundleID = bundleID;
  const std::optional<QString> name = appName(bundleID);
  const QString text = name ? QStringLiteral("Woof! ") + *name + QStringLiteral("'s calling.")
                            : QStringLiteral("Woof! Someone's calling.");
  std::optional<QString> line;
  if (!isFocusing()) line = text;
  if (auto pet = nearestPet(members_(), *p)) pet->trotToBounce(*p, line, 4);
}

void ReactionEngine::endBounce() {
  book_.bounceBundleID.reset();
  changeEveryPet(members_(), [](ReactionPet& pet) {
    PetBrain& brain = pet.brain();
    // A pet that is already hopping sits down at once. One still on its way keeps trotting and is
    // only told through the flag that the bounce is over.
    if (brain.state == PetState::hopAtBounce)
      brain.enter(PetState::sit, 3);
    else if (brain.state == PetState::trotToBounce)
      brain.bounceEnded = true;
  });
}

std::shared_ptr<ReactionPet> ReactionEngine::randomPet() {
  const std::vector<ReactionMember> pets = members_();
  if (pets.empty()) return nullptr;
  const int64_t i = in_.random.integer(0, int64_t(pets.size()) - 1);
  // The clamp keeps the index inside the list even if the random source returns a number out of
  // range; with three pets, 3 becomes 2.
  return pets[std::size_t(std::clamp<int64_t>(i, 0, int64_t(pets.size()) - 1))].pet;
}

void ReactionEngine::digUpDownload(DownloadSource source, bool forced) {
  const double now = monotonicNow();
  if (!forced && !throttlePasses(book_.lastDig, now, 60)) return;
  // Stamped before the check for pets, so a download that arrives with no pet around still starts
  // the 60 seconds.
  book_.lastDig = now;
  const std::vector<ReactionMember> pets = members_();
  if (pets.empty()) return;
  pets.front().pet->startDigging();
  firstPetSays(pets,
               source == DownloadSource::airDrop ? QStringLiteral("Ooh, an AirDrop for you!")
                                                 : QStringLiteral("Ooh, your download's here!"),
               3);
}

void ReactionEngine::remindMeeting(const QString& text) {
  // Comes before the sound, so a focus silences the whole reminder and not just the speech.
  if (isFocusing()) return;
  in_.sounds.play(PetSound::meeting);
  const std::vector<ReactionMember> pets = members_();
  changeEveryPet(pets, [](ReactionPet& pet) {
    if (isFree(pet.brain())) pet.brain().enter(PetState::jump, 0.8);
  });
  firstPetSays(pets, text, 10);
}

void ReactionEngine::celebrateCharge(int percent) {
  const std::vector<ReactionMember> pets = members_();
  changeEveryPet(pets, [](ReactionPet& pet) {
    PetBrain& brain = pet.brain();
    // Looser than the isFree test used elsewhere: a busy pet is interrupted for the backflip, and
    // only dragged, falling or hushed pets are passed over.
    if (!brain.isDraggedOrFalling() && !brain.isHushed) brain.enter(PetState::backflip, 0.9);
  });
  firstPetSays(pets, chargedText(percent), 5);
}

}  // namespace kibblet
