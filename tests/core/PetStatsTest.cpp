/*
 * Checks the arithmetic of the pet's three needs, the JSON form they are stored in, and the store
 * that loads and saves them. Times hang on kStart: needs() dates its stats there and the fixture's
 * clock starts there, so the elapsed hours behind each expected value are known. The store tests
 * run on in-memory defaults and decode the saved record with PetStats::fromJson to compare it with
 * stats(), so they lean on the decoding tests before them.
 */
#include "core/PetStats.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "core/PetStatsStore.h"
#include "platform/UserDefaults.h"
#include "platform/WallClock.h"

using namespace kibblet;
using kibblet::platform::FixedWallClock;
using kibblet::platform::UserDefaults;

namespace {

// In UTC, so that added hours and days are not bent by a change of clocks.
const QDateTime kStart(QDate(2025, 3, 10), QTime(12, 0), QTimeZone::utc());

PetStats needs(double fed, double loved, double played) { return {fed, loved, played, kStart}; }

// Expects filled in 0 to 5, as the rest up to five are hollow: 4 gives four filled hearts and one
// hollow.
QString heartsText(int filled) {
  return QString(filled, QChar(0x2665)) + QString(5 - filled, QChar(0x2661));
}

// Compact output has no line breaks or indentation; the tables use it to write stored records as
// plain objects.
QByteArray json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

}  // namespace

TEST(PetStats, DerivedReadings) {
  struct Row {
    double fed, loved, played;
    int percent, hearts;
    const char* word;
    Need lowest;
    const char* wish;  // nullptr: none
  };
  // The percents fit 0.35 fed + 0.35 loved + 0.3 played, with 20 as the floor: 0.5, 0.2, 0.2 gives
  // 0.175 + 0.07 + 0.06 = 0.305, rounded to 31. Hearts are a fifth of that scale, rounded: 0.36 x
  // 5 = 1.8 gives 2. The word goes by the unrounded mood, which is why 80 percent appears with
  // both "happy" and "over the moon". A wish needs the lowest need to be below 0.35; at exactly
  // 0.35 there is none.
  const Row rows[] = {
      {0.7, 0.7, 0.7, 70, 4, "happy", Need::fed, nullptr},
      {0, 0, 0, 20, 1, "a bit lonely", Need::fed, "Could use a snack"},
      {1, 1, 1, 100, 5, "over the moon", Need::fed, nullptr},
      // m x 5 = 2.5 exactly: halves go away from zero, not to even.
      {0.5, 0.5, 0.5, 50, 3, "content", Need::fed, nullptr},
      // 0.8 each adds up to just below 0.8 in double arithmetic.
      {0.8, 0.8, 0.8, 80, 4, "happy", Need::fed, nullptr},
      {0.4, 0.4, 0.4, 40, 2, "a bit lonely", Need::fed, nullptr},
      // Needs whose mood is exactly 0.8, 0.6 and 0.4.
      {0.48, 1.0, 0.94, 80, 4, "over the moon", Need::fed, nullptr},
      {0, 0.9, 0.95, 60, 3, "happy", Need::fed, "Could use a snack"},
      {0, 0.38, 0.89, 40, 2, "content", Need::fed, "Could use a snack"},
      // Ties: fed wins over both; loved wins over played; played only when strictly lowest.
      {0.3, 0.3, 0.5, 36, 2, "a bit lonely", Need::fed, "Could use a snack"},
      {0.5, 0.2, 0.2, 31, 2, "a bit lonely", Need::loved, "Could use a belly rub"},
      {0.5, 0.5, 0.3499, 45, 2, "content", Need::played, "Wants to play fetch"},
      {0.5, 0.5, 0.35, 45, 2, "content", Need::played, nullptr},
      {0.9, 0.2, 0.9, 66, 3, "happy", Need::loved, "Could use a belly rub"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.fed << " " << r.loved << " " << r.played);
    const PetStats s = needs(r.fed, r.loved, r.played);
    EXPECT_EQ(s.happinessPercent(), r.percent);
    EXPECT_EQ(s.hearts(), heartsText(r.hearts));
    EXPECT_EQ(s.moodWord(), r.word);
    EXPECT_EQ(s.lowestNeed(), r.lowest);
    // A null wish must not reach the QString comparison: it would become an empty string, which is
    // not the same as no wish.
    if (r.wish)
      EXPECT_EQ(s.wish(), QString(r.wish));
    else
      EXPECT_FALSE(s.wish().has_value());
  }
}

TEST(PetStats, DecayFollowsTheClockForwardOnly) {
  // Fed and played empty in 24 hours, loved in 12: six hours take 6/24 = 0.25 from the first two
  // and 6/12 = 0.5 from loved.
  const PetStats six = needs(1, 1, 1).decayed(kStart.addSecs(6 * 3600));
  EXPECT_DOUBLE_EQ(six.fed, 0.75);
  EXPECT_DOUBLE_EQ(six.loved, 0.5);
  EXPECT_DOUBLE_EQ(six.played, 0.75);
  EXPECT_EQ(six.updatedAt, kStart.addSecs(6 * 3600));

  // A day would take 1 from fed and played and 2 from loved, so from 0.7 all three would go below
  // zero; the floor makes them exactly 0.
  const PetStats day = needs(0.7, 0.7, 0.7).decayed(kStart.addDays(1));
  EXPECT_EQ(day.fed, 0);
  EXPECT_EQ(day.loved, 0);
  EXPECT_EQ(day.played, 0);

  // Exactly in the stated order: hours / 24 and hours / 12, which differ in their last bits from
  // multiplying by 1/24 and 1/12 (373 s is one such span).
  const PetStats odd = needs(1, 1, 1).decayed(kStart.addSecs(373));
  // Dividing by 3600.0 keeps the fraction; in integers 373 / 3600 would be 0.
  const double hours = 373 / 3600.0;
  // Compared with EXPECT_EQ because EXPECT_DOUBLE_EQ allows a few units in the last place, which
  // is just the difference this case is about.
  EXPECT_EQ(odd.fed, 1 - hours / 24);
  EXPECT_EQ(odd.loved, 1 - hours / 12);
  EXPECT_EQ(odd.played, 1 - hours / 24);

  // The clock was set back: nothing decays and updatedAt stays.
  EXPECT_EQ(needs(0.5, 0.5, 0.5).decayed(kStart.addSecs(-3600)), needs(0.5, 0.5, 0.5));
}

TEST(PetStats, CareDecaysFirstThenAddsCapped) {
  // Both feeds carry the time the stats are dated, so nothing decays between them. Each adds 0.03
  // to loved, 0.7 to 0.76, and leaves played alone, while fed stops at exactly 1.
  PetStats s = needs(0.7, 0.7, 0.7);
  s.applyCare(Care::feed, kStart);
  s.applyCare(Care::feed, kStart);
  EXPECT_EQ(s.fed, 1);
  EXPECT_DOUBLE_EQ(s.loved, 0.76);
  EXPECT_DOUBLE_EQ(s.played, 0.7);

  // Twelve hours later: fed 1 - 0.5, loved 0.76 - 1 (floored at 0), played 0.7 - 0.5.
  s.applyCare(Care::treat, kStart.addSecs(12 * 3600));
  EXPECT_DOUBLE_EQ(s.fed, 0.5 + 0.12);
  // This value shows the order: 0.76 - 1 is floored at 0 and the treat then adds 0.06. Adding
  // first would give 0.82 - 1, and so 0.
  EXPECT_DOUBLE_EQ(s.loved, 0.06);
  EXPECT_DOUBLE_EQ(s.played, 0.2 + 0.04);
  EXPECT_EQ(s.updatedAt, kStart.addSecs(12 * 3600));

  // A care dated before updatedAt decays nothing and keeps updatedAt.
  s.applyCare(Care::tug, kStart);
  // The tug adds 0.03 to loved and 0.1 to played, on top of the 0.06 and 0.24 left by the treat.
  EXPECT_DOUBLE_EQ(s.loved, 0.09);
  EXPECT_DOUBLE_EQ(s.played, 0.34);
  EXPECT_EQ(s.updatedAt, kStart.addSecs(12 * 3600));
}

TEST(PetStats, JsonRoundTripAndReferenceDate) {
  // Quarters, halves and eighths are exact in binary, so the values can be compared with plain
  // equality after the trip through text.
  const PetStats s{0.25, 0.5, 0.125,
                   QDateTime(QDate(2001, 1, 1), QTime(0, 1, 40), QTimeZone::utc())};
  const QJsonObject o = QJsonDocument::fromJson(s.toJson()).object();
  // updatedAt is stored as seconds since midnight UTC on 1 January 2001, so 00:01:40 on that day
  // is 100.
  EXPECT_EQ(o, (QJsonObject{{"fed", 0.25}, {"loved", 0.5}, {"played", 0.125}, {"updatedAt", 100}}));
  EXPECT_EQ(PetStats::fromJson(s.toJson()), s);
}

TEST(PetStats, DecodingTheStoredForms) {
  // The instant that an updatedAt of 0 stands for; each readable row uses it.
  const QDateTime at(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
  struct Row {
    const char* what;
    QByteArray json;
    bool readable;
    double fed, loved, played;
  };
  // The older form has two numbers: hunger is the reverse of fed, so 0.2 reads as 0.8, and
  // happiness fills both loved and played. It is used when fed is missing or null; fed of a wrong
  // type makes the whole record unreadable instead. Clamping comes after the conversion: a hunger
  // of -0.5 gives 1.5 and then 1.
  const Row rows[] = {
      {"older form", json({{"hunger", 0.2}, {"happiness", 0.5}, {"updatedAt", 0}}), true, 0.8, 0.5,
       0.5},
      {"null fed means the older form",
       json({{"fed", QJsonValue::Null}, {"hunger", 0.2}, {"happiness", 0.5}, {"updatedAt", 0}}),
       true, 0.8, 0.5, 0.5},
      {"older form missing happiness", json({{"hunger", 0.2}, {"updatedAt", 0}}), false, 0, 0, 0},
      {"no updatedAt", json({{"fed", 0.1}, {"loved", 0.2}, {"played", 0.3}}), false, 0, 0, 0},
      {"fed as text", json({{"fed", "0.1"}, {"loved", 0.2}, {"played", 0.3}, {"updatedAt", 0}}),
       false, 0, 0, 0},
      {"no played", json({{"fed", 0.1}, {"loved", 0.2}, {"updatedAt", 0}}), false, 0, 0, 0},
      {"not an object", "[0.1, 0.2, 0.3, 0]", false, 0, 0, 0},
      {"not JSON", "fed=0.1", false, 0, 0, 0},
      {"a number too large to be finite", R"({"fed":1e999,"loved":0.2,"played":0.3,"updatedAt":0})",
       false, 0, 0, 0},
      {"a date beyond any calendar",
       json({{"fed", 0.1}, {"loved", 0.2}, {"played", 0.3}, {"updatedAt", 1e300}}), false, 0, 0, 0},
      // Out-of-range needs are brought into 0...1.
      {"needs outside 0...1",
       json({{"fed", 1.7}, {"loved", -0.3}, {"played", 1e308}, {"updatedAt", 0}}), true, 1, 0, 1},
      {"older form with a negative hunger",
       json({{"hunger", -0.5}, {"happiness", 2.0}, {"updatedAt", 0}}), true, 1, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto s = PetStats::fromJson(r.json);
    ASSERT_EQ(s.has_value(), r.readable);
    // Unreadable rows end here; their zeros only fill the columns.
    if (!s) continue;
    EXPECT_DOUBLE_EQ(s->fed, r.fed);
    EXPECT_DOUBLE_EQ(s->loved, r.loved);
    EXPECT_DOUBLE_EQ(s->played, r.played);
    EXPECT_EQ(s->updatedAt, at);
  }
}

TEST(PetStats, OverfullStoredNeedsStayWithinPercentAndHearts) {
  // Decoding brings each need down to 1 first; taken as stored, 3.0 would mean 300 percent and
  // more hearts than the five there are.
  const auto s =
      PetStats::fromJson(json({{"fed", 3.0}, {"loved", 3.0}, {"played", 3.0}, {"updatedAt", 0}}));
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->happinessPercent(), 100);
  EXPECT_EQ(s->hearts(), heartsText(5));
}

struct PetStatsStoreTest : ::testing::Test {
  // The zone is not UTC on purpose of no test here: stats are dated by instant, so a new pet still
  // compares equal to one made at kStart.
  FixedWallClock clock{kStart, QTimeZone("Europe/Berlin")};
};

TEST_F(PetStatsStoreTest, LoadsAsStoredOrStartsANewPetWithoutWriting) {
  // Three days is long enough to empty every need, so decay at load could not go unnoticed.
  const PetStats stored{0.2, 0.3, 0.4, kStart.addDays(-3)};
  auto withRecord = UserDefaults::inMemory();
  withRecord->setData(PetStatsStore::kKey, stored.toJson());
  EXPECT_EQ(PetStatsStore(*withRecord, clock).stats(), stored);  // no decay at load

  // In turn no record at all, an object without any needs, and a number that is not finite. The
  // null QByteArray stands for the first, which is why the next line asks isNull and not isEmpty.
  for (const QByteArray& bad : {QByteArray(), QByteArray("{}"), QByteArray("{\"fed\":1e999}")}) {
    auto defaults = UserDefaults::inMemory();
    if (!bad.isNull()) defaults->setData(PetStatsStore::kKey, bad);
    // Taken before the store is built, so that a record written by its constructor would show up
    // as a difference below.
    const bool hadRecord = defaults->isStored(PetStatsStore::kKey);
    PetStatsStore store(*defaults, clock);
    EXPECT_EQ(store.stats(), PetStats::newPet(kStart));
    EXPECT_EQ(defaults->isStored(PetStatsStore::kKey), hadRecord);
  }

  // Stored as text rather than data: the wrong type reads as missing.
  auto text = UserDefaults::inMemory({{"petStats", QString::fromUtf8(stored.toJson())}});
  EXPECT_EQ(PetStatsStore(*text, clock).stats(), PetStats::newPet(kStart));
}

TEST_F(PetStatsStoreTest, EveryCareSavesNotifiesAndReportsOnce) {
  auto defaults = UserDefaults::inMemory();
  PetStatsStore store(*defaults, clock);
  std::vector<Care> reported;
  store.onCare = [&](Care c) {
    // The save comes before the report.
    EXPECT_EQ(PetStats::fromJson(*defaults->data(PetStatsStore::kKey)), store.stats());
    reported.push_back(c);
  };
  int notified = 0;
  // A watch reports one change and is then spent, so the loop below arms a new one before each
  // care. Were they to last, three cares would count 1 + 2 + 3 = 6.
  auto watch = [&] { platform::track([&] { (void)store.stats(); }, [&] { ++notified; }); };

  // Moves the clock off the moment of creation, so that updatedAt can show the care was dated by
  // the clock.
  clock.advance(3600);
  for (int i = 0; i < 3; ++i) {
    watch();
    store.care(Care::feed);  // capped at 1 from the second feed on, still announced
  }
  EXPECT_EQ(notified, 3);
  EXPECT_EQ(reported, std::vector<Care>(3, Care::feed));
  EXPECT_EQ(store.stats().fed, 1);
  EXPECT_EQ(store.stats().updatedAt, kStart.addSecs(3600));
  EXPECT_EQ(PetStats::fromJson(*defaults->data(PetStatsStore::kKey)), store.stats());

  // Assigning an equal value wakes nobody; a different one does.
  watch();
  // The watch just armed is not used up by this equal value; it is the one that reports the
  // different value below and brings the count to 4.
  store.setStats(store.stats());
  EXPECT_EQ(notified, 3);
  PetStats other = store.stats();
  other.loved = 0.1;
  store.setStats(other);
  EXPECT_EQ(notified, 4);
}
