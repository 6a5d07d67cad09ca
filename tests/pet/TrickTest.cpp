/*
 * Checks the tricks' fixed data, their menu titles and the choice of which trick comes next. The
 * care counts reach learnedTricks and nextTrickToLearn as a function, which `totals` builds from a
 * map so that a row lists only the counts it needs.
 */
#include "pet/Trick.h"

#include <gtest/gtest.h>

#include <map>

using namespace kibblet;

namespace {

CareTotals totals(std::map<Care, int64_t> counts) {
  // The map is captured by copy, so the returned function stays valid after the argument is gone.
  // A care without an entry counts as 0.
  return [counts](Care c) {
    auto it = counts.find(c);
    return it == counts.end() ? int64_t{0} : it->second;
  };
}

}  // namespace

TEST(Trick, Vocabulary) {
  struct Row {
    Trick trick;
    const char* name;
    Care care;
    int64_t required;
    PetState state;
    const char* learned;
  };
  const Row rows[] = {
      {Trick::chaseTail, "chaseTail", Care::bellyRub, 10, PetState::chaseTail,
       "I learned to chase my tail!"},
      {Trick::playDead, "playDead", Care::fetch, 15, PetState::playDead, "I learned to play dead!"},
      {Trick::highFive, "highFive", Care::treat, 20, PetState::highFive, "I learned to high-five!"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(toString(r.trick), r.name);
    EXPECT_EQ(fromString<Trick>(QString::fromLatin1(r.name)), r.trick);
    EXPECT_EQ(care(r.trick), r.care);
    EXPECT_EQ(requiredCount(r.trick), r.required);
    EXPECT_EQ(performedState(r.trick), r.state);
    EXPECT_EQ(learnedLine(r.trick), r.learned);
  }
  EXPECT_EQ(fromString<Trick>(u"ChaseTail"), std::nullopt);
}

TEST(Trick, MenuTitles) {
  struct Row {
    Trick trick;
    int64_t count;
    const char* title;
  };
  // Progress is shown only below the required count: 9 of 10 still shows it, 10 and above drop it,
  // and -4 is shown as 0.
  const Row rows[] = {
      {Trick::chaseTail, 3, "Chase Tail (3 of 10 belly rubs)"},
      {Trick::chaseTail, 9, "Chase Tail (9 of 10 belly rubs)"},
      {Trick::chaseTail, 10, "Chase Tail"},
      {Trick::playDead, 0, "Play Dead (0 of 15 games of fetch)"},
      {Trick::playDead, 40, "Play Dead"},
      {Trick::highFive, -4, "High Five (0 of 20 treats)"},
      {Trick::highFive, 19, "High Five (19 of 20 treats)"},
  };
  for (const Row& r : rows) EXPECT_EQ(menuTitle(r.trick, r.count), r.title) << r.title;
}

TEST(Trick, LearnedAndNext) {
  struct Row {
    std::map<Care, int64_t> counts;
    std::vector<Trick> learned;
    std::optional<Trick> next;
  };
  // A share is the count divided by the required count: 5/10, 9/15 and 11/20 give 0.5, 0.6 and
  // 0.55. Learned tricks are listed in the order chaseTail, playDead, highFive, and none is next
  // once all three are learned. With belly rubs done, 2/20 beats 1/15, so highFive is next.
  const Row rows[] = {
      {{}, {}, Trick::chaseTail},  // all shares 0: the first wins
      {{{Care::bellyRub, 9}, {Care::fetch, 15}, {Care::treat, 25}},
       {Trick::playDead, Trick::highFive},
       Trick::chaseTail},
      {{{Care::bellyRub, 10}, {Care::fetch, 15}, {Care::treat, 20}},
       {Trick::chaseTail, Trick::playDead, Trick::highFive},
       std::nullopt},
      // Shares 0.5, 0.6 and 0.55: the fetch game is closest.
      {{{Care::bellyRub, 5}, {Care::fetch, 9}, {Care::treat, 11}}, {}, Trick::playDead},
      // Equal shares 0.4: the earlier trick wins.
      {{{Care::bellyRub, 4}, {Care::fetch, 6}, {Care::treat, 8}}, {}, Trick::chaseTail},
      // A learned trick is never next, however high its total.
      {{{Care::bellyRub, 100}, {Care::fetch, 1}, {Care::treat, 2}},
       {Trick::chaseTail},
       Trick::highFive},
      // Care that teaches no trick counts for nothing.
      {{{Care::feed, 50}, {Care::pet, 50}}, {}, Trick::chaseTail},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(learnedTricks(totals(rows[i].counts)), rows[i].learned);
    EXPECT_EQ(nextTrickToLearn(totals(rows[i].counts)), rows[i].next);
  }
}
