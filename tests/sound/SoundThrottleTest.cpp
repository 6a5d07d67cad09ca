/*
 * Checks the rules that keep pet sounds from crowding each other: 0.5 s between two sounds, 2 s
 * before the same sound again, and 300 s for the long-gap sounds. A call to allows both answers
 * and records an accepted sound, so the steps of a case build on each other and must stay in time
 * order.
 */
#include "pet/SoundThrottle.h"

#include <gtest/gtest.h>

#include <vector>

using kibblet::PetSound;
using kibblet::SoundThrottle;

TEST(SoundThrottle, GapsBetweenAnyTwoAndBeforeTheSameSound) {
  struct Step {
    PetSound sound;
    double at;
    bool allowed;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // In the long-gap case the steps are at least 1 s apart, so the 0.5 s rule never interferes.
  // Dance at 16 comes 10 s after its first play and is refused, while celebrate at 17, also 10 s
  // later, passes because it needs just 2 s.
  const Case cases[] = {
      {"the first sound always plays", {{PetSound::growl, 0.0, true}}},
      {"two different sounds 0.3 s apart: the second is dropped and not recorded, so it plays "
       "0.2 s later",
       {{PetSound::poke, 10.0, true}, {PetSound::wave, 10.3, false}, {PetSound::wave, 10.5, true}}},
      {"0.5 s after any sound is enough for another",
       {{PetSound::dig, 0.0, true}, {PetSound::sniff, 0.5, true}, {PetSound::munch, 0.999, false}}},
      {"the same sound needs 2 s",
       {{PetSound::poke, 0.0, true}, {PetSound::poke, 1.5, false}, {PetSound::poke, 2.0, true}}},
      {"a refused repeat does not restart its own wait",
       {{PetSound::poke, 0.0, true}, {PetSound::poke, 1.9, false}, {PetSound::poke, 2.0, true}}},
      {"long-gap sounds need 300 s",
       {{PetSound::nap, 0.0, true},
        {PetSound::nap, 100.0, false},
        {PetSound::nap, 299.9, false},
        {PetSound::nap, 300.0, true}}},
      {"every long-gap sound waits 300 s, other sounds only 2 s",
       {{PetSound::yawn, 0.0, true},
        {PetSound::lowBattery, 1.0, true},
        {PetSound::stuffed, 2.0, true},
        {PetSound::juggle, 3.0, true},
        {PetSound::pant, 4.0, true},
        {PetSound::puzzled, 5.0, true},
        {PetSound::dance, 6.0, true},
        {PetSound::celebrate, 7.0, true},
        {PetSound::yawn, 10.0, false},
        {PetSound::lowBattery, 11.0, false},
        {PetSound::stuffed, 12.0, false},
        {PetSound::juggle, 13.0, false},
        {PetSound::pant, 14.0, false},
        {PetSound::puzzled, 15.0, false},
        {PetSound::dance, 16.0, false},
        {PetSound::celebrate, 17.0, true}}},
      {"a sound the any-gap refused is not counted as played",
       {{PetSound::poke, 0.0, true}, {PetSound::nap, 0.2, false}, {PetSound::nap, 0.7, true}}},
  };
  for (const Case& c : cases) {
    // A new throttle for each case, since times recorded by one case would refuse sounds in the
    // next.
    SoundThrottle throttle;
    for (const Step& s : c.steps) {
      EXPECT_EQ(throttle.allows(s.sound, s.at), s.allowed)
          << c.name << ": " << kibblet::toString(s.sound).toStdString() << " at " << s.at;
    }
  }
}

TEST(SoundThrottle, RecordsOnlyWhatPlayed) {
  SoundThrottle throttle;
  EXPECT_TRUE(throttle.allows(PetSound::bellyRub, 4.0));
  // Growl has not played before, so the 0.2 s since the belly rub is what refuses it. The refusal
  // must leave both records untouched.
  EXPECT_FALSE(throttle.allows(PetSound::growl, 4.2));
  EXPECT_EQ(throttle.lastAny, 4.0);
  ASSERT_EQ(throttle.last.size(), 1u);
  EXPECT_EQ(throttle.last.at(PetSound::bellyRub), 4.0);
}
