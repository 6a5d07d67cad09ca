/*
 * Builds the pet's spoken lines from a date, a duration or a percentage. Each function works from
 * its arguments alone and keeps no state.
 */
#include "core/PetTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Holiday.h"

namespace kibblet {

// The first match wins: movable holidays, then fixed dates, then the hour. At 9:00 on 25 December
// the result is the Christmas greeting, not the morning one.
QString greeting(const QDateTime& date, const QTimeZone& zone) {
  // Any other holiday falls through to the checks below.
  if (const auto holiday = holidayOn(date, zone)) {
    if (*holiday == Holiday::thanksgiving) return QStringLiteral("Happy Thanksgiving!");
    if (*holiday == Holiday::diwali) return QStringLiteral("Happy Diwali!");
    if (*holiday == Holiday::easter) return QStringLiteral("Happy Easter!");
  }
  const QDateTime local = date.isValid() ? date.toTimeZone(zone) : QDateTime();
  // These greetings are for the day itself, not the holiday spans.
  const QDate day = local.date();
  if (day.isValid()) {
    const int m = day.month(), d = day.day();
    if (m == 1 && d == 1) return QStringLiteral("Happy New Year!");
    if (m == 2 && d == 14) return QStringLiteral("Happy Valentine's Day!");
    if (m == 10 && d == 31) return QStringLiteral("Happy Halloween!");
    if (m == 12 && d == 25) return QStringLiteral("Merry Christmas!");
  }
  const QTime time = local.time();
  // An invalid date leaves no valid time, so it ends here unless a holiday matched.
  if (!time.isValid()) return QStringLiteral("Good afternoon!");
  const int hour = time.hour();
  if (hour >= 5 && hour <= 11) return QStringLiteral("Good morning!");
  if (hour >= 12 && hour <= 16) return QStringLiteral("Good afternoon!");
  return QStringLiteral("Good evening!");
}

QString walkNudgeText(double seconds) {
  // Whole minutes, truncated toward zero; a duration that is not a number counts as none.
  const double minutes = std::trunc(seconds / 60);
  constexpr double limit = 1e15;  // far beyond any real stretch, and exact in an int64_t
  // The NaN test comes first because clamp would pass NaN through, and the clamp precedes the cast
  // because converting an out-of-range double to int64_t is undefined.
  const int64_t m = std::isnan(minutes) ? 0 : int64_t(std::clamp(minutes, -limit, limit));
  QString duration;
  if (m >= -59 && m <= 59) {
    duration = QString::number(m) + QStringLiteral(" min");
  } else {
    const int64_t h = m / 60, r = m % 60;
    // 5400 seconds is m = 90, giving "1 hr 30 min"; 3600 gives "an hour" and 7200 "2 hours".
    if (r != 0) {
      duration =
          QString::number(h) + QStringLiteral(" hr ") + QString::number(r) + QStringLiteral(" min");
    } else if (m == 60) {
      duration = QStringLiteral("an hour");
    } else {
      duration = QString::number(h) + QStringLiteral(" hours");
    }
  }
  return QStringLiteral("You've been at it for ") + duration + QStringLiteral(". Time for a walk?");
}

QString chargedText(int percent) {
  if (percent > 99) return QStringLiteral("Fully charged!");
  return QStringLiteral("Charged to ") + QString::number(percent) + QStringLiteral("%. All set!");
}

}  // namespace kibblet
