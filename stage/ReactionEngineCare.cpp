// Care, trick learning, the task bars, the widget snapshot and the drumming pet's keycaps.
#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "core/PetStatsStore.h"
#include "core/SettingsStore.h"
#include "core/Squad.h"
#include "core/WidgetSnapshotWriter.h"
#include "pet/TaskBar.h"
#include "platform/layers/Layer.h"
#include "platform/WallClock.h"
#include "shared/WidgetSnapshot.h"
#include "stage/ReactionEngine.h"

namespace kibblet {

namespace {
// Turns a care event into stats, diary counts, newly announced tricks and refreshed task bars, and
// builds the snapshot written for the widget. petCared drives the chain: the stats store leads
// back into recordCare, which counts the care and publishes, and the trick thresholds are then
// checked against the new totals. The diary totals alone decide which tricks are learned; the
// settings list under this key only remembers which were already announced.
constexpr const char* kAnnouncedTricksKey = "announcedTricks";

// Each bound belongs to the higher word: 0.7 is "full", 0.3 is "peckish" and 0.29 is "hungry".
QString fedWord(double fed) {
  if (fed >= 0.7) return QStringLiteral("full");
  if (fed >= 0.3) return QStringLiteral("peckish");
  return QStringLiteral("hungry");
}
}  // namespace

void ReactionEngine::petCared(Care care, const std::weak_ptr<ReactionPet>& pet) {
  // The store reports the care to recordCare before it returns, so the diary already counts it
  // when the tricks are checked.
  in_.stats.care(care);
  // If the pet is gone, nothing is marked as announced, but the care still counts in the diary.
  if (!pet.expired()) learnTricks(care, pet);
  refreshTaskBars();
}

void ReactionEngine::recordCare(Care care) {
  in_.diary.recordCare(care, dayKeyNow());
  publishSnapshot();
}

std::vector<Trick> ReactionEngine::learnedTricks() const {
  const PetDiary& diary = in_.diary;
  return kibblet::learnedTricks([&diary](Care c) { return diary.totalCare(c); });
}

void ReactionEngine::learnTricks(Care care, const std::weak_ptr<ReactionPet>& pet) {
  // While quiet nothing is marked, so the next such care outside the quiet announces it.
  if (isFocusing()) return;
  const int64_t total = in_.diary.totalCare(care);
  for (Trick trick : allTricks) {
    // Uses a threshold rather than an exact match, so a count that was passed during a focus is
    // still picked up by a later care of the same kind.
    if (kibblet::care(trick) != care || total < requiredCount(trick)) continue;
    QStringList announced =
        in_.settings.defaults().strings(QString::fromLatin1(kAnnouncedTricksKey)).value_or(QStringList{});
    const QString name = toString(trick);
    if (announced.contains(name)) continue;
    announced.append(name);
    // Marked before the delayed celebration runs, so a second care within the delay can't announce
    // the trick twice.
    in_.settings.defaults().setStrings(QString::fromLatin1(kAnnouncedTricksKey), announced);
    std::weak_ptr<ReactionPet> weakPet = pet;
    in_.scheduler.after(kTrickAnnouncementDelay, [weakPet, trick](bool) {
      if (auto p = weakPet.lock()) p->celebrate(learnedLine(trick));
    });
  }
}

void ReactionEngine::refreshTaskBars() {
  const std::vector<Trick> tricks = learnedTricks();
  for (const ReactionMember& m : members_()) {
    TaskBar& bar = m.pet->taskBar();
    // The buttons are rebuilt only when the learned list differs, so an ordinary care leaves them
    // alone.
    if (bar.learnedTricks() != tricks) {
      bar.setLearnedTricks(tricks);
      bar.rebuildButtons();
    }
    if (!bar.layer()->isHidden()) m.pet->layoutOverlays();
  }
}

WidgetSnapshot ReactionEngine::snapshot() const {
  const QDateTime now = in_.clock.now();
  const PetStats s = in_.stats.stats().decayed(now);
  // A mood of 0.65 with fed at 0.5 ends up as "happy and peckish".
  const double happiness = std::max(PetStats::kMoodFloor, s.moodValue());
  QString moodWord;
  if (happiness >= 0.8)
    moodWord = QStringLiteral("over the moon");
  else if (happiness >= 0.6)
    moodWord = QStringLiteral("happy");
  else if (happiness >= 0.4)
    moodWord = QStringLiteral("content");
  else
    moodWord = QStringLiteral("a bit lonely");
  const QString tail = moodWord + QStringLiteral(" and ") + fedWord(s.fed);

  const std::vector<ReactionMember> pets = members_();
  std::optional<QString> name;
  if (!pets.empty()) name = in_.settings.displayName(pets.front().id);

  WidgetSnapshot snap;
  snap.mood = statusSentence(tail, int(pets.size()), name);
  snap.percent = s.happinessPercent();
  snap.wish = s.wish();
  // Uses the same `now` as the decayed stats, so the day and the mood can't straddle a day change.
  snap.today = in_.diary.dayRecord(petDayKey(now, in_.clock.zone())).diaryLine(false);
  return snap;
}

void ReactionEngine::publishSnapshot() { in_.snapshots.write(snapshot()); }

void ReactionEngine::sparkKeycaps() {
  for (const ReactionMember& m : members_()) {
    ReactionPet& pet = *m.pet;
    if (pet.isActive() && pet.brain().state == PetState::drum && !pet.petSignals().reducesMotion)
      pet.spawnKeycaps();
  }
}

}  // namespace kibblet
