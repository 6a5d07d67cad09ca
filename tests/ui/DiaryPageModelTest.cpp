/*
 * Checks the values behind the diary's pages: date ranges, tallies, the pet's name and the Today,
 * Week, Month and Year models, with no widget created. The week, month and year cases put day()
 * records into a DiaryWorld's in-memory diary, then pass that diary and a list of day or month
 * keys to a model's of(). Texts are expected in US English, which is either passed in or set by
 * DiaryWorld's constructor as the default locale, and that default is process-wide and outlives
 * the world. A thread through the cases is that a day without samples has no happiness, which is
 * kept apart from a happiness of zero.
 */
#include "ui/DiaryPageModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/PetDay.h"
#include "platform/Symbols.h"
#include "tests/ui/DiaryTesting.h"

using namespace kibblet;
using namespace kibblet::testing;

namespace {

// Decodes as UTF-8 because the expected titles hold an en dash, which a Latin-1 conversion would
// break into several characters.
QString q(const char* s) { return QString::fromUtf8(s); }

// Keeps only the value texts, in order, so one comparison checks a whole list of tallies,
// including its length.
QStringList values(const Tallies& tallies) {
  QStringList out;
  for (const TallyItem& t : tallies) out << t.value;
  return out;
}

}  // namespace

// The same text serves as segment label and as parse key, so renaming a label also changes what
// fromString accepts. Matching is case-sensitive: "month" gives nullopt.
TEST(DiaryPeriod, RawNamesAreTheSegmentLabels) {
  QStringList labels;
  for (DiaryPeriod p : allDiaryPeriods()) labels << toString(p);
  EXPECT_EQ(labels, (QStringList{"Today", "Week", "Month", "Year"}));
  EXPECT_EQ(fromString<DiaryPeriod>(u"Month"), DiaryPeriod::month);
  EXPECT_EQ(fromString<DiaryPeriod>(u"month"), std::nullopt);
}

// The pet day starts at 05:00 local time, in every zone, and every range counts from it.
TEST(DiaryRange, PeriodsCountFromThePetDay) {
  // A count of 0 marks a period without keys. Its first and last are null and are never read,
  // because the loop moves on before using them.
  struct Case {
    const char* zone;
    const char* now;
    DiaryPeriod period;
    int64_t offset;
    const char* first;
    const char* last;
    int count;
    const char* title;
  };
  // A week is the seven days ending today, not a calendar week: from 14 March, offset 0 runs from
  // the 8th to the 14th and offset 1 from the 1st to the 7th. Months and years are whole calendar
  // ones. Offset 14 from March 2026 goes back one year and two months to January 2025, and one
  // month back from 31 March is February with its own 28 days, not an overflow into March.
  const Case cases[] = {
      {"UTC", "2026-03-14T12:00", DiaryPeriod::today, 0, nullptr, nullptr, 0, "Today"},
      {"UTC", "2026-03-14T12:00", DiaryPeriod::week, 0, "2026-03-08", "2026-03-14", 7, "This week"},
      {"UTC", "2026-03-14T12:00", DiaryPeriod::week, 1, "2026-03-01", "2026-03-07", 7,
       "Mar 1 \u2013 Mar 7"},
      // Before 05:00 it is still the previous pet day.
      {"Pacific/Auckland", "2026-03-15T04:59", DiaryPeriod::week, 1, "2026-03-01", "2026-03-07", 7,
       "Mar 1 \u2013 Mar 7"},
      {"America/Los_Angeles", "2026-03-15T05:00", DiaryPeriod::week, 0, "2026-03-09", "2026-03-15",
       7, "This week"},
      {"UTC", "2026-01-20T12:00", DiaryPeriod::month, 1, "2025-12-01", "2025-12-31", 31,
       "December 2025"},
      {"Pacific/Auckland", "2026-03-01T04:00", DiaryPeriod::month, 0, "2026-02-01", "2026-02-28",
       28, "February 2026"},
      {"UTC", "2026-03-31T12:00", DiaryPeriod::month, 1, "2026-02-01", "2026-02-28", 28,
       "February 2026"},
      {"UTC", "2026-03-14T12:00", DiaryPeriod::month, 14, "2025-01-01", "2025-01-31", 31,
       "January 2025"},
      {"UTC", "2026-06-01T12:00", DiaryPeriod::year, 2, "2024-01", "2024-12", 12, "2024"},
      {"Europe/London", "2026-01-01T04:30", DiaryPeriod::year, 0, "2025-01", "2025-12", 12, "2025"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.now + " " + toString(c.period).toStdString() + " " +
                 std::to_string(c.offset));
    // The clock reading and the key must use the same zone. At 04:30 on 1 January in London the
    // key is still 2025-12-31, which is why the last row expects the year 2025 at offset 0.
    const QString today = petDayKey(localTime(c.now, zone(c.zone)), zone(c.zone));
    EXPECT_EQ(diaryRange::periodTitle(c.period, c.offset, today, usEnglish()), q(c.title));
    QStringList keys;
    // The today period matches none of these branches, so its keys stay empty and agree with the
    // count of 0.
    if (c.period == DiaryPeriod::week) keys = diaryRange::weekDays(today, c.offset);
    if (c.period == DiaryPeriod::month) keys = diaryRange::monthDays(today, c.offset);
    if (c.period == DiaryPeriod::year) keys = diaryRange::yearMonths(today, c.offset);
    // This has to stop the test on a mismatch, since front() and back() below need a list that is
    // not empty.
    ASSERT_EQ(keys.size(), c.count);
    if (c.count == 0) continue;
    EXPECT_EQ(keys.front(), q(c.first));
    EXPECT_EQ(keys.back(), q(c.last));
  }
}

TEST(DiaryRange, UnreadableKeys) {
  // Unreadable input never fails hard: the key list is empty, the week and month titles are empty
  // strings, and a day label gives back the key itself.
  EXPECT_TRUE(diaryRange::weekDays("garbage", 0).isEmpty());
  EXPECT_EQ(diaryRange::periodTitle(DiaryPeriod::week, 0, "garbage", usEnglish()), QString());
  EXPECT_EQ(diaryRange::periodTitle(DiaryPeriod::month, 0, "garbage", usEnglish()), QString());
  // A year that cannot be read is 2026.
  EXPECT_EQ(diaryRange::yearMonths("garbage", 1).front(), "2025-01");
  EXPECT_EQ(dayLabel("garbage", usEnglish()), "garbage");
}

// A label names the key's own day whatever the zone: noon UTC is already the next day east of
// UTC+12.
TEST(DiaryRange, DayLabelIsTheKeysDayInEveryZone) {
  for (const char* id : {"UTC", "America/Los_Angeles", "Pacific/Auckland", "Pacific/Kiritimati"}) {
    SCOPED_TRACE(id);
    DiaryWorld world("2026-06-03T12:00", id);
    EXPECT_EQ(dayLabel("2026-03-05", usEnglish()), "Mar 5");
    // 1 June 2026 is a Monday, so no blanks come before it. If the zone moved the date by a day,
    // the count would become 1 for a Tuesday or 6 for a Sunday.
    EXPECT_EQ(MonthModel::leadingBlanksOf(PetDiary::dayKeysOfMonth("2026-06-01")), 0);
  }
}

// Only the first squad member's entry is looked up. A missing entry, an empty squad and a name of
// nothing but white space all end in the same fallback text.
TEST(DiaryPetName, FirstSquadMemberTrimmedOrYourPet) {
  struct Case {
    QStringList squad;
    QMap<QString, QString> names;
    const char* expected;
  };
  // The order of cutting and trimming shows in the long name: trimming first would find nothing to
  // remove at the ends, and the cut would then leave three trailing spaces.
  const Case cases[] = {
      {{"corgi"}, {{"corgi", "  Biscuit \n"}}, "Biscuit"},
      {{"corgi"}, {{"corgi", "   "}}, "Your pet"},
      {{"corgi"}, {{"other", "Rex"}}, "Your pet"},
      {{}, {{"corgi", "Biscuit"}}, "Your pet"},
      // Cut to 24 before trimming: the spaces at 21 to 24 go, the rest never shows.
      {{"corgi"}, {{"corgi", "Sir Biscuit the Brave   Longname"}}, "Sir Biscuit the Brave"},
      {{"corgi"}, {{"corgi", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"}}, "ABCDEFGHIJKLMNOPQRSTUVWX"},
  };
  for (const Case& c : cases) EXPECT_EQ(diaryPetName(c.squad, c.names), q(c.expected));
}

// A tally is listed even when its count is zero, so positions are fixed. Other cases rely on this
// when they pick a tally by index, such as care[1] for treats.
TEST(Tallies, EmptyDayShowsZerosInTheirOrder) {
  const DayRecord empty = DayRecord::empty("2026-03-14");
  const Tallies care = careTallies(empty);
  QStringList labels;
  for (const TallyItem& t : care) labels << t.label;
  EXPECT_EQ(labels, (QStringList{"snacks", "treats", "baths", "belly rubs", "hearts", "pats",
                                 "games of fetch", "tug-of-war", "pounces", "tricks"}));
  EXPECT_EQ(values(care), QStringList(10, "0"));
  EXPECT_EQ(values(habitTallies(empty)),
            (QStringList{"0", "0 minutes", "0", "0 minutes", "0 minutes"}));
  // No days at all gives the same ten zeros as one empty day, not an empty list.
  EXPECT_EQ(values(careTalliesOverDays({})), QStringList(10, "0"));
}

TEST(Tallies, CountsAndMinutes) {
  // The two zeros are the sample count and the average; only the counters matter here. The 3
  // walkNudges appear in none of the expected habit values, just as the flings are missing from
  // the care values.
  const DayRecord a = day("2026-03-13", 0, 0, {{"feed", 2}, {"fling", 4}, {"rubHeart", 1}},
                          {{"focusSessions", 1}, {"focusMinutes", 40}, {"walkNudges", 3}});
  const DayRecord b = day("2026-03-14", 0, 0, {{"feed", 1}, {"trick", 5}},
                          {{"focusMinutes", 40}, {"activeMinutes", 59}, {"lateNightMinutes", 1}});
  // Fling is not shown; the hearts are the rubHeart counter.
  EXPECT_EQ(values(careTallies(a)),
            (QStringList{"2", "0", "0", "0", "1", "0", "0", "0", "0", "0"}));
  // Counters are added by key, and a key missing from one day counts as zero: feed is 2 + 1 = 3,
  // while trick is 0 + 5 = 5.
  EXPECT_EQ(values(careTalliesOverDays({a, b})),
            (QStringList{"3", "0", "0", "0", "1", "0", "0", "0", "0", "5"}));
  // Minutes are summed, then written: 40 + 40 is 1 hour 20 min, not two 40s.
  EXPECT_EQ(values(habitTalliesOverDays({a, b})),
            (QStringList{"1", "1 hour 20 min", "0", "59 minutes", "1 minute"}));
  // Covers each form of the text: 90 has hours and a shortened "min", 120 drops the zero minutes,
  // 59 is written in full, and 1 takes the singular.
  const struct {
    int64_t minutes;
    const char* text;
  } durations[] = {{90, "1 hour 30 min"}, {120, "2 hours"}, {59, "59 minutes"}, {1, "1 minute"}};
  // Index 1 is the focus time, the second of the five habit tallies.
  for (const auto& d : durations)
    EXPECT_EQ(habitTallies(day("2026-03-14", 0, 0, {}, {{"focusMinutes", d.minutes}}))[1].value,
              q(d.text));
}

TEST(TodayModel, TextsOfThePage) {
  // The first three numbers are the needs in the order fed, loved, played. 0.625 is chosen because
  // 62.5 is exact in binary, so the rounding of a half is really tested.
  PetStats hungry{0.1, 0.625, 0.9, instant("2026-03-14T12:00:00Z")};
  const DayRecord record = day("2026-03-14", 30, 0.7, {{"treat", 2}});
  struct Case {
    int64_t streak;
    std::optional<QString> text;
  };
  // A streak is mentioned only from two days on; 0 and 1 both leave the line out.
  for (const Case& c :
       {Case{0, std::nullopt}, Case{1, std::nullopt}, Case{2, QString("2 days running of care")}}) {
    const TodayModel m = TodayModel::of(record, hungry, c.streak, "Biscuit");
    EXPECT_EQ(m.streak, c.text);
  }
  const TodayModel m = TodayModel::of(record, hungry, 3, "Biscuit");
  // The percentage and mood come from the present needs, not from the record, whose own average is
  // 0.7. Comparing with PetStats directly ties the page to that source without repeating its
  // formula.
  EXPECT_EQ(m.percent, QString::number(hungry.happinessPercent()) + "%");
  EXPECT_EQ(m.moodLine, "Biscuit is " + hungry.moodWord());
  EXPECT_EQ(m.needsTitle, "What makes Biscuit happy");
  EXPECT_EQ(m.todayTitle, "Today with Biscuit");
  ASSERT_EQ(m.needs.size(), 3u);
  EXPECT_EQ(m.needs[0].title, "Fed");
  EXPECT_EQ(m.needs[1].title, "Loved");
  EXPECT_EQ(m.needs[1].percent, "63%");  // halves away from zero
  EXPECT_EQ(m.needs[2].title, "Played");
  // Fed, at 0.1, is the lowest need and decides the wish. With the three needs at 0.6 further
  // down, there is no wish at all.
  EXPECT_EQ(m.wish, QString("Could use a snack."));
  EXPECT_EQ(m.diaryLine, record.diaryLine(false));
  EXPECT_EQ(m.care[1].value, "2");
  EXPECT_EQ(m.habitsNote,
            "Your habits are kept here for you to look back on. They never change Biscuit's "
            "happiness.");

  const PetStats content{0.6, 0.6, 0.6, hungry.updatedAt};
  EXPECT_EQ(TodayModel::of(record, content, 0, "Biscuit").wish, std::nullopt);
}

// 14 March 2026 is a Saturday, so the seven labels start at Sunday. Each day still gets a bar
// entry, with nullopt for its happiness, so the chart keeps a place for it.
TEST(WeekModel, NothingRecorded) {
  DiaryWorld world;
  const WeekModel m = WeekModel::of(diaryRange::weekDays("2026-03-14", 0), world.diary);
  QStringList labels;
  for (const HappinessBar& b : m.bars) {
    labels << b.label;
    EXPECT_EQ(b.happiness, std::nullopt);
  }
  EXPECT_EQ(labels, (QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
  EXPECT_EQ(m.summary.happyLine, std::nullopt);
  EXPECT_EQ(values(m.summary.care), QStringList(10, "0"));
  EXPECT_TRUE(m.dayLines.isEmpty());
  EXPECT_EQ(m.none, QString("Nothing recorded yet for these days."));
}

// The summary averages the days, not the minutes: (0.8 + 0.8 + 0.4) / 3 gives 67%, while weighting
// by the 60, 60 and 30 samples would give 72%. The day with care but no samples stays out of the
// average, yet still gets its own line.
TEST(WeekModel, BarsLinesAndTheBestDay) {
  DiaryWorld world;
  world.add(day("2026-03-09", 60, 0.8));                  // Monday, ties with Thursday
  world.add(day("2026-03-10", 0, 0, {{"feed", 1}}));      // care but no samples
  world.add(day("2026-03-12", 60, 0.8, {{"treat", 1}}));  // Thursday
  world.add(day("2026-03-13", 30, 0.4));
  const QStringList days = diaryRange::weekDays("2026-03-14", 0);
  const WeekModel m = WeekModel::of(days, world.diary);
  ASSERT_EQ(m.bars.size(), 7u);
  EXPECT_EQ(m.bars[1].id, "2026-03-09");
  EXPECT_DOUBLE_EQ(m.bars[1].happiness.value_or(-1), 0.8);
  EXPECT_EQ(m.bars[2].happiness, std::nullopt);  // care only: no bar
  EXPECT_EQ(m.summary.happyLine, QString("Happy 67% of the time, on average"));
  // Newest first; the earlier of two equally happy days is the best.
  EXPECT_EQ(m.dayLines, (QStringList{world.diary.dayRecord("2026-03-13").diaryLine(false),
                                     world.diary.dayRecord("2026-03-12").diaryLine(false),
                                     world.diary.dayRecord("2026-03-10").diaryLine(false),
                                     world.diary.dayRecord("2026-03-09").diaryLine(true)}));
  EXPECT_TRUE(m.dayLines.back().endsWith(" Best day this week!"));
  EXPECT_EQ(m.none, std::nullopt);
  // Only a full week names its best day.
  const WeekModel short_ = WeekModel::of(days.mid(1), world.diary);
  for (const QString& line : short_.dayLines) EXPECT_FALSE(line.endsWith("Best day this week!"));
}

// Cells hold one entry per day in date order without the leading blanks, so a day sits at its
// number minus one: cells[2] is 3 June.
TEST(MonthModel, CalendarCells) {
  DiaryWorld world("2026-06-20T12:00", "Europe/London");
  world.add(day("2026-06-03", 10, 0.5));
  world.add(day("2026-06-04", 0, 0, {{"pet", 2}}));
  world.add(day("2026-06-05", 10, 1.0));
  const MonthModel m =
      MonthModel::of(PetDiary::dayKeysOfMonth("2026-06-01"), world.diary, usEnglish());
  EXPECT_EQ(m.leadingBlanks, 0);  // June 2026 starts on a Monday
  EXPECT_EQ(MonthModel::leadingBlanksOf(PetDiary::dayKeysOfMonth("2026-02-01")), 6);  // Sunday
  EXPECT_EQ(MonthModel::leadingBlanksOf({}), 0);
  ASSERT_EQ(m.cells.size(), 30u);
  const MonthCell& half = m.cells[2];
  EXPECT_EQ(half.day, 3);
  // Opacity rises with happiness but does not start at zero: 0.15 + 0.75 × 0.5 = 0.525, and the
  // same sum for 1.0 gives the 0.9 checked below. A day without samples gets a fainter 0.08.
  EXPECT_DOUBLE_EQ(half.fillOpacity, 0.525);
  EXPECT_EQ(half.tooltip, "50% happy");
  EXPECT_EQ(half.accessibleName, "Jun 3: 50 percent happy");
  const MonthCell& careOnly = m.cells[3];
  EXPECT_EQ(careOnly.average, std::nullopt);
  EXPECT_DOUBLE_EQ(careOnly.fillOpacity, 0.08);
  EXPECT_EQ(careOnly.tooltip, "Nothing kept");
  EXPECT_EQ(careOnly.accessibleName, "Jun 4: nothing kept");
  EXPECT_DOUBLE_EQ(m.cells[4].fillOpacity, 0.9);
  EXPECT_EQ(m.bestDay, QString("Best day: Jun 5"));
  // A key whose day part cannot be read gives day 0, which no real date has.
  EXPECT_EQ(MonthModel::cellOf(DayRecord::empty("2026-06-x")).day, 0);
  EXPECT_EQ(MonthModel::of({}, world.diary).bestDay, std::nullopt);
}

TEST(YearModel, DaysTogether) {
  struct Case {
    const char* adopted;
    const char* today;
    std::optional<int64_t> days;
  };
  // Both ends count, so the day of adoption is day 1. From 1 July to 1 December is 153 days, plus
  // one is 154. The clocks go back in London within that span and forward in Auckland, so dividing
  // elapsed hours by 24 could lose a day. The 2024 row passes through 29 February.
  const Case cases[] = {
      {"2025-07-01", "2025-12-01", 154},  // across the end of summer time: whole days still
      {"2026-03-14", "2026-03-14", 1},   {"2026-03-14", "2026-03-15", 2},
      {"2024-02-28", "2024-03-01", 3},   {"garbage", "2026-03-14", std::nullopt},
      {"2026-03-14", "", std::nullopt},
  };
  for (const char* id : {"Europe/London", "Pacific/Auckland"}) {
    DiaryWorld world("2025-12-01T12:00", id);
    for (const Case& c : cases)
      EXPECT_EQ(YearModel::daysTogether(c.adopted, c.today), c.days)
          << id << " " << c.adopted << " " << c.today;
  }
}

// Bars and summary cover only the months passed in, while the totals and the happiest day read the
// whole diary. So the treats are 3 + 1 = 4 and the happiest day is in November 2025, though the
// year shown is 2026.
TEST(YearModel, MonthBarsAndTheWholeStory) {
  DiaryWorld world;
  world.add(day("2025-11-02", 60, 1.0, {{"treat", 3}, {"fetch", 1}}));  // before the year shown
  world.add(day("2026-01-10", 60, 0.5, {{"treat", 1}, {"bellyRub", 2}}));
  world.add(day("2026-01-11", 60, 0.7));
  world.add(day("2026-03-01", 0, 0, {{"fetch", 4}}));
  const YearModel m = YearModel::of(diaryRange::yearMonths("2026-03-14", 0), world.diary,
                                    "2026-03-14", "2026-03-14", usEnglish());
  ASSERT_EQ(m.bars.size(), 12u);
  EXPECT_EQ(m.bars[0].id, "2026-01");
  EXPECT_EQ(m.bars[0].label, "Jan");
  // January is the mean of its two days with samples, (0.5 + 0.7) / 2. March has care only, so it
  // gets no bar and does not pull the year's 60% down.
  EXPECT_DOUBLE_EQ(m.bars[0].happiness.value_or(-1), 0.6);
  EXPECT_EQ(m.bars[2].happiness, std::nullopt);  // care but no samples
  EXPECT_EQ(m.bars[11].label, "Dec");
  EXPECT_EQ(m.summary.happyLine, QString("Happy 60% of the time, on average"));
  EXPECT_EQ(m.together, QString("Together 1 day, since Mar 14"));
  EXPECT_EQ(m.totals, "4 treats, 2 belly rubs and 5 games of fetch in all");
  EXPECT_EQ(m.happiest, QString("Happiest day ever: Nov 2"));

  // An empty year still tells the whole story.
  const YearModel empty = YearModel::of(diaryRange::yearMonths("2026-03-14", 3), world.diary,
                                        "2026-03-13", "2026-03-14", usEnglish());
  for (const HappinessBar& b : empty.bars) EXPECT_EQ(b.happiness, std::nullopt);
  EXPECT_EQ(empty.bars[4].label, "May");
  EXPECT_EQ(empty.summary.happyLine, std::nullopt);
  EXPECT_EQ(empty.together, QString("Together 2 days, since Mar 13"));
  EXPECT_EQ(empty.totals, m.totals);
}

// An edited diary can hold any numbers: percents stop at the ends of int64 and sums saturate.
TEST(Tallies, OutOfRangeValuesClampAndSaturate) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const struct {
    double value;
    int64_t percent;
  } percents[] = {{1e300, kMax}, {-1e300, kMin}, {std::nan(""), 0}, {0.125, 13}, {-0.125, -13}};
  // NaN has no sensible percentage and becomes 0. Halves round away from zero on both sides: 12.5
  // gives 13 and -12.5 gives -13.
  for (const auto& p : percents) EXPECT_EQ(wholePercent(p.value), p.percent) << p.value;

  // Feed adds the largest value to itself and trick adds -1 to the smallest. Plain signed addition
  // would overflow here, which is undefined behaviour in C++, so the sums have to stop at the
  // limits.
  const DayRecord a = day("2026-03-13", 0, 0, {{"feed", kMax}, {"trick", kMin}},
                          {{"focusSessions", kMax}});
  const DayRecord b = day("2026-03-14", 0, 0, {{"feed", kMax}, {"trick", -1}}, {{"focusSessions", 2}});
  const QStringList care = values(careTalliesOverDays({a, b}));
  EXPECT_EQ(care.front(), QString::number(kMax));
  EXPECT_EQ(care.back(), QString::number(kMin));
  EXPECT_EQ(values(habitTalliesOverDays({a, b})).front(), QString::number(kMax));

  // The lifetime totals are checked separately, as they are added up over the whole diary and not
  // over a list of days.
  DiaryWorld world;
  world.add(day("2026-01-10", 60, 0.5, {{"treat", kMax}, {"bellyRub", kMin}}));
  world.add(day("2026-01-11", 60, 0.5, {{"treat", 1}, {"bellyRub", -1}}));
  const YearModel m = YearModel::of(diaryRange::yearMonths("2026-03-14", 0), world.diary,
                                    "2026-03-14", "2026-03-14", usEnglish());
  EXPECT_EQ(m.totals, QString::number(kMax) + " treats, " + QString::number(kMin) +
                          " belly rubs and 0 games of fetch in all");
}

// A kept happiness of 0.0 reads "0% happy", so the text must depend on whether a value exists, not
// on whether it is zero.
TEST(HappinessBar, Annotation) {
  EXPECT_EQ(barAnnotation({"a", "Mon", std::nullopt}), "Nothing kept");
  EXPECT_EQ(barAnnotation({"a", "Mon", 0.125}), "13% happy");
  EXPECT_EQ(barAnnotation({"a", "Mon", 0.0}), "0% happy");
}

// Every symbol the pages draw has its own glyph, so none falls back to the dot.
TEST(DiarySymbols, EveryPageSymbolHasAGlyph) {
  // These four are named here because they belong to no tally; the tallies' symbols are added
  // below from an empty day, which lists its tallies even at zero.
  QStringList names{"flame.fill", "star.fill", "chevron.left", "chevron.right"};
  const DayRecord empty = DayRecord::empty("2026-03-14");
  for (const Tallies& t : {careTallies(empty), habitTallies(empty)})
    for (const TallyItem& item : t) names << item.symbol;
  for (const QString& name : names)
    EXPECT_TRUE(platform::Symbols::shared().hasGlyph(name)) << name.toStdString();
}
