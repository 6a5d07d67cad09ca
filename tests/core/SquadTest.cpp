/*
 * Runs tables of inputs through normalizedSquad and toggledSquad and compares the lists they
 * return, then checks the status sentence and the reading of stored pet sizes. The tests share no
 * state, and both table loops name the current row with SCOPED_TRACE, so a failure points to its
 * input.
 */
#include "core/Squad.h"

#include <gtest/gtest.h>

#include "core/PetSize.h"

using namespace kibblet;

TEST(Squad, Normalized) {
  struct Row {
    QStringList in;
    int limit;
    QStringList out;
  };
  const Row rows[] = {
      {{}, 1, {"corgi"}},
      {{"a", "b", "a", "c", "b"}, 5, {"a", "b", "c"}},
      {{"a", "a", "b"}, 2, {"a", "b"}},  // the repeat does not use up the limit
      {{"a", "b", "c"}, 1, {"a"}},
      {{"a", "b"}, 0, {"corgi"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in.join(",").toStdString());
    EXPECT_EQ(normalizedSquad(r.in, "corgi", r.limit), r.out);
  }
}

TEST(Squad, Toggled) {
  struct Row {
    const char* id;
    QStringList squad;
    int limit;
    QStringList out;
  };
  const Row rows[] = {
      {"corgi", {"corgi"}, 1, {"corgi"}},            // the last pet stays
      {"folder:Rex", {"corgi"}, 1, {"folder:Rex"}},  // a full squad drops its first member
      {"b", {"a", "b", "c", "b"}, 5, {"a", "c"}},    // every occurrence goes
      {"d", {"a", "b"}, 3, {"a", "b", "d"}},        {"d", {"a", "b", "c"}, 3, {"b", "c", "d"}},
  };
  // Order counts: with limit 3, adding d to a, b, c drops a from the front and puts d at the end.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(toggledSquad(r.id, r.squad, r.limit), r.out);
  }
}

TEST(Squad, StatusSentence) {
  EXPECT_EQ(statusSentence("happy", 2, QString("Biscuit")), "Your pets are happy");
  EXPECT_EQ(statusSentence("happy", 1, QString("Biscuit")), "Biscuit is happy");
  EXPECT_EQ(statusSentence("happy", 1, std::nullopt), "Your pet is happy");
}

TEST(PetSize, FromStoredValue) {
  EXPECT_EQ(petSizeFromStoredValue(u"jumbo"), PetSize::big);
  EXPECT_EQ(petSizeFromStoredValue(u"Jumbo"), std::nullopt);
  EXPECT_EQ(petSizeFromStoredValue(u"Big"), std::nullopt);
  // Each size must survive being stored and read back.
  for (PetSize s : allPetSizes()) EXPECT_EQ(petSizeFromStoredValue(toString(s)), s);
}
