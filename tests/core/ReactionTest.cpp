/*
 * Pins the fixed facts about reactions and cares: how many there are, their order, their names,
 * which reactions start switched on and what their texts say. The loops over allReactions() and
 * allCares() cover every listed case, while single lines fix exact spellings and positions.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "core/Care.h"
#include "core/Reaction.h"

using namespace kibblet;

TEST(Reaction, DeclaredOrderAndRawNames) {
  const auto& all = allReactions();
  // Has to stop the test on failure: the indexing below would run past the end of a shorter list.
  ASSERT_EQ(all.size(), 31u);
  EXPECT_EQ(all.front(), Reaction::typing);
  // Positions inside the list are fixed too, so a case moved or inserted near the middle fails
  // even if both ends stay.
  EXPECT_EQ(all[11], Reaction::breaks);
  EXPECT_EQ(all[19], Reaction::screenshot);
  EXPECT_EQ(all.back(), Reaction::visitors);
  for (Reaction r : all) EXPECT_EQ(fromString<Reaction>(toString(r)), r);
  EXPECT_EQ(toString(Reaction::wakeUp), "wakeUp");
  EXPECT_EQ(toString(Reaction::lightMode), "lightMode");
  EXPECT_EQ(fromString<Reaction>(u"Typing"), std::nullopt);
  EXPECT_EQ(fromString<Reaction>(u""), std::nullopt);
}

TEST(Reaction, DefaultsAndTexts) {
  QSet<Reaction> off;
  QSet<QString> titles;
  for (Reaction r : allReactions()) {
    if (!isOnByDefault(r)) off.insert(r);
    titles.insert(title(r));
    EXPECT_FALSE(detail(r).isEmpty()) << toString(r).toStdString();
  }
  // Comparing whole sets catches a reaction wrongly switched on as well as one wrongly switched
  // off.
  EXPECT_EQ(off, (QSet<Reaction>{Reaction::focusMode, Reaction::downloads, Reaction::bedtime,
                                 Reaction::meetings}));
  // As many distinct titles as reactions, so no two share one.
  EXPECT_EQ(titles.size(), 31);
  EXPECT_EQ(title(Reaction::idle), "Nap when you're away");
  EXPECT_EQ(title(Reaction::drives),
            "Sniff USB drives and SD cards you plug in, and wave them goodbye");
  EXPECT_EQ(detail(Reaction::feeding), "Files are never opened, moved or read.");
  // The one text outside ASCII: a single right-pointing angle quotation mark.
  EXPECT_TRUE(detail(Reaction::focusMode).contains(QStringLiteral("System Settings \u203A Focus")));
  EXPECT_TRUE(
      detail(Reaction::holidays)
          .endsWith(QStringLiteral("a party hat, a cake and confetti. Reads only the date.")));
}

TEST(Care, RawNamesAreTheDiaryKeys) {
  const auto& all = allCares();
  // The count guards front() and back() below, which need a list that is not empty.
  ASSERT_EQ(all.size(), 12u);
  EXPECT_EQ(all.front(), Care::feed);
  EXPECT_EQ(all.back(), Care::trick);
  for (Care c : all) EXPECT_EQ(fromString<Care>(toString(c)), c);
  EXPECT_EQ(toString(Care::bellyRub), "bellyRub");
  EXPECT_EQ(toString(Care::rubHeart), "rubHeart");
  EXPECT_EQ(fromString<Care>(u"Feed"), std::nullopt);
}
