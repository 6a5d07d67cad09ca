/*
 * Maps an instant to a holiday by turning it into a calendar date in the given zone and testing
 * that date against the movable feasts, then the fixed ranges. Easter and Thanksgiving are
 * computed, while Diwali is looked up by year.
 */
#include "core/Holiday.h"

namespace kibblet {

const std::map<int, MonthDay>& diwaliDates() {
  static const std::map<int, MonthDay> table = {
      {2026, {11, 8}},  {2027, {10, 29}}, {2028, {10, 17}}, {2029, {11, 5}},  {2030, {10, 26}},
      {2031, {11, 14}}, {2032, {11, 2}},  {2033, {10, 22}}, {2034, {11, 10}}, {2035, {10, 30}},
  };
  return table;
}

// For 2024, a = 10, h = 4, l = 5 and m = 0, so n = 123, which gives month 3 and day 31.
std::optional<MonthDay> easterDate(int year) {
  if (year < 1583) return std::nullopt;
  // The anonymous Gregorian algorithm, in whole numbers with truncating division.
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int n = h + l - 7 * m + 114;
  return MonthDay{n / 31, n % 31 + 1};
}

std::optional<int> thanksgivingDay(int year, const QTimeZone& zone) {
  const QDate first(year, 11, 1);
  if (!first.isValid() || !first.startOfDay(zone).isValid()) return std::nullopt;
  const int w = first.dayOfWeek() % 7 + 1;  // 1 = Sunday ... 7 = Saturday
  // With w from 1 to 7 the result is 22 to 28. In 2024, 1 November is a Friday, so w = 6 and the
  // day is 28.
  return (12 - w) % 7 + 22;
}

std::optional<Holiday> holidayOn(const QDateTime& date, const QTimeZone& zone) {
  if (!date.isValid()) return std::nullopt;
  const QDate local = date.toTimeZone(zone).date();
  if (!local.isValid()) return std::nullopt;
  const int year = local.year();
  const MonthDay md{local.month(), local.day()};

  // An empty optional never equals a date, so years before 1583 simply fall through.
  if (easterDate(year) == md) return Holiday::easter;
  // Has to precede the October range: 29 October 2027 lies in both.
  if (auto it = diwaliDates().find(year); it != diwaliDates().end() && it->second == md) {
    return Holiday::diwali;
  }
  if (md.month == 11 && thanksgivingDay(year, zone) == md.day) return Holiday::thanksgiving;

  if (md == MonthDay{2, 14}) return Holiday::valentines;
  if (md.month == 12 && md.day >= 1 && md.day <= 26) return Holiday::christmas;
  if (md.month == 10 && md.day >= 25 && md.day <= 31) return Holiday::halloween;
  if (md == MonthDay{1, 1}) return Holiday::newYear;
  return std::nullopt;
}

}  // namespace kibblet
