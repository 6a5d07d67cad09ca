// The periodic loops: the diary minute, the date tick with New Year and bedtime, the butterfly's
// and the visitor's visits, and their timing across a suspend.
#include <gtest/gtest.h>

#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

DayRecord today(Stage& s) { return s.diary.dayRecord(petDayKey(s.wall.now(), s.wall.zone())); }

TEST(DiaryMinute, SamplesTheMachineOnlyWhileTheUserIsThere) {
  Stage s;
  s.addPet();
  s.start(true);
  s.net.send(false);
  s.players.report("player", QStringLiteral("Playing"));
  s.setReaction(Reaction::offline, false);  // moods are counted whatever the switches say
  s.setReaction(Reaction::music, false);
  s.work(60);
  DayRecord r = today(s);
  EXPECT_EQ(r.samples, 1);
  EXPECT_EQ(r.moodMinutes.value("offline"), 1);
  EXPECT_EQ(r.moodMinutes.value("music"), 1);
  EXPECT_EQ(r.habits.value("activeMinutes"), 1);
  EXPECT_EQ(r.habits.value("focusMinutes"), 0);
  EXPECT_TRUE(s.snapshots.written());

  // Focus minutes need the reaction and a running session.
  s.focusTimer.start(25);
  s.work(60);
  EXPECT_EQ(today(s).habits.value("focusMinutes"), 1);
  s.setReaction(Reaction::focusTimer, false);
  s.work(60);
  EXPECT_EQ(today(s).habits.value("focusMinutes"), 1);
  EXPECT_EQ(today(s).habits.value("activeMinutes"), 3);

  // Locked: the snapshot is refreshed, nothing is sampled.
  s.lockScreen(true);
  s.stats.setStats(PetStats{0, 0, 0, s.wall.now()});
  s.advance(60);
  EXPECT_EQ(today(s).samples, 3);
  EXPECT_EQ(s.snapshots.written()->percent, 20);
  EXPECT_GE(*today(s).lowest, 0.2);
}

TEST(DateTick, FollowsThePetDayAndTheHoliday) {
  Stage s(utc(2025, 3, 12, 4, 59, 50));
  auto pet = s.addPet();
  s.start(true);
  EXPECT_EQ(s.engine.bookkeeping().outfitDay, "2025-03-11");
  s.settings.setWardrobe(Wardrobe::surprise());
  s.settle();
  s.advance(15);
  EXPECT_EQ(s.engine.bookkeeping().outfitDay, "2025-03-12");
  EXPECT_EQ(pet->outfit, Wardrobe::surprise().outfitForDay(u"2025-03-12"));
}

TEST(DateTick, NewYearCelebratesOnceWithFireworks) {
  for (bool holidays : {true, false}) {
    SCOPED_TRACE(holidays ? "holidays on" : "holidays off");
    Stage s(utc(2025, 12, 31, 23, 59, 50));
    auto pet = s.addPet();
    s.setReaction(Reaction::holidays, holidays);
    s.start(true);
    s.advance(15);
    s.advance(15);
    EXPECT_EQ(pet->lines().count("Happy New Year!"), holidays ? 1 : 0);
    EXPECT_EQ(pet->log.count("fireworks 6"), holidays ? 1 : 0);
  }
}

TEST(Bedtime, NudgesOncePerPetDayAndRetriesARefusal) {
  Stage s(utc(2025, 3, 12, 22, 29, 50));  // bedtime is 22:30
  auto pet = s.addPet();
  s.start(true);
  pet->busyActions = true;
  s.work(15);
  ASSERT_EQ(pet->log.count("bedtime It's bedtime — time to wrap up?"), 1);
  EXPECT_FALSE(s.defaults->string("bedtimeDay"));
  pet->busyActions = false;
  s.work(15);
  EXPECT_EQ(pet->log.count("bedtime It's bedtime — time to wrap up?"), 2);
  EXPECT_EQ(s.defaults->string("bedtimeDay"), QString("2025-03-12"));
  s.work(600);
  EXPECT_EQ(pet->log.count("bedtime It's bedtime — time to wrap up?"), 2);
}

TEST(Bedtime, IsNotTriedWhileQuiet) {
  Stage s(utc(2025, 3, 12, 22, 29, 50));
  auto pet = s.addPet();
  s.focusMode.setLinkSaysOn(true);
  s.start(true);
  s.work(60);
  EXPECT_FALSE(pet->log.join(" ").contains("bedtime"));
  EXPECT_FALSE(s.defaults->string("bedtimeDay"));
}

TEST(Butterflies, WaitAtRandomAndKeepTheirSpacing) {
  Stage s;
  auto pet = s.addPet();
  s.random.integers = {600, 900};  // the butterfly's wait, then the visitor's
  s.start(true);
  EXPECT_EQ(s.random.ranges[0], (std::pair<int64_t, int64_t>(600, 1200)));
  EXPECT_EQ(s.random.ranges[1], (std::pair<int64_t, int64_t>(900, 1800)));
  // A refused butterfly does not start the 600 s.
  pet->busyActions = true;
  s.work(600);
  EXPECT_EQ(pet->log.count("showButterfly"), 1);
  EXPECT_FALSE(s.engine.bookkeeping().lastButterfly);
  pet->busyActions = false;
  s.random.integers = {600};
  s.work(600);
  EXPECT_EQ(pet->log.count("showButterfly"), 2);
  ASSERT_TRUE(s.engine.bookkeeping().lastButterfly);
  // Away: no attempt reaches the pet.
  s.random.integers = {1200};
  s.advance(1200);
  EXPECT_EQ(pet->log.count("showButterfly"), 2);
}

TEST(Loops, AWaitThatRanOutDuringASuspendEndsRightAfterTheResume) {
  Stage s;
  auto pet = s.addPet();
  s.random.integers = {600, 900};
  s.start(true);
  s.work(60);
  const int64_t samples = today(s).samples;
  // Suspended for two hours: the clock that counts suspend time moves, nothing runs.
  s.mono.advance(7200);
  s.input.touch();
  s.advance(0);
  // Each overdue loop ticks once on resuming, then waits a whole period again.
  EXPECT_EQ(today(s).samples, samples + 1);
  EXPECT_EQ(pet->log.count("showButterfly"), 1);
  EXPECT_EQ(pet->log.count("visit bird"), 1);
  s.work(59);
  EXPECT_EQ(today(s).samples, samples + 1);
  s.work(1);
  EXPECT_EQ(today(s).samples, samples + 2);
}

}  // namespace
}  // namespace kibblet::testing
