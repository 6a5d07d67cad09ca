#pragma once
// What the Happiness Meter shows, as plain values: which days a period covers, its title, and the
// texts, tallies, bars and cells of each page. The widgets in DiaryPages only draw these.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/DayRecord.h"
#include "core/DiarySummary.h"
#include "core/PetDiary.h"
#include "core/PetStats.h"
#include "core/RawName.h"

namespace kibblet {

// The segments of the period picker, in order.
enum class DiaryPeriod { today, week, month, year };

QString toString(DiaryPeriod period);  // "Today", "Week", "Month", "Year"
template <>
std::optional<DiaryPeriod> fromString<DiaryPeriod>(QStringView name);
const std::vector<DiaryPeriod>& allDiaryPeriods();

// Value × 100 rounded to the nearest integer, halves away from zero.
int64_t wholePercent(double value);

// "Mar 5" in `locale`: the day and abbreviated month of the key's date, or the key itself when it
// is not a date. Read from the key's own year, month and day, so every time zone shows the same.
QString dayLabel(const QString& key, const QLocale& locale = QLocale());

// Which days the frame hands a page, counted back `offset` periods from today's pet day.
namespace diaryRange {
// Seven pet days ending today (offset 0) or 7 × offset days before, oldest first.
QStringList weekDays(const QString& todayKey, int64_t offset);
// Every day of the month `offset` months before today's.
QStringList monthDays(const QString& todayKey, int64_t offset);
// The twelve month keys of the year `offset` years before today's.
QStringList yearMonths(const QString& todayKey, int64_t offset);
// The title beside the navigation buttons.
QString periodTitle(DiaryPeriod period, int64_t offset, const QString& todayKey,
                    const QLocale& locale = QLocale());
}  // namespace diaryRange

// The first squad member's name, cut to 24 characters and trimmed, or "Your pet".
QString diaryPetName(const QStringList& squad, const QMap<QString, QString>& petNames);

// One labelled count of a tally grid.
struct TallyItem {
  QString label;
  QString symbol;
  QString value;
  bool operator==(const TallyItem&) const = default;
};
using Tallies = std::vector<TallyItem>;

Tallies careTallies(const DayRecord& record);
Tallies habitTallies(const DayRecord& record);
// Each count summed over the records; minutes are summed before they are written.
Tallies careTalliesOverDays(const std::vector<DayRecord>& records);
Tallies habitTalliesOverDays(const std::vector<DayRecord>& records);

// One bar of a happiness chart.
struct HappinessBar {
  QString id;
  QString label;
  std::optional<double> happiness;  // 0 to 1; none when nothing was kept
  bool operator==(const HappinessBar&) const = default;
};
// "Nothing kept" or "63% happy".
QString barAnnotation(const HappinessBar& bar);

// The summary block of the week, month and year pages.
struct SummaryModel {
  std::optional<QString> happyLine;  // "Happy 63% of the time, on average"
  Tallies care;
  Tallies habits;
  static SummaryModel of(const DiarySummary& summary);
};

struct NeedRowModel {
  Need need;
  QString title;  // "Fed", "Loved", "Played"
  double value;
  QString percent;  // "63%"
};

struct TodayModel {
  QString percent;   // "82%"
  QString hearts;    // five hearts
  QString moodLine;  // "Biscuit is happy"
  QString needsTitle;
  std::vector<NeedRowModel> needs;
  std::optional<QString> wish;  // with its full stop
  QString todayTitle;
  QString diaryLine;
  Tallies care;
  std::optional<QString> streak;  // "3 days running of care"
  QString habitsTitle;
  Tallies habits;
  QString habitsNote;

  static TodayModel of(const DayRecord& record, const PetStats& stats, int64_t streak,
                       const QString& petName);
};

struct WeekModel {
  std::vector<HappinessBar> bars;
  SummaryModel summary;
  QStringList dayLines;         // newest first
  std::optional<QString> none;  // when no day has anything

  static WeekModel of(const QStringList& days, const PetDiary& diary);
};

struct MonthCell {
  QString key;
  int day = 0;
  std::optional<double> average;  // none without samples
  double fillOpacity = 0;         // of pink with an average, else of the secondary colour
  QString tooltip;
  QString accessibleName;
};

struct MonthModel {
  int leadingBlanks = 0;
  std::vector<MonthCell> cells;
  std::optional<QString> bestDay;  // "Best day: Mar 5"
  SummaryModel summary;

  static MonthModel of(const QStringList& days, const PetDiary& diary,
                       const QLocale& locale = QLocale());
  // Blank cells before the first day in a Monday-first week.
  static int leadingBlanksOf(const QStringList& days);
  static MonthCell cellOf(const DayRecord& record, const QLocale& locale = QLocale());
};

struct YearModel {
  std::vector<HappinessBar> bars;
  SummaryModel summary;
  std::optional<QString> together;  // "Together 154 days, since Jul 1"
  QString totals;                   // "12 treats, 3 belly rubs and 5 games of fetch in all"
  std::optional<QString> happiest;  // "Happiest day ever: Mar 5"

  static YearModel of(const QStringList& months, const PetDiary& diary, const QString& adopted,
                      const QString& today, const QLocale& locale = QLocale());
  // Days from adoption to today, the adoption day being day 1; none for an unreadable key.
  static std::optional<int64_t> daysTogether(const QString& adopted, const QString& today);
};

}  // namespace kibblet
