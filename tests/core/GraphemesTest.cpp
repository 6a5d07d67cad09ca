/*
 * Checks that text is counted and cut by whole grapheme clusters, so that joined emoji, flags and
 * stacked accents each count as one.
 */
#include "core/Graphemes.h"

#include <gtest/gtest.h>

using namespace kibblet;

TEST(Graphemes, CountsUserPerceivedCharacters) {
  const QString family =
      QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
  const QString thumbsDark = QString::fromUtf8("\U0001F44D\U0001F3FF");
  const QString flag = QString::fromUtf8("\U0001F1EF\U0001F1F5");
  const QString eAcute = QString::fromUtf8("e\u0301");
  const QString zalgo = QString::fromUtf8("a\u0300\u0301\u0302\u0303");
  struct Row {
    QString text;
    qsizetype count;
  };
  // The family is seven code points joined into one cluster, and "\r\n" counts as one, which makes
  // "a\r\nb" three.
  const Row rows[] = {
      {"", 0},   {"Rex", 3},  {family, 1}, {thumbsDark, 1},
      {flag, 1}, {eAcute, 1}, {zalgo, 1},  {"a\r\nb", 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text.toStdString());
    EXPECT_EQ(graphemeCount(r.text), r.count);
  }
  // The cut falls between clusters; a limit beyond the end returns the whole text.
  EXPECT_EQ(graphemePrefix(family + eAcute + "x", 2), family + eAcute);
  EXPECT_EQ(graphemePrefix("abc", 10), "abc");
  EXPECT_EQ(graphemePrefix("abc", 0), "");
}
