/*
 * Pins how outfits and wardrobe choices are named, stored, listed and resolved to what is worn on
 * a day. A wardrobe is nothing, a daily surprise or one fixed outfit, and an empty optional stands
 * for an unreadable string or a day without an outfit. The tests share no state, but they fix
 * counts and list positions, so a new outfit changes several of them together.
 */
#include "core/Wardrobe.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace kibblet;

TEST(Outfit, NamesAndTitles) {
  const auto& all = allOutfits();
  ASSERT_EQ(all.size(), 16u);
  EXPECT_EQ(all.front(), Outfit::bandana);
  EXPECT_EQ(all.back(), Outfit::roundGlasses);
  EXPECT_EQ(all[8], Outfit::baseballCap);
  EXPECT_EQ(all[13], Outfit::bellCollar);
  // A set drops duplicates, so 16 entries after the loop mean that no two outfits share a title.
  QSet<QString> titles;
  for (Outfit o : all) {
    EXPECT_EQ(fromString<Outfit>(toString(o)), o);
    titles.insert(title(o));
  }
  EXPECT_EQ(titles.size(), 16);
  EXPECT_EQ(title(Outfit::bandana), "Red bandana");
  EXPECT_EQ(title(Outfit::chefHat), "Chef's hat");
  EXPECT_EQ(title(Outfit::bellCollar), "Collar with a bell");
}

TEST(Wardrobe, StorageStrings) {
  struct Row {
    const char* stored;
    std::optional<Wardrobe> wardrobe;
  };
  // Matching is exact, case included: "bowTie" parses and "bowtie" does not.
  const Row rows[] = {
      {"nothing", Wardrobe::nothing()},
      {"surprise", Wardrobe::surprise()},
      {"bowTie", Wardrobe::wearing(Outfit::bowTie)},
      {"heartGlasses", Wardrobe::wearing(Outfit::heartGlasses)},
      {"Surprise", std::nullopt},
      {"Nothing", std::nullopt},
      {"bowtie", std::nullopt},
      {"", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    const auto w = fromString<Wardrobe>(QString::fromLatin1(r.stored));
    EXPECT_EQ(w, r.wardrobe);
    if (w) {
      EXPECT_EQ(toString(*w), r.stored);
    }
  }
}

TEST(Wardrobe, ChoicesTitlesAndEquality) {
  const auto& choices = Wardrobe::choices();
  // Two special choices come before the 16 outfits, so roundGlasses, at 15 in allOutfits(), is at
  // 17 here.
  ASSERT_EQ(choices.size(), 18u);
  EXPECT_EQ(choices[0], Wardrobe::nothing());
  EXPECT_EQ(choices[1], Wardrobe::surprise());
  EXPECT_EQ(choices[2], Wardrobe::wearing(Outfit::bandana));
  EXPECT_EQ(choices[17], Wardrobe::wearing(Outfit::roundGlasses));
  EXPECT_EQ(title(choices[0]), "Nothing");
  EXPECT_EQ(title(choices[1]), "Surprise me, every day");
  EXPECT_EQ(title(Wardrobe::wearing(Outfit::scarf)), "Striped scarf");

  // Every choice is distinct, and hashes consistently with equality.
  QSet<Wardrobe> set(choices.begin(), choices.end());
  // QSet hashes before it compares, so equal values must hash alike for lookups to work.
  EXPECT_EQ(set.size(), 18);
  EXPECT_TRUE(set.contains(Wardrobe::wearing(Outfit::crown)));
  EXPECT_NE(Wardrobe::wearing(Outfit::bandana), Wardrobe::nothing());
  EXPECT_EQ(Wardrobe(), Wardrobe::nothing());
}

TEST(Wardrobe, OutfitForDay) {
  struct Row {
    Wardrobe wardrobe;
    const char* dayKey;
    std::optional<Outfit> outfit;
  };
  // Only a surprise depends on the day key, which needs exactly three parts: "2025-03" gives no
  // outfit, while a fixed crown is worn even on "garbage".
  const Row rows[] = {
      {Wardrobe::surprise(), "2025-03-14", Outfit::roundGlasses},
      {Wardrobe::surprise(), "2024-12-25", Outfit::bellCollar},
      {Wardrobe::surprise(), "2026-01-01", Outfit::baseballCap},
      {Wardrobe::surprise(), "2026-01-02", Outfit::flowerCrown},  // the next day differs
      {Wardrobe::surprise(), "2025-03", std::nullopt},
      {Wardrobe::surprise(), "2025-03-14-1", std::nullopt},
      {Wardrobe::surprise(), "", std::nullopt},
      // A year whose sum overflows 64 bits still gives the outfit of the exact sum.
      {Wardrobe::surprise(), "9223372036854775807-12-31", Outfit::roundGlasses},
      {Wardrobe::nothing(), "2025-03-14", std::nullopt},
      {Wardrobe::wearing(Outfit::crown), "2025-03-14", Outfit::crown},
      {Wardrobe::wearing(Outfit::crown), "garbage", Outfit::crown},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.wardrobe.outfitForDay(QString::fromLatin1(r.dayKey)), r.outfit)
        << toString(r.wardrobe).toStdString() << " " << r.dayKey;
  }
}
