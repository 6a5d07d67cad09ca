/*
 * Checks the rules behind the pets tab without any widgets: how library entries become rows of
 * four tiles, how the current pet's card is worded, and how typed names are cut. Entries are built
 * by hand and results are compared as plain values.
 */
#include "ui/PetTile.h"

#include <gtest/gtest.h>

#include "core/Graphemes.h"

using namespace kibblet;

namespace {

// Makes n pack entries numbered from zero, such as "folder:p0" named "P0".
std::vector<PetLibrary::Entry> entries(int n) {
  std::vector<PetLibrary::Entry> out;
  for (int i = 0; i < n; ++i)
    out.push_back({QStringLiteral("folder:p%1").arg(i), QStringLiteral("P%1").arg(i), false, true,
                   nullptr});
  return out;
}

// Each row as "ids|padding".
QStringList shape(const std::vector<PetTileRow>& rows) {
  QStringList out;
  for (const PetTileRow& row : rows) {
    QStringList ids;
    for (const PetTile& t : row.tiles) ids << t.id();
    out << ids.join(',') + '|' + QString::number(row.padding);
  }
  return out;
}

}  // namespace

TEST(PetTile, RowsOfFourEndWithTheComingSoonCard) {
  // Padding is the number of empty places left in a row of four. Four packs and the card make five
  // tiles, so the second row holds the card alone and pads 3. With seven packs the card is the
  // eighth tile and nothing is padded.
  const std::vector<std::pair<int, QStringList>> table{
      {0, {"comingSoon|3"}},
      {3, {"folder:p0,folder:p1,folder:p2,comingSoon|0"}},
      {4, {"folder:p0,folder:p1,folder:p2,folder:p3|0", "comingSoon|3"}},
      {7,
       {"folder:p0,folder:p1,folder:p2,folder:p3|0",
        "folder:p4,folder:p5,folder:p6,comingSoon|0"}},
  };
  for (const auto& [n, rows] : table)
    EXPECT_EQ(shape(petTileRows(petTiles(entries(n)))), rows) << n << " packs";
}

TEST(PetTile, CurrentPetCardForBuiltInPackAndMissingPets) {
  std::vector<PetLibrary::Entry> all = entries(2);
  all.insert(all.begin(), {"corgi", "Corgi", true, false, nullptr});

  const CurrentPetModel corgi = CurrentPetModel::of("corgi", all);
  ASSERT_TRUE(corgi.entry);
  EXPECT_EQ(corgi.placeholder, "Corgi");
  EXPECT_EQ(corgi.caption, "Corgi");

  const CurrentPetModel pack = CurrentPetModel::of("folder:p1", all);
  EXPECT_EQ(pack.placeholder, "P1");
  EXPECT_EQ(pack.caption, "P1 \u00b7 From Packs folder");

  // Its pack folder was removed.
  const CurrentPetModel gone = CurrentPetModel::of("folder:gone", all);
  // An id that is not in the library yields no entry and no caption, and the placeholder falls
  // back to a general word.
  EXPECT_FALSE(gone.entry);
  EXPECT_EQ(gone.placeholder, "Pet");
  EXPECT_FALSE(gone.caption);

  EXPECT_EQ(petCardSubtitle(all[0]), " ");
  EXPECT_EQ(petCardSubtitle(all[1]), "Pack");
}

TEST(PetTile, NamesAreCutAtTwentyFourCharactersAsTheyAreSeen) {
  // Three emoji held together by joiners: five code points and eight UTF-16 units, but one
  // character on screen. The flag is two code points and also counts as one.
  const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
  const QString flag = QString::fromUtf8("\U0001F1F3\U0001F1FF");
  struct Case {
    QString typed;
    QString kept;
  };
  // The limit counts characters as seen: 23 letters and a family make 24, so the "d" is dropped,
  // while 22 letters and two flags fit exactly. A trailing space is kept.
  const Case cases[] = {
      {QString(30, u'a'), QString(24, u'a')},
      {QString(24, u'b'), QString(24, u'b')},
      {QString(23, u'c') + family + "d", QString(23, u'c') + family},  // never split
      {QString(22, u'e') + flag + flag, QString(22, u'e') + flag + flag},
      {family.repeated(30), family.repeated(24)},
      {QString("Bo "), QString("Bo ")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutPetName(c.typed), c.kept) << c.typed.toStdString();
    EXPECT_LE(graphemeCount(cutPetName(c.typed)), 24);
  }
}
