// Care reaching the stats, the diary and the snapshot; trick learning and its announcement; the
// task bars; the keycaps.
#include <gtest/gtest.h>

#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "platform/layers/Layer.h"
#include "shared/WidgetSnapshot.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

// The clock stands still between the calls, so a trick's delayed announcement can't fire until the
// caller advances the stage.
void care(Stage& s, const std::shared_ptr<FakePet>& pet, Care c, int times) {
  for (int i = 0; i < times; ++i) s.engine.petCared(c, pet);
}

// One petCared call must reach three places with no settle or advance in between.
TEST(Care, ReachesTheStatsTheDiaryAndTheSnapshotInOneChain) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  // Starts low, so that the rise in fed has room to show.
  s.stats.setStats(PetStats{0.1, 0.1, 0.1, s.wall.now()});
  s.engine.petCared(Care::treat, pet);
  EXPECT_GT(s.stats.stats().fed, 0.1);
  EXPECT_EQ(s.diary.totalCare(Care::treat), 1);
  ASSERT_TRUE(s.snapshots.written());
  // Compares with a snapshot taken now, which fails if the written one dates from before the care
  // was counted.
  EXPECT_EQ(*s.snapshots.written(), s.engine.snapshot());
  EXPECT_TRUE(s.snapshots.written()->today.contains("treat"));
}

TEST(Tricks, TheTenthBellyRubTeachesChaseTailOnce) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  care(s, pet, Care::bellyRub, 9);
  // Longer than the announcement delay, so the empty log shows that nine rubs teach nothing, not
  // that the line is still to come.
  s.advance(3);
  EXPECT_TRUE(pet->log.isEmpty());
  care(s, pet, Care::bellyRub, 1);
  // The two steps bracket the delay: nothing after 2.4 s, the celebration by 2.6 s.
  s.advance(2.4);
  EXPECT_TRUE(pet->log.isEmpty());
  s.advance(0.2);
  EXPECT_EQ(pet->log, QStringList{"celebrate " + learnedLine(Trick::chaseTail)});
  // The stored list is what marks the trick as announced; the eleventh rub below must not bring
  // the line again.
  EXPECT_EQ(s.defaults->strings("announcedTricks"), QStringList{"chaseTail"});
  care(s, pet, Care::bellyRub, 1);
  s.advance(3);
  EXPECT_EQ(pet->log.size(), 1);
  // The task bars show it.
  EXPECT_EQ(pet->taskBar().learnedTricks(), std::vector<Trick>{Trick::chaseTail});
}

TEST(Tricks, EachCareTeachesItsOwnTrickAtItsTotal) {
  struct Case {
    Care care;
    int times;
    std::optional<Trick> learned;
  };
  // Pairs sit on both sides of a threshold: 14 fetches teach nothing and 15 teach playDead, 19
  // treats nothing and 20 highFive.
  const Case cases[] = {
      {Care::fetch, 14, std::nullopt},
      {Care::fetch, 15, Trick::playDead},
      {Care::treat, 19, std::nullopt},
      {Care::treat, 20, Trick::highFive},
      {Care::treat, 30, Trick::highFive},  // treats never teach chaseTail
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 × %2").arg(c.times).arg(toString(c.care)).toStdString());
    // A new stage for each case, so care totals start again from zero.
    Stage s;
    auto pet = s.addPet();
    s.start();
    care(s, pet, c.care, c.times);
    s.advance(3);
    if (c.learned)
      EXPECT_EQ(pet->log, QStringList{"celebrate " + learnedLine(*c.learned)});
    else
      EXPECT_TRUE(pet->log.isEmpty());
  }
}

TEST(Tricks, WhileQuietTheAnnouncementWaitsForTheNextCare) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  s.focusMode.setLinkSaysOn(true);
  s.settle();
  care(s, pet, Care::bellyRub, 10);
  s.advance(3);
  EXPECT_TRUE(pet->log.isEmpty());
  // No list is stored at all, so the trick still counts as unannounced once the quiet ends.
  EXPECT_FALSE(s.defaults->strings("announcedTricks"));
  s.focusMode.setLinkSaysOn(false);
  s.settle();
  // The eleventh rub crosses no threshold itself; it only gives the waiting announcement its
  // chance.
  care(s, pet, Care::bellyRub, 1);
  s.advance(3);
  EXPECT_EQ(pet->log, QStringList{"celebrate " + learnedLine(Trick::chaseTail)});
}

TEST(Snapshot, MoodPercentWishAndName) {
  struct Case {
    const char* name;
    double fed, loved, played;
    int pets;
    QString petName;
    QString mood;
    int64_t percent;
    std::optional<QString> wish;
  };
  // The percent has a floor, as empty stats give 20 and not 0, and it isn't a plain mean: 0.5, 0.5
  // and 0.2 average to 40 but give 41. With everything empty the wish is for food. A name is
  // trimmed, gives way to "Your pet" when blank, and isn't used for two pets.
  const Case cases[] = {
      {"all full", 1, 1, 1, 1, {}, "Your pet is over the moon and full", 100, std::nullopt},
      {"all empty", 0, 0, 0, 1, {}, "Your pet is a bit lonely and hungry", 20, "Could use a snack"},
      {"two pets", 0.6, 0.6, 0.6, 2, "Rex", "Your pets are happy and peckish", 60, std::nullopt},
      {"a named pet", 0.5, 0.5, 0.5, 1, "  Rex \n", "Rex is content and peckish", 50, std::nullopt},
      {"a blank name", 0.5, 0.1, 0.5, 1, "   ", "Your pet is a bit lonely and peckish", 36,
       "Could use a belly rub"},
      {"no pets", 0.5, 0.5, 0.2, 0, {}, "Your pet is content and peckish", 41, "Wants to play fetch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    for (int i = 0; i < c.pets; ++i) s.addPet();
    // The name is tied to the id pet0, so it goes to the first pet the stage adds.
    if (!c.petName.isEmpty()) s.settings.setPetName(c.petName, "pet0");
    s.stats.setStats(PetStats{c.fed, c.loved, c.played, s.wall.now()});
    const WidgetSnapshot snap = s.engine.snapshot();
    EXPECT_EQ(snap.mood, c.mood);
    EXPECT_EQ(snap.percent, c.percent);
    EXPECT_EQ(snap.wish, c.wish);
  }
}

TEST(Keycaps, OnlyActiveDrummingPetsWithMotion) {
  Stage s;
  auto drummer = s.addPet(100);
  auto walker = s.addPet(200);
  auto asleep = s.addPet(300);
  s.start();
  drummer->brain().state = PetState::drum;
  asleep->brain().state = PetState::drum;
  // Drums like the first pet, so that being inactive is the one reason it shows no keycaps.
  asleep->active = false;
  s.advance(0.05);  // between two polls
  s.input.pressKey();
  s.advance(0.2);
  EXPECT_GE(drummer->log.count("keycaps"), 1);
  EXPECT_TRUE(walker->log.isEmpty());
  EXPECT_TRUE(asleep->log.isEmpty());
  drummer->forget();
  s.settings.setReducesMotion(true);
  s.settle();
  // Set again after the settle, so that missing keycaps come from the motion setting and not from
  // a pet that has stopped drumming.
  drummer->brain().state = PetState::drum;
  s.input.pressKey();
  s.advance(0.2);
  EXPECT_FALSE(drummer->log.contains("keycaps"));
}

}  // namespace
}  // namespace kibblet::testing
