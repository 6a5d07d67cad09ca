// What the diary tells: streaks, totals, the line of the day, durations, summaries and the UTC
// day arithmetic.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "core/DiarySummary.h"
#include "core/PetDiary.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/diary/DiaryTesting.h"

using namespace kibblet;

namespace {

// Members are built in the order they stand: the scheduler holds the clock and the diary holds the
// scheduler, so moving a line up would hand out a reference to something not yet made. Each test
// gets a fresh diary without records.
struct DiaryReadingTest : ::testing::Test {
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  PetDiary diary{std::nullopt, scheduler};

  // Records one act per listed day, so a day that is listed twice is counted twice.
  // CareCountsAndTotals relies on that.
  void care(std::initializer_list<const char*> days, Care c = Care::pet) {
    for (const char* d : days) diary.recordCare(c, d);
  }
};

// Builds a record without going through a diary, so a test can also use counts of zero or below.
DayRecord withCare(const char* day, std::initializer_list<std::pair<Care, int64_t>> counts,
                   int64_t focusMinutes = 0) {
  DayRecord r = DayRecord::empty(day);
  for (auto [c, n] : counts) r.care.insert(toString(c), n);
  // Zero minutes leave the habit out altogether, while a negative number is stored. The line of
  // the day is tried with both.
  if (focusMinutes) r.habits.insert(toString(Habit::focusMinutes), focusMinutes);
  return r;
}

// The total is worked back from the average, so 0.5 over 10 samples stores 5. The highest and
// lowest values stay as the empty record has them.
DayRecord sampled(const char* day, double average, int64_t samples) {
  DayRecord r = DayRecord::empty(day);
  r.happinessTotal = average * double(samples);
  r.samples = samples;
  return r;
}

}  // namespace

// A streak is counted backwards from the given day, or from the day before if the given day has no
// care yet. The day is an argument, so the clock is never moved here.
TEST_F(DiaryReadingTest, StreakCountsCaredDaysEndingTodayOrYesterday) {
  care({"2024-12-29", "2024-12-30", "2024-12-31", "2025-01-01"});
  care({"2025-01-04"});
  care({"2025-01-06", "2025-01-07"});
  diary.recordCare(Care::bonk, "2025-01-09");         // any care counts
  // If this record counted, 7 January would have a streak of 4 (the 4th to the 7th) instead of 2.
  diary.recordHabit(Habit::breaks, 5, "2025-01-05");  // a record without care breaks a streak

  struct Case {
    const char* day;
    int64_t streak;
  } const cases[] = {
      {"2025-01-01", 4},  // across the new year
      {"2025-01-02", 4},  // today has nothing yet: the streak ending yesterday
      {"2025-01-03", 0},  // nothing today or yesterday
      {"2025-01-04", 1},  // the day before had none
      {"2025-01-05", 1}, {"2025-01-07", 2}, {"2025-01-08", 2},
      {"2025-01-09", 1}, {"2025-1-2", 4},  // any key that reads as a date
      {"2025-01-32", 1},  // 1 February, without care: the streak ending on 31 January
      {"banana", 0},
  };
  // Recorded after the table is built but before any streak is read, which is early enough because
  // the table holds only keys and expected numbers.
  care({"2025-01-31"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(diary.streak(c.day), c.streak);
  }
}

// totalCare adds up one kind over all days (2 + 1 = 3 feeds), while careCount adds up all kinds
// within one day (1 feed + 1 bonk = 2).
TEST_F(DiaryReadingTest, CareCountsAndTotals) {
  care({"2025-03-07", "2025-03-07"}, Care::feed);
  care({"2025-03-08"}, Care::feed);
  care({"2025-03-08"}, Care::bonk);
  EXPECT_EQ(diary.totalCare(Care::feed), 3);
  EXPECT_EQ(diary.totalCare(Care::tug), 0);
  EXPECT_EQ(diary.dayRecord("2025-03-08").careCount(), 2);

  // A record that is asked for but not there is not stored by asking.
  EXPECT_EQ(diary.dayRecord("2025-03-09"), DayRecord::empty("2025-03-09"));
  EXPECT_EQ(diary.days().size(), 2);
  // The records come back in the order asked for, not by date, and a day without a record yields
  // an empty one in its place.
  const auto recs = diary.records({"2025-03-09", "2025-03-07"});
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].day, "2025-03-09");
  EXPECT_EQ(recs[1].care.value("feed"), 2);

  // Counts read from a file can be anything; arithmetic on them stops at the ends.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  auto days = diary.days();
  // Two counts of kMax in one record would overflow a plain int64_t sum, which is undefined
  // behaviour in C++. The feed on 8 March does the same to totalCare, as kMax + 1.
  days["2025-03-07"].care = {{"feed", kMax}, {"pet", kMax}, {"odd", -5}};
  // The edit above was made on a copy, so the diary sees it only through this call.
  diary.setDays(days);
  EXPECT_EQ(diary.dayRecord("2025-03-07").careCount(), kMax);
  EXPECT_EQ(diary.totalCare(Care::feed), kMax);
  diary.recordCare(Care::feed, "2025-03-07");
  EXPECT_EQ(diary.dayRecord("2025-03-07").care.value("feed"), kMax);
  // The first call takes the count from nothing to the lowest value, and the second would step
  // below it.
  diary.recordHabit(Habit::breaks, std::numeric_limits<int64_t>::min(), "2025-03-07");
  diary.recordHabit(Habit::breaks, -1, "2025-03-07");
  EXPECT_EQ(diary.dayRecord("2025-03-07").habits.value("breaks"),
            std::numeric_limits<int64_t>::min());
}

TEST_F(DiaryReadingTest, WritersStoreTheRecordAndNotifyObservers) {
  int changes = 0;
  // A tracked read reports one change and is then spent, so watch() must run again before the next
  // write. If it kept reporting, the three writes below would give 1 + 2 + 3 = 6 changes. The
  // watch stays armed although the returned subscription is dropped.
  const auto watch = [&] { platform::track([&] { (void)diary.days(); }, [&] { ++changes; }); };
  watch();
  // One sample touches the total, the extremes, the moods and the habits, yet observers wake once.
  // A habit that is listed twice counts twice.
  diary.recordSample(0.5, {MacMood::hot, MacMood::music},
                     {Habit::activeMinutes, Habit::focusMinutes, Habit::focusMinutes},
                     "2025-03-07");
  EXPECT_EQ(changes, 1);
  watch();
  diary.recordSample(0.9, {MacMood::hot}, {}, "2025-03-07");
  watch();
  diary.recordSample(0.2, {}, {Habit::lateNightMinutes}, "2025-03-07");
  EXPECT_EQ(changes, 3);

  const DayRecord r = diary.dayRecord("2025-03-07");
  EXPECT_EQ(r.samples, 3);
  EXPECT_DOUBLE_EQ(r.happinessTotal, 1.6);
  // The extremes are stored as given, without arithmetic, so they can be compared exactly, unlike
  // the sum 0.5 + 0.9 + 0.2.
  EXPECT_EQ(r.highest, 0.9);
  EXPECT_EQ(r.lowest, 0.2);
  EXPECT_DOUBLE_EQ(r.averageHappiness(), 1.6 / 3);
  EXPECT_EQ(r.moodMinutes, (QMap<QString, int64_t>{{"hot", 2}, {"music", 1}}));
  EXPECT_EQ(r.habits, (QMap<QString, int64_t>{
                          {"activeMinutes", 1}, {"focusMinutes", 2}, {"lateNightMinutes", 1}}));

  // Assigning the same records wakes nobody.
  watch();
  diary.setDays(diary.days());
  EXPECT_EQ(changes, 3);
  // Without samples the average is 0 rather than the NaN of 0 / 0.
  EXPECT_EQ(DayRecord::empty("x").averageHappiness(), 0);
}

// Care is named in a fixed order, whatever order the record was filled in: pats were added first
// in the Monday case but come last. Bonks, heart rubs, flings and pounces are not mentioned, so a
// day with nothing else reads as quiet, though a bonk does keep a streak alive. Counts of zero or
// below are left out, and so are such focus minutes.
TEST_F(DiaryReadingTest, TheLineOfTheDay) {
  // 2025-03-03 is a Monday, 2025-03-04 a Tuesday.
  struct Case {
    DayRecord record;
    // The caller decides this, since a single record knows nothing about the rest of its week.
    bool best;
    const char* line;
  } const cases[] = {
      {withCare("2025-03-03", {{Care::pet, 3}, {Care::treat, 1}, {Care::feed, 2}}, 65), true,
       "Monday: 2 snacks, 1 treat and 3 pats, and we focused for 1 hour 5 min. Best day this "
       "week!"},
      {withCare("2025-03-04", {}, 30), false,
       "Tuesday: A quiet day, but we focused for 30 minutes."},
      {withCare("2025-03-04", {}), false, "Tuesday: A quiet day."},
      {withCare("2025-03-04",
                {{Care::bonk, 4}, {Care::rubHeart, 1}, {Care::fling, 2}, {Care::pounce, 1}}),
       false, "Tuesday: A quiet day."},
      {withCare("2025-03-04", {{Care::tug, 1}}), false, "Tuesday: 1 tug-of-war."},
      {withCare("2025-03-04", {{Care::tug, 2}, {Care::fetch, 1}}), false,
       "Tuesday: 1 game of fetch and 2 games of tug-of-war."},
      {withCare("2025-03-04", {{Care::pet, 1},
                               {Care::trick, 2},
                               {Care::bellyRub, 1},
                               {Care::bath, 2},
                               {Care::fetch, 3}}),
       false, "Tuesday: 2 baths, 1 belly rub, 3 games of fetch, 2 tricks and 1 pat."},
      {withCare("2025-03-04", {{Care::bellyRub, 2}, {Care::treat, 0}, {Care::feed, -1}}, -5), true,
       "Tuesday: 2 belly rubs. Best day this week!"},
      {withCare("2025-03-04", {{Care::feed, 1}}, 1), false,
       "Tuesday: 1 snack, and we focused for 1 minute."},
      {withCare("not a day", {}), false, ": A quiet day."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.record.diaryLine(c.best), c.line);
  }
}

// From one hour on, the minutes are shortened to "min" and dropped when they are zero: 125 = 2 *
// 60 + 5 gives "2 hours 5 min". Hours are not gathered into days.
TEST(DiaryDurationTest, MinutesAndHours) {
  struct Case {
    int64_t minutes;
    const char* text;
  } const cases[] = {
      {0, "0 minutes"}, {1, "1 minute"},        {45, "45 minutes"},    {59, "59 minutes"},
      {60, "1 hour"},   {61, "1 hour 1 min"},   {90, "1 hour 30 min"}, {119, "1 hour 59 min"},
      {120, "2 hours"}, {125, "2 hours 5 min"}, {1440, "24 hours"},
  };
  for (const Case& c : cases) EXPECT_EQ(PetDiary::durationText(c.minutes), c.text) << c.minutes;
}

TEST(DiarySummaryTest, BestDayAndAverageHappiness) {
  const DiarySummary week{{sampled("a", 0.5, 10), DayRecord::empty("unsampled"),
                           sampled("b", 0.8, 3), sampled("c", 0.8, 90)}};
  // Stops the test before the next line dereferences a result that holds no day.
  ASSERT_TRUE(week.bestDay());
  EXPECT_EQ(week.bestDay()->day, "b");  // the first of the tie

  // A day with few samples weighs as much as a day with many.
  const DiarySummary two{{sampled("a", 0.9, 600), sampled("b", 0.3, 1)}};
  // (0.9 + 0.3) / 2 = 0.6. Weighted by samples it would be about 0.9.
  EXPECT_DOUBLE_EQ(*two.averageHappiness(), 0.6);

  // A day without samples never wins, whatever its total says.
  DayRecord broken = DayRecord::empty("z");
  // The sample count stays 0, so a bare 50 / 0 would be infinite and beat every real day.
  broken.happinessTotal = 50;
  const DiarySummary none{{DayRecord::empty("x"), broken}};
  EXPECT_FALSE(none.bestDay());
  // There is no value here, whereas DayRecord::averageHappiness gives 0 for a day without samples.
  EXPECT_FALSE(none.averageHappiness());
  EXPECT_FALSE(DiarySummary{}.bestDay());
}

TEST(DiaryDaysTest, KeysAndDatesInUtc) {
  const QTimeZone utc = QTimeZone::utc();
  const QTimeZone kiritimati("Pacific/Kiritimati");  // UTC+14
  const QTimeZone honolulu("Pacific/Honolulu");      // UTC-10
  // Named zones come from the time zone data Qt finds on the machine; without them the dayKey
  // checks below would mean nothing.
  ASSERT_TRUE(kiritimati.isValid() && honolulu.isValid());

  EXPECT_EQ(PetDiary::dateOfDayKey("2025-03-07"), QDateTime(QDate(2025, 3, 7), QTime(12, 0), utc));
  // Out-of-range months and days roll over.
  struct Rollover {
    // Month 0 is the December before, and day 0 is the last day of the month before. 2025-25-400
    // goes in two steps: month 25 is January 2027, and 399 days after its first day is 4 February
    // 2028.
    const char* key;
    QDate date;
  } const rollovers[] = {
      {"2025-13-01", {2026, 1, 1}},   {"2025-02-30", {2025, 3, 2}},  {"2024-02-30", {2024, 3, 1}},
      {"2025-00-10", {2024, 12, 10}}, {"2025-03-00", {2025, 2, 28}}, {"2025-3-7", {2025, 3, 7}},
      {"2025--03-07", {2025, 3, 7}},  {"+2025-03-07", {2025, 3, 7}}, {"2025-03-07-x", {2025, 3, 7}},
      {"2025-25-400", {2028, 2, 4}},
  };
  for (const Rollover& r : rollovers)
    EXPECT_EQ(PetDiary::dateOfDayKey(r.key), QDateTime(r.date, QTime(12, 0), utc)) << r.key;
  // The cases agree with dropping pieces that are not whole numbers and then wanting exactly
  // three: "2025-03-07-x" above leaves three, "2025-03-07-08" has four and "2025-03-0x7" leaves
  // two. Years outside 1 to 9999 and numbers too large to hold give no date.
  for (const char* bad :
       {"", "banana", "2025-03", "2025-03-07-08", "2025-03-0x7", " 2025-03-07", "2025-03-07 ",
        "0000-06-15", "10000-01-01", "99999999999999999999-1-1", "2025-99999999999999-01"})
    EXPECT_FALSE(PetDiary::dateOfDayKey(bad)) << bad;

  // dayKey takes the UTC day, whatever zone the date was given in.
  EXPECT_EQ(PetDiary::dayKey(QDateTime(QDate(2025, 3, 8), QTime(1, 0), kiritimati)), "2025-03-07");
  // 20:00 at UTC-10 is 06:00 UTC on the next day.
  EXPECT_EQ(PetDiary::dayKey(QDateTime(QDate(2025, 3, 7), QTime(20, 0), honolulu)), "2025-03-08");
  EXPECT_EQ(PetDiary::dayKey(QDateTime(QDate(33, 1, 2), QTime(0, 0), utc)), "0033-01-02");
  EXPECT_EQ(PetDiary::dayKey(QDateTime()), "0000-00-00");
  // Reading a key and writing it again brings it into its normal form.
  EXPECT_EQ(PetDiary::dayKey(*PetDiary::dateOfDayKey("2025-02-30")), "2025-03-02");

  EXPECT_EQ(PetDiary::shiftedDayKey("2025-01-01", -1), "2024-12-31");
  EXPECT_EQ(PetDiary::shiftedDayKey("2024-02-28", 1), "2024-02-29");
  EXPECT_EQ(PetDiary::shiftedDayKey("2025-03-07", 365), "2026-03-07");
  EXPECT_EQ(PetDiary::shiftedDayKey("2025-03-07", 0), "2025-03-07");
  // A shift by 0 still rewrites the key in its normal form.
  EXPECT_EQ(PetDiary::shiftedDayKey("2025-1-32", 0), "2025-02-01");
  EXPECT_FALSE(PetDiary::shiftedDayKey("banana", 1));
  // The day before is in year 0, which is out of range.
  EXPECT_FALSE(PetDiary::shiftedDayKey("0001-01-01", -1));
  EXPECT_FALSE(PetDiary::shiftedDayKey("2025-03-07", std::numeric_limits<int64_t>::min()));

  const QStringList february = PetDiary::dayKeysOfMonth("2024-02-10");
  ASSERT_EQ(february.size(), 29);
  EXPECT_EQ(february.first(), "2024-02-01");
  EXPECT_EQ(february.last(), "2024-02-29");
  // 2100 is divisible by 100 but not by 400, so it is no leap year.
  EXPECT_EQ(PetDiary::dayKeysOfMonth("2100-02-01").size(), 28);
  EXPECT_EQ(PetDiary::dayKeysOfMonth("2025-12-31").last(), "2025-12-31");
  EXPECT_TRUE(PetDiary::dayKeysOfMonth("banana").isEmpty());

  EXPECT_EQ(PetDiary::monthKeysOfYear("2025-03-07"),
            (QStringList{"2025-01", "2025-02", "2025-03", "2025-04", "2025-05", "2025-06",
                         "2025-07", "2025-08", "2025-09", "2025-10", "2025-11", "2025-12"}));

  EXPECT_EQ(PetDiary::weekdayName("2025-03-07"), "Friday");
  EXPECT_EQ(PetDiary::weekdayName("2025-03-09"), "Sunday");
  EXPECT_EQ(PetDiary::weekdayName("2025-03-10"), "Monday");
  EXPECT_EQ(PetDiary::weekdayName("2024-12-32"), "Wednesday");  // 1 January 2025
  // This empty name is why the line of the day for "not a day" starts with a bare colon.
  EXPECT_EQ(PetDiary::weekdayName("banana"), "");
}
