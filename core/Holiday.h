#pragma once
// The holidays the pet dresses up for, and on which day each falls.
#include <QDateTime>
#include <QTimeZone>
#include <map>
#include <optional>

namespace kibblet {

enum class Holiday { valentines, easter, diwali, thanksgiving, halloween, christmas, newYear };

struct MonthDay {
  int month = 0;
  int day = 0;
  bool operator==(const MonthDay&) const = default;
};

// Diwali by year; only the years of the table have one.
const std::map<int, MonthDay>& diwaliDates();

// Easter Sunday of the Gregorian calendar; none before 1583.
std::optional<MonthDay> easterDate(int year);

// The day of November of the fourth Thursday, with 1 November taken in `zone`.
std::optional<int> thanksgivingDay(int year, const QTimeZone& zone);

// The holiday of `date` in `zone`. Easter, Diwali and Thanksgiving are tested first, then
// 14 February, 1 to 26 December, 25 to 31 October and 1 January.
std::optional<Holiday> holidayOn(const QDateTime& date, const QTimeZone& zone);

}  // namespace kibblet
