#pragma once
// Pet days: a pet day starts at 05:00 local time, and its key "YYYY-MM-DD" names the calendar day
// it started on. Keys sort chronologically as strings.
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTimeZone>
#include <array>
#include <cstdint>
#include <optional>

namespace kibblet {

// The key of the pet day `date` falls in: the year, month and day in `zone` of the instant five
// hours earlier.
QString petDayKey(const QDateTime& date, const QTimeZone& zone);

// The numbers of a day key split at "-" (empty pieces dropped, pieces that are not decimal
// integers skipped); none unless exactly three remain.
std::optional<std::array<int64_t, 3>> dayKeyNumbers(QStringView key);

// How many years old the pet turns on `todayKey` when it was adopted on `firstRunKey`; none unless
// today is an anniversary of at least one year. A 29 February adoption is celebrated on
// 28 February in common years.
std::optional<int64_t> birthdayAge(QStringView firstRunKey, QStringView todayKey);

// The key of the current pet day while `now` lies within the three hours from the bedtime
// (minutes after midnight), cut off at 05:00; none outside that window.
std::optional<QString> bedtimeDayKey(const QDateTime& now, int64_t bedtimeMinutes,
                                     const QTimeZone& zone);

// Whether `previous` is on 31 December and `current` on 1 January, both in `zone`.
bool isNewYearRollover(const QDateTime& previous, const QDateTime& current, const QTimeZone& zone);

}  // namespace kibblet
