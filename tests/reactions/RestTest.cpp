// Rest, wake-up, the greeting and the birthday party, around the 05:00 pet-day boundary and the
// 900 s long rest.
#include <gtest/gtest.h>

#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

int64_t breaks(Stage& s) {
  return s.diary.dayRecord(petDayKey(s.wall.now(), s.wall.zone())).habits.value("breaks");
}

// A stage with the greeting on, launched, its launch greeting over and forgotten.
std::shared_ptr<FakePet> launched(Stage& s) {
  auto pet = s.addPet();
  s.setReaction(Reaction::wakeUp, true);
  s.start();
  s.advance(2);
  s.input.touch();
  pet->forget();
  pet->brain().enter(PetState::idle, 100);
  return pet;
}

TEST(Rest, ShortIdleOnAGreetedDayCountsABreakAndShowsNothing) {
  Stage s;
  auto pet = launched(s);
  const QDateTime lastInput = s.wall.now();
  s.advance(301);  // no input: the user is away after 300 s
  ASSERT_TRUE(s.activity.isAway());
  ASSERT_TRUE(s.engine.bookkeeping().restStart);
  // The rest is dated back to about the user's last input.
  EXPECT_LE(std::abs(s.engine.bookkeeping().restStart->msecsTo(lastInput)), 1000);
  s.advance(299);
  s.input.touch();
  s.advance(1.1);
  EXPECT_FALSE(s.engine.bookkeeping().restStart);
  EXPECT_EQ(breaks(s), 1);
  s.advance(2);
  EXPECT_TRUE(pet->said.empty());
  EXPECT_EQ(pet->brain().state, PetState::idle);
}

TEST(Rest, ALongLockStretchesWithoutALineOnAGreetedDay) {
  Stage s;
  auto pet = launched(s);
  s.lockScreen(true);
  EXPECT_EQ(*s.engine.bookkeeping().restStart, s.wall.now());
  s.advance(1200);
  s.lockScreen(false);
  EXPECT_EQ(breaks(s), 1);
  s.advance(1.4);
  EXPECT_EQ(pet->brain().state, PetState::idle);
  s.advance(0.2);
  EXPECT_EQ(pet->brain().state, PetState::stretch);
  EXPECT_TRUE(pet->said.empty());
}

TEST(Rest, TheFirstReturnOfANewPetDayGreets) {
  Stage s(utc(2025, 3, 12, 4, 30));
  auto pet = launched(s);  // greets the pet day of 11 March
  s.lockScreen(true);
  s.advance(35 * 60);  // 05:05: a new pet day
  s.lockScreen(false);
  s.advance(2);
  EXPECT_EQ(pet->lines(), QStringList{"Good morning!"});
  EXPECT_EQ(pet->brain().state, PetState::stretch);
  EXPECT_EQ(s.defaults->string("greetedDay"), QString("2025-03-12"));
}

TEST(Rest, TheLaunchOnTheAnniversaryHoldsAParty) {
  for (bool holidays : {true, false}) {
    SCOPED_TRACE(holidays ? "holidays on" : "holidays off");
    Stage s;
    s.defaults->setCreationTimeForTesting(utc(2023, 3, 12, 10));
    auto pet = s.addPet();
    s.setReaction(Reaction::wakeUp, true);
    s.setReaction(Reaction::holidays, holidays);
    s.start();
    s.advance(1.6);
    if (holidays) {
      EXPECT_EQ(pet->lines(), QStringList{"I'm 2 today!"});
      EXPECT_TRUE(pet->log.contains("confetti 4"));
      EXPECT_EQ(pet->brain().state, PetState::celebrate);
    } else {
      EXPECT_EQ(pet->lines(), QStringList{"Good afternoon!"});
      EXPECT_FALSE(pet->log.contains("confetti 4"));
    }
  }
}

TEST(Rest, TheBirthdayAfterAnOvernightSuspendIsTodays) {
  // Adopted on 12 March; the machine sleeps locked from the evening before until the morning.
  Stage s(utc(2025, 3, 11, 22, 0));
  s.defaults->setCreationTimeForTesting(utc(2024, 3, 12, 10));
  auto pet = launched(s);
  s.lockScreen(true);
  // Ten hours pass while suspended: the clocks move, nothing has run yet.
  s.mono.advance(10 * 3600);
  s.lockScreen(false);  // the unlock's pass runs before the overdue date tick
  s.advance(2);
  EXPECT_EQ(pet->lines(), QStringList{"I'm 1 today!"});
}

TEST(Rest, WithoutTheGreetingRestsStillCountAndNothingIsScheduled) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  s.advance(2);
  EXPECT_TRUE(pet->said.empty());
  s.lockScreen(true);
  s.advance(2000);
  s.lockScreen(false);
  s.advance(2);
  EXPECT_EQ(breaks(s), 1);
  EXPECT_TRUE(pet->said.empty());
  EXPECT_FALSE(s.defaults->string("greetedDay"));
}

TEST(Rest, AReturnDuringAFocusStaysQuietAndSkipsTheParty) {
  Stage s;
  s.defaults->setCreationTimeForTesting(utc(2024, 3, 12, 10));
  auto pet = s.addPet();
  s.setReaction(Reaction::wakeUp, true);
  s.focusMode.setLinkSaysOn(true);
  s.start();
  s.advance(2);
  EXPECT_TRUE(pet->said.empty());
  EXPECT_FALSE(pet->log.contains("confetti 4"));
  EXPECT_NE(pet->brain().state, PetState::celebrate);
}

}  // namespace
}  // namespace kibblet::testing
