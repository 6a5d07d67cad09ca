/*
 * Checks that the enums stored or looked up by name convert to a string and back without loss. One
 * template runs over each enum's list of cases, and the test then pins a few spellings and rejects
 * near misses.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "core/Care.h"
#include "core/Habit.h"
#include "core/MacMood.h"
#include "core/PetSize.h"
#include "core/PetStats.h"

using namespace kibblet;

namespace {

// Every case reads back from its name, and no two cases share one.
template <class E, std::size_t N>
void expectRoundTrips(const std::array<E, N>& all) {
  QSet<QString> names;
  for (E e : all) {
    EXPECT_EQ(fromString<E>(toString(e)), e) << toString(e).toStdString();
    names.insert(toString(e));
  }
  // A set keeps one copy of equal names, so two cases sharing a name would leave it smaller than
  // N.
  EXPECT_EQ(names.size(), qsizetype(N));
  EXPECT_EQ(toString(static_cast<E>(N)), QString());  // no case
}

}  // namespace

TEST(RawName, NamesAreTheCaseNamesAndReadBackExactly) {
  expectRoundTrips(allCares());
  expectRoundTrips(allHabits());
  expectRoundTrips(allMacMoods());
  expectRoundTrips(allPetSizes());
  expectRoundTrips(allNeeds());
  // The ends of the lists are pinned because a round trip alone would pass in any order.
  EXPECT_EQ(allHabits().front(), Habit::focusSessions);
  EXPECT_EQ(allMacMoods().back(), MacMood::music);
  EXPECT_EQ(toString(Habit::lateNightMinutes), "lateNightMinutes");
  EXPECT_EQ(toString(MacMood::memoryTight), "memoryTight");
  EXPECT_EQ(fromString<Care>(u"bellyRub"), Care::bellyRub);
  // Matching is exact: another capital, a trailing space and an empty name each give no case.
  EXPECT_EQ(fromString<Care>(u"BellyRub"), std::nullopt);
  EXPECT_EQ(fromString<Need>(u"fed "), std::nullopt);
  EXPECT_EQ(fromString<PetSize>(u""), std::nullopt);
}
