/*
 * Converts store events into a simpler form and works out which one to remind of, when, and in
 * what words. The private reminderTime holds the timing rule, and both dueEvent and
 * nextReminderDate apply it to each event, so they agree on what is due. The caller owns the table
 * of past reminders, keyed by reminderKey, and must record a reminder there for the repeat
 * interval to take effect.
 */
#include "monitors/CalendarEvent.h"

#include <cmath>

#include "core/Graphemes.h"

namespace kibblet {

namespace {
const QDateTime& referenceDate() {
  static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
  return date;
}

QString trimmedSpacesAndTabs(const QString& text) {
  qsizetype begin = 0, end = text.size();
  auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.mid(begin, end - begin);
}
}  // namespace

CalendarEvent CalendarEvent::fromStore(const platform::CalendarStoreEvent& event) {
  CalendarEvent e;
  e.title = event.title.value_or(QString());
  e.id = event.identifier ? *event.identifier : QStringLiteral("untitled:") + e.title;
  e.start = event.start;
  e.isAllDay = event.isAllDay;
  for (const platform::CalendarAttendee& attendee : event.attendees) {
    // Only the first attendee marked as the current user decides; without one the event stays not
    // declined.
    if (!attendee.isCurrentUser) continue;
    e.isDeclined = attendee.hasDeclined;
    break;
  }
  return e;
}

QString CalendarEvent::reminderKey() const {
  const double seconds = double(referenceDate().msecsTo(start)) / 1000.0;
  QString number = QString::number(seconds, 'f', QLocale::FloatingPointShortest);
  // The shortest form drops the fraction of whole seconds, so midnight UTC on 2 January 2001 gives
  // "86400" and becomes "86400.0".
  if (!number.contains(u'.')) number += QStringLiteral(".0");
  return id + u'@' + number;
}

// For a 10:00 start the first time is 9:55:00. A reminder given at 9:55:10 moves it to 9:55:40,
// and one given at 9:59:45 would move it to 10:00:15, past the start, so there is none.
std::optional<QDateTime> CalendarEvent::reminderTime(
    const QDateTime& now, const QHash<QString, QDateTime>& reminded) const {
  if (isAllDay || isDeclined || start <= now) return std::nullopt;
  QDateTime time = start.addMSecs(qint64(-kLead * 1000));
  if (const auto last = reminded.constFind(reminderKey()); last != reminded.cend()) {
    const QDateTime again = last->addMSecs(qint64(kRepeat * 1000));
    if (again > time) time = again;
  }
  if (time >= start) return std::nullopt;
  return time;
}

std::optional<CalendarEvent> CalendarEvent::dueEvent(const std::vector<CalendarEvent>& events,
                                                     const QDateTime& now,
                                                     const QHash<QString, QDateTime>& reminded) {
  const CalendarEvent* due = nullptr;
  for (const CalendarEvent& e : events) {
    const auto time = e.reminderTime(now, reminded);
    if (!time || *time > now) continue;
    if (!due || e.start < due->start) due = &e;
  }
  if (!due) return std::nullopt;
  return *due;
}

std::optional<QDateTime> CalendarEvent::nextReminderDate(
    const std::vector<CalendarEvent>& events, const QDateTime& now,
    const QHash<QString, QDateTime>& reminded) {
  std::optional<QDateTime> next;
  for (const CalendarEvent& e : events) {
    const auto time = e.reminderTime(now, reminded);
    if (!time) continue;
    // A time already past is raised to now, so the result never lies before now.
    const QDateTime when = *time > now ? *time : now;
    if (!next || when < *next) next = when;
  }
  return next;
}

QString CalendarEvent::reminderText(const QDateTime& now) const {
  // Rounds up, with 1 as the least: 4 minutes 10 seconds left reads as 5, and 20 seconds as 1.
  const double minutes = std::ceil(double(now.msecsTo(start)) / 1000.0 / 60.0);
  const qint64 n = minutes < 2 ? 1 : qint64(minutes);
  QString name = title.trimmed();
  if (name.isEmpty()) return QStringLiteral("Meeting in %1 min").arg(n);
  // Counts graphemes so that a cut never splits an emoji or accented letter. A 29-character title
  // keeps at most 27 plus the ellipsis, which is 28 again; trimming removes a space left before
  // the ellipsis.
  if (graphemeCount(name) > kMaxTitle)
    name = trimmedSpacesAndTabs(graphemePrefix(name, kMaxTitle - 1)) + u'…';
  // Both at once, so a "%2" in the title stays as it is.
  return QStringLiteral("“%1” in %2 min").arg(name, QString::number(n));
}

}  // namespace kibblet
