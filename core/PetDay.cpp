/*
 * Turns instants into day keys and reads keys back as numbers to find birthdays, bedtimes and the
 * turn of the year. petDayKey and bedtimeDayKey both go through shiftedLocal, so the hours after
 * midnight still belong to the evening before. In the other direction, birthdayAge takes both its
 * keys apart with dayKeyNumbers. The functions share no state; unusable input gives an empty
 * optional, a key of zeros or false.
 */
#include "core/PetDay.h"

#include <limits>

namespace kibblet {

namespace {

constexpr qint64 kDayStartSeconds = 5 * 3600;

// `date` five hours earlier, as seen in `zone`; invalid when there is no such time.
QDateTime shiftedLocal(const QDateTime& date, const QTimeZone& zone) {
  if (!date.isValid()) return {};
  QDateTime shifted = date.addSecs(-kDayStartSeconds);
  if (!shifted.isValid()) shifted = date;
  return shifted.toTimeZone(zone);
}

// A whole decimal number with an optional plus sign. (A minus sign never reaches here: it is the
// separator of the key.)
std::optional<int64_t> parseDecimal(QStringView piece) {
  if (piece.startsWith(u'+')) piece = piece.mid(1);
  if (piece.isEmpty()) return std::nullopt;
  int64_t value = 0;
  for (QChar c : piece) {
    const char16_t ch = c.unicode();
    if (ch < u'0' || ch > u'9') return std::nullopt;
    const int digit = ch - u'0';
    // Tested before multiplying, because signed overflow is undefined. With value at
    // 922337203685477580 a digit 7 still fits, while 8 lowers the bound by one and is refused.
    if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

bool isGregorianLeapYear(int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

}  // namespace

QString petDayKey(const QDateTime& date, const QTimeZone& zone) {
  const QDate day = shiftedLocal(date, zone).date();
  if (!day.isValid()) return QStringLiteral("0000-00-00");
  return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

std::optional<std::array<int64_t, 3>> dayKeyNumbers(QStringView key) {
  std::array<int64_t, 3> numbers{};
  int count = 0;
  for (QStringView piece : key.split(u'-', Qt::SkipEmptyParts)) {
    const auto value = parseDecimal(piece);
    if (!value) continue;
    // Checked before the write, so a fourth number never lands past the end of the array.
    if (count == 3) return std::nullopt;
    numbers[count++] = *value;
  }
  if (count != 3) return std::nullopt;
  return numbers;
}

std::optional<int64_t> birthdayAge(QStringView firstRunKey, QStringView todayKey) {
  const auto first = dayKeyNumbers(firstRunKey);
  const auto today = dayKeyNumbers(todayKey);
  if (!first || !today) return std::nullopt;
  const auto [firstYear, firstMonth, firstDay] = *first;
  const auto [year, month, day] = *today;
  // Neither year is negative, so the difference cannot overflow.
  const int64_t years = year - firstYear;
  if (years <= 0) return std::nullopt;
  int64_t anniversaryDay = firstDay;
  // An adoption on 2020-02-29 gives 3 on 2023-02-28; in 2024 the day stays 29, so the age of 4
  // comes on 2024-02-29.
  if (firstMonth == 2 && firstDay == 29 && !isGregorianLeapYear(year)) anniversaryDay = 28;
  if (month != firstMonth || day != anniversaryDay) return std::nullopt;
  return years;
}

std::optional<QString> bedtimeDayKey(const QDateTime& now, int64_t bedtimeMinutes,
                                     const QTimeZone& zone) {
  const QTime time = shiftedLocal(now, zone).time();
  const int64_t t = time.isValid() ? time.hour() * 60 + time.minute() : 0;
  // The bedtime on the same shifted clock, as a non-negative remainder.
  int64_t u = (bedtimeMinutes % 1440 - 300) % 1440;
  // C++ remainders keep the sign of the dividend: a bedtime of 03:00 gives 180 - 300 = -120, hence
  // 1320. As t ends at 1439, that window closes at 05:00 rather than at 1500.
  if (u < 0) u += 1440;
  if (u <= t && t < u + 180) return petDayKey(now, zone);
  return std::nullopt;
}

bool isNewYearRollover(const QDateTime& previous, const QDateTime& current, const QTimeZone& zone) {
  if (!previous.isValid() || !current.isValid()) return false;
  // Plain calendar dates without the five-hour shift: the year turns at midnight.
  const QDate before = previous.toTimeZone(zone).date();
  const QDate after = current.toTimeZone(zone).date();
  if (!before.isValid() || !after.isValid()) return false;
  return before.month() == 12 && before.day() == 31 && after.month() == 1 && after.day() == 1;
}

}  // namespace kibblet
