/*
 * Checks the JSON form of a widget snapshot in both directions. Snapshots are encoded and
 * inspected as plain JSON, then decoded and compared with the value they came from, while
 * handwritten JSON goes through decoding alone to fix what is accepted. Decoding yields an
 * optional, so a rejected input is an empty result and never a partly filled snapshot. The
 * comparisons rely on the snapshot's own equality, which has a test of its own.
 */
#include "shared/WidgetSnapshot.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using kibblet::WidgetSnapshot;

namespace {
// Only the wish varies, so two samples can differ in nothing else.
WidgetSnapshot sample(std::optional<QString> wish) {
  return {"happy", 70, std::move(wish), "Friday: 1 treat."};
}
}  // namespace

TEST(WidgetSnapshotTest, EncodesOneCompactObjectAndLeavesOutAnAbsentWish) {
  const QByteArray bytes = sample(std::nullopt).encode();
  EXPECT_FALSE(bytes.contains('\n'));
  const QJsonObject o = QJsonDocument::fromJson(bytes).object();
  // QJsonObject returns its keys sorted, so this checks which keys exist, not the order they were
  // written in.
  EXPECT_EQ(o.keys(), (QStringList{"mood", "percent", "today"}));
  EXPECT_EQ(o.value("mood").toString(), "happy");
  // The default of -1 makes a percent stored as a string fail instead of reading as a number.
  EXPECT_EQ(o.value("percent").toInteger(-1), 70);
  EXPECT_EQ(o.value("today").toString(), "Friday: 1 treat.");
  EXPECT_EQ(WidgetSnapshot::decode(bytes), sample(std::nullopt));

  const QByteArray withWish = sample("Could use a snack").encode();
  EXPECT_EQ(QJsonDocument::fromJson(withWish).object().value("wish").toString(),
            "Could use a snack");
  EXPECT_EQ(WidgetSnapshot::decode(withWish), sample("Could use a snack"));
}

TEST(WidgetSnapshotTest, EqualityTellsAnAbsentWishFromAPresentOne) {
  EXPECT_EQ(sample(std::nullopt), sample(std::nullopt));
  // An empty wish is still a present one and must not equal no wish.
  EXPECT_NE(sample(std::nullopt), sample(""));
  EXPECT_NE(sample("a"), sample("b"));
}

TEST(WidgetSnapshotTest, DecodesWhatTheFormatAllowsAndNothingElse) {
  struct Case {
    const char* json;
    // Empty means the whole input must be refused, even if just one key is wrong.
    std::optional<WidgetSnapshot> expected;
  };
  const WidgetSnapshot plain{"content", 55, std::nullopt, "Tuesday: A quiet day."};
  const WidgetSnapshot wishing{"content", 55, "Wants to play fetch", "Tuesday: A quiet day."};
  // For percent, 55.0 passes as 55, while 70.5 has a real fraction and 1e19 exceeds the largest
  // 64-bit integer, about 9.2e18.
  const Case cases[] = {
      // Any key order; unknown keys ignored; a missing or null wish is no wish.
      {R"({"today":"Tuesday: A quiet day.","percent":55,"mood":"content"})", plain},
      {R"({"mood":"content","percent":55,"today":"Tuesday: A quiet day.","wish":null})", plain},
      {R"({"mood":"content","percent":55,"today":"Tuesday: A quiet day.","x":[1]})", plain},
      {R"({"wish":"Wants to play fetch","mood":"content","percent":55,
           "today":"Tuesday: A quiet day."})",
       wishing},
      // A whole number written with a fraction part of zero is still that number.
      {R"({"mood":"content","percent":55.0,"today":"Tuesday: A quiet day."})", plain},
      // Missing required keys.
      {R"({"mood":"content","percent":55})", std::nullopt},
      {R"({"percent":55,"today":"t"})", std::nullopt},
      {R"({"mood":"content","today":"t"})", std::nullopt},
      // Wrong types.
      {R"({"mood":"content","percent":70.5,"today":"t"})", std::nullopt},
      {R"({"mood":"content","percent":"55","today":"t"})", std::nullopt},
      {R"({"mood":"content","percent":1e19,"today":"t"})", std::nullopt},
      {R"({"mood":null,"percent":55,"today":"t"})", std::nullopt},
      {R"({"mood":"content","percent":55,"today":7})", std::nullopt},
      {R"({"mood":"content","percent":55,"today":"t","wish":5})", std::nullopt},
      // Not an object at all.
      {R"([{"mood":"content","percent":55,"today":"t"}])", std::nullopt},
      {"not json", std::nullopt},
      {"", std::nullopt},
      {R"({"mood":"content","percent":55,"today":"t")", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(WidgetSnapshot::decode(c.json), c.expected);
  }
}

// U+FEFF at the start of a text can be taken for a byte order mark and dropped. The wish here is
// that character alone, so losing it would leave an empty string.
TEST(WidgetSnapshotTest, ALeadingU_FEFFInATextSurvivesTheRoundTrip) {
  const QString mark(QChar(0xFEFF));
  const WidgetSnapshot s{mark + "Biscuit is happy", 50, mark, mark + "Today"};
  EXPECT_EQ(WidgetSnapshot::decode(s.encode()), s);
}
