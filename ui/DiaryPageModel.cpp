/*
 * Turns diary records into the ready-made text and numbers of the Today, Week, Month and Year
 * pages, with no widgets involved. The functions in diaryRange turn a period and an offset into
 * day or month keys. The `of` functions of the week, month and year models take such keys and look
 * up their records in the diary. Averages stay optional throughout, so a day without samples reads
 * as nothing kept and not as 0 percent. Counter sums saturate, so extreme stored values cannot
 * wrap around.
 */
#include "ui/DiaryPageModel.h"

#include <cmath>
#include <limits>

#include "core/Saturating.h"

namespace kibblet {

namespace {

// Serves names in both directions, and its order is the order allDiaryPeriods() returns.
constexpr auto kPeriodNames = rawNames<DiaryPeriod>({
    {DiaryPeriod::today, u"Today"},
    {DiaryPeriod::week, u"Week"},
    {DiaryPeriod::month, u"Month"},
    {DiaryPeriod::year, u"Year"},
});

// The calendar day a key names (out-of-range months and days roll over, as the diary reads them).
std::optional<QDate> dateOf(const QString& key) {
  const auto date = PetDiary::dateOfDayKey(key);
  if (!date) return std::nullopt;
  // The date is taken in UTC, as monthDays() also does; mixing in local dates could move a label
  // to a neighbouring day.
  return date->toUTC().date();
}

// The key has to match the one in the record's counters exactly, as an unknown key simply counts
// as 0. The minutes flag selects a duration as the output format in place of a plain number.
struct TallyRow {
  const char* label;
  const char* symbol;
  const char* key;
  bool minutes;
};

constexpr TallyRow kCareRows[] = {
    {"snacks", "fork.knife", "feed", false},
    {"treats", "gift.fill", "treat", false},
    {"baths", "bathtub.fill", "bath", false},
    {"belly rubs", "heart.fill", "bellyRub", false},
    {"hearts", "heart.circle", "rubHeart", false},
    {"pats", "hand.tap.fill", "pet", false},
    {"games of fetch", "tennisball.fill", "fetch", false},
    {"tug-of-war", "arrow.left.and.right", "tug", false},
    {"pounces", "hare.fill", "pounce", false},
    {"tricks", "sparkles", "trick", false},
};

constexpr TallyRow kHabitRows[] = {
    {"focus sessions", "timer", "focusSessions", false},
    {"focused", "brain.head.profile", "focusMinutes", true},
    {"breaks", "figure.walk", "breaks", false},
    {"at the Mac", "desktopcomputer", "activeMinutes", true},
    {"late at night", "moon.stars.fill", "lateNightMinutes", true},
};

// The member pointer chooses which map of the record is summed, care or habits, so both tables
// share this code. Rows come out in table order, and a row whose sum is 0 is kept.
template <std::size_t N>
Tallies tallies(const TallyRow (&rows)[N], const std::vector<DayRecord>& records,
                QMap<QString, int64_t> DayRecord::*counters) {
  Tallies out;
  out.reserve(N);
  for (const TallyRow& row : rows) {
    const QString key = QString::fromLatin1(row.key);
    int64_t sum = 0;
    // A record without the counter adds 0: values of 2, none and 3 give 5.
    for (const DayRecord& r : records) sum = saturatingAdd(sum, (r.*counters).value(key, 0));
    out.push_back({QString::fromLatin1(row.label), QString::fromLatin1(row.symbol),
                   row.minutes ? PetDiary::durationText(sum) : QString::number(sum)});
  }
  return out;
}

// Without samples there is no average, which also avoids dividing by zero. A total of 3.0 over 4
// samples gives 0.75.
std::optional<double> averageOf(const DayRecord& record) {
  if (record.samples < 1) return std::nullopt;
  return record.happinessTotal / double(record.samples);
}

QString plural(int64_t n, const char* one, const char* many) {
  return QString::number(n) + u' ' + QString::fromLatin1(n == 1 ? one : many);
}

}  // namespace

QString toString(DiaryPeriod period) { return kPeriodNames.name(period); }

template <>
std::optional<DiaryPeriod> fromString<DiaryPeriod>(QStringView name) {
  return kPeriodNames.find(name);
}

const std::vector<DiaryPeriod>& allDiaryPeriods() {
  static const std::vector<DiaryPeriod> periods(kPeriodNames.cases().begin(),
                                                kPeriodNames.cases().end());
  return periods;
}

// An edited diary can hold any average: one beyond the int64 range stops at its end, and one
// that is not a number reads as 0.
int64_t wholePercent(double value) {
  const double percent = std::round(value * 100.0);
  // Tested before the range, because comparisons with NaN are false and it would otherwise reach
  // the cast, which is undefined for it.
  if (std::isnan(percent)) return 0;
  // A double cannot hold 2^63 - 1, so this literal is really 2^63, one more than int64 can take;
  // hence >= and not >. The lower limit, -2^63, is exact in both types.
  if (percent >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (percent <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return int64_t(percent);
}

QString dayLabel(const QString& key, const QLocale& locale) {
  const auto date = dateOf(key);
  // A key that cannot be read is shown as it stands, so the label is not lost.
  if (!date) return key;
  return locale.toString(*date, QStringLiteral("MMM d"));
}

namespace diaryRange {

// A week here is the seven days ending on today's date, moved back in steps of seven, not a
// calendar week. From 2026-03-15 an offset of 1 ends on 03-08 and starts on 03-02.
QStringList weekDays(const QString& todayKey, int64_t offset) {
  const auto end = PetDiary::shiftedDayKey(todayKey, -7 * offset);
  if (!end) return {};
  QStringList keys;
  // Runs from the oldest day to the newest. A day that cannot be worked out is skipped, so the
  // list can be shorter than seven.
  for (int n = -6; n <= 0; ++n)
    if (const auto key = PetDiary::shiftedDayKey(*end, n)) keys.append(*key);
  return keys;
}

// Steps back through the day before each month's first, which avoids asking for a 31st in a
// shorter month. From 2026-03-15 an offset of 2 goes to 02-28, then 01-31, and returns January's
// days. If a step fails, the last month reached is used.
QStringList monthDays(const QString& todayKey, int64_t offset) {
  QString key = todayKey;
  for (int64_t i = 0; i < offset; ++i) {
    const QStringList month = PetDiary::dayKeysOfMonth(key);
    if (month.isEmpty()) break;
    const auto first = PetDiary::dateOfDayKey(month.front());
    if (!first) break;
    const QDateTime before = first->toUTC().addDays(-1);
    if (!before.isValid()) break;
    key = PetDiary::dayKey(before);
  }
  return PetDiary::dayKeysOfMonth(key);
}

QStringList yearMonths(const QString& todayKey, int64_t offset) {
  bool ok = false;
  int64_t year = todayKey.left(4).toLongLong(&ok);
  // An unreadable year is replaced by a fixed one, and the offset is still subtracted from it.
  if (!ok) year = 2026;
  return PetDiary::monthKeysOfYear(QString::number(year - offset) + QStringLiteral("-01-01"));
}

QString periodTitle(DiaryPeriod period, int64_t offset, const QString& todayKey,
                    const QLocale& locale) {
  switch (period) {
    case DiaryPeriod::today:
      return QStringLiteral("Today");
    case DiaryPeriod::week: {
      // The days are worked out even for the current week, so an unreadable today gives an empty
      // title and not "This week".
      const QStringList days = weekDays(todayKey, offset);
      if (days.isEmpty()) return {};
      if (offset == 0) return QStringLiteral("This week");
      return dayLabel(days.front(), locale) + QStringLiteral(" \u2013 ") +
             dayLabel(days.back(), locale);
    }
    case DiaryPeriod::month: {
      const QStringList days = monthDays(todayKey, offset);
      if (days.isEmpty()) return {};
      const auto date = dateOf(days.front());
      if (!date) return {};
      return locale.toString(*date, QStringLiteral("MMMM yyyy"));
    }
    case DiaryPeriod::year: {
      const QStringList months = yearMonths(todayKey, offset);
      return months.isEmpty() ? QString() : months.front().left(4);
    }
  }
  return {};
}

}  // namespace diaryRange

QString diaryPetName(const QStringList& squad, const QMap<QString, QString>& petNames) {
  if (squad.isEmpty()) return QStringLiteral("Your pet");
  const auto found = petNames.constFind(squad.front());
  if (found == petNames.constEnd()) return QStringLiteral("Your pet");
  // Cut before trimming, so a space left at the end by the cut goes too. A name of nothing but
  // spaces ends up empty and falls back like a missing one.
  const QString name = found->left(24).trimmed();
  return name.isEmpty() ? QStringLiteral("Your pet") : name;
}

// A single day goes through the same path as many, so the rows and their formatting cannot drift
// apart.
Tallies careTallies(const DayRecord& record) { return careTalliesOverDays({record}); }
Tallies habitTallies(const DayRecord& record) { return habitTalliesOverDays({record}); }
Tallies careTalliesOverDays(const std::vector<DayRecord>& records) {
  return tallies(kCareRows, records, &DayRecord::care);
}
Tallies habitTalliesOverDays(const std::vector<DayRecord>& records) {
  return tallies(kHabitRows, records, &DayRecord::habits);
}

QString barAnnotation(const HappinessBar& bar) {
  if (!bar.happiness) return QStringLiteral("Nothing kept");
  return QString::number(wholePercent(*bar.happiness)) + QStringLiteral("% happy");
}

SummaryModel SummaryModel::of(const DiarySummary& summary) {
  SummaryModel m;
  // Without an average the line is left unset, while the tallies below are filled in regardless.
  if (const auto average = summary.averageHappiness())
    m.happyLine = QStringLiteral("Happy ") + QString::number(wholePercent(*average)) +
                  QStringLiteral("% of the time, on average");
  m.care = careTalliesOverDays(summary.days);
  m.habits = habitTalliesOverDays(summary.days);
  return m;
}

TodayModel TodayModel::of(const DayRecord& record, const PetStats& stats, int64_t streak,
                          const QString& petName) {
  TodayModel m;
  m.percent = QString::number(stats.happinessPercent()) + u'%';
  m.hearts = stats.hearts();
  m.moodLine = petName + QStringLiteral(" is ") + stats.moodWord();
  m.needsTitle = QStringLiteral("What makes ") + petName + QStringLiteral(" happy");
  // Indexed by the numeric value of Need, so the titles must stay in the order of that enum.
  static const char* const kTitles[] = {"Fed", "Loved", "Played"};
  for (Need need : allNeeds()) {
    const double value = stats.value(need);
    m.needs.push_back({need, QString::fromLatin1(kTitles[int(need)]), value,
                       QString::number(wholePercent(value)) + u'%'});
  }
  if (const auto wish = stats.wish()) m.wish = *wish + u'.';
  m.todayTitle = QStringLiteral("Today with ") + petName;
  // The argument is the flag WeekModel sets for the best day of a week; a single day has nothing
  // to be compared with.
  m.diaryLine = record.diaryLine(false);
  m.care = careTallies(record);
  // One day is not yet a run, so the line starts at 2.
  if (streak >= 2) m.streak = QString::number(streak) + QStringLiteral(" days running of care");
  m.habitsTitle = QStringLiteral("Your day");
  m.habits = habitTallies(record);
  m.habitsNote =
      QStringLiteral("Your habits are kept here for you to look back on. They never change ") +
      petName + QStringLiteral("'s happiness.");
  return m;
}

// Bars follow the order of the days given, while the diary lines run the other way, newest first.
WeekModel WeekModel::of(const QStringList& days, const PetDiary& diary) {
  WeekModel m;
  const PetDiary::Days& stored = diary.days();
  for (const QString& key : days) {
    const auto found = stored.constFind(key);
    // No value can mean two things here: the day is not stored, or it is stored without samples.
    m.bars.push_back({key, PetDiary::weekdayName(key).left(3),
                      found == stored.constEnd() ? std::nullopt : averageOf(*found)});
  }
  const DiarySummary summary{diary.records(days)};
  m.summary = SummaryModel::of(summary);
  const auto best = summary.bestDay();
  for (auto key = days.crbegin(); key != days.crend(); ++key) {
    const DayRecord record = diary.dayRecord(*key);
    // A day with care but no samples still gets its line. The best day is marked just when all
    // seven days are present, so a shortened list names no winner.
    if (record.samples > 0 || record.careCount() > 0)
      m.dayLines.append(record.diaryLine(best && best->day == *key && days.size() == 7));
  }
  if (m.dayLines.isEmpty()) m.none = QStringLiteral("Nothing recorded yet for these days.");
  return m;
}

// The grid starts on Monday, so the blanks equal the days since Monday: a month starting on a
// Sunday, such as March 2026, has 6.
int MonthModel::leadingBlanksOf(const QStringList& days) {
  if (days.isEmpty()) return 0;
  const auto date = dateOf(days.front());
  return date ? date->dayOfWeek() - 1 : 0;  // Monday is 1 in QDate
}

MonthCell MonthModel::cellOf(const DayRecord& record, const QLocale& locale) {
  MonthCell c;
  c.key = record.day;
  bool ok = false;
  // The day number is the last two characters of the key; if they are not a number the cell shows
  // 0.
  const int day = record.day.right(2).toInt(&ok);
  c.day = ok ? day : 0;
  c.average = averageOf(record);
  const QString label = dayLabel(record.day, locale);
  if (c.average) {
    // Averages from 0 to 1 map to opacities from 0.15 to 0.9, so 0.5 gives 0.525. Even a day at 0
    // is stronger than the 0.08 of an empty day, which keeps the two apart.
    c.fillOpacity = 0.75 * *c.average + 0.15;
    const QString percent = QString::number(wholePercent(*c.average));
    c.tooltip = percent + QStringLiteral("% happy");
    c.accessibleName = label + QStringLiteral(": ") + percent + QStringLiteral(" percent happy");
  } else {
    c.fillOpacity = 0.08;
    c.tooltip = QStringLiteral("Nothing kept");
    c.accessibleName = label + QStringLiteral(": nothing kept");
  }
  return c;
}

MonthModel MonthModel::of(const QStringList& days, const PetDiary& diary, const QLocale& locale) {
  MonthModel m;
  m.leadingBlanks = leadingBlanksOf(days);
  const std::vector<DayRecord> records = diary.records(days);
  for (const DayRecord& r : records) m.cells.push_back(cellOf(r, locale));
  // The summary and the best day use the same records as the cells, so the texts agree with the
  // grid.
  const DiarySummary summary{records};
  if (const auto best = summary.bestDay())
    m.bestDay = QStringLiteral("Best day: ") + dayLabel(best->day, locale);
  m.summary = SummaryModel::of(summary);
  return m;
}

std::optional<int64_t> YearModel::daysTogether(const QString& adopted, const QString& today) {
  const auto from = dateOf(adopted);
  const auto to = dateOf(today);
  if (!from || !to) return std::nullopt;
  // Both ends count, so the day of adoption is day 1: from 2026-03-01 to 2026-03-05 is 5 days.
  return from->daysTo(*to) + 1;
}

// The bars and the summary cover the months given; the together line, the totals and the happiest
// day draw on the whole diary, so they stay the same when another year is shown.
YearModel YearModel::of(const QStringList& months, const PetDiary& diary, const QString& adopted,
                        const QString& today, const QLocale& locale) {
  YearModel m;
  QStringList yearDays;
  for (const QString& month : months) {
    // The diary's functions expect a day key, so the month key is completed with its first day.
    const QString first = month + QStringLiteral("-01");
    const QStringList days = PetDiary::dayKeysOfMonth(first);
    // The days are collected so that the year's summary is made from its daily records, not from
    // the monthly averages.
    yearDays += days;
    const auto date = dateOf(first);
    const QString label = date ? locale.toString(*date, QStringLiteral("MMM")) : month;
    m.bars.push_back({month, label, DiarySummary{diary.records(days)}.averageHappiness()});
  }
  m.summary = SummaryModel::of(DiarySummary{diary.records(yearDays)});

  // The whole story: every stored day, earliest first (the map keeps keys in order).
  std::vector<DayRecord> lifetime;
  for (const DayRecord& r : diary.days()) lifetime.push_back(r);

  // If either date cannot be read, the line is left out.
  if (const auto n = daysTogether(adopted, today))
    m.together = QStringLiteral("Together ") + plural(*n, "day", "days") +
                 QStringLiteral(", since ") + dayLabel(adopted, locale);
  int64_t treats = 0, rubs = 0, fetches = 0;
  for (const DayRecord& r : lifetime) {
    treats = saturatingAdd(treats, r.care.value(QStringLiteral("treat"), 0));
    rubs = saturatingAdd(rubs, r.care.value(QStringLiteral("bellyRub"), 0));
    fetches = saturatingAdd(fetches, r.care.value(QStringLiteral("fetch"), 0));
  }
  m.totals = QString::number(treats) + QStringLiteral(" treats, ") + QString::number(rubs) +
             QStringLiteral(" belly rubs and ") + QString::number(fetches) +
             QStringLiteral(" games of fetch in all");
  if (const auto best = DiarySummary{lifetime}.bestDay())
    m.happiest = QStringLiteral("Happiest day ever: ") + dayLabel(best->day, locale);
  return m;
}

}  // namespace kibblet
