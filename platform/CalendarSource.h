#pragma once
// The user's calendar events: whether they may be read, the events in a span of time, and word
// when they may have changed.
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kibblet::platform {

// Permission to read the calendars.
enum class CalendarAuthorization { notDetermined, fullAccess, writeOnly, restricted, denied };

struct CalendarAttendee {
  bool isCurrentUser = false;  // this attendee is the user
  bool hasDeclined = false;    // the attendee's answer is "declined"
  bool operator==(const CalendarAttendee&) const = default;
};

// One occurrence of an event, as the calendar holds it.
struct CalendarStoreEvent {
  std::optional<QString> identifier;
  std::optional<QString> title;
  QDateTime start;
  bool isAllDay = false;
  std::vector<CalendarAttendee> attendees;
  bool operator==(const CalendarStoreEvent&) const = default;
};

class CalendarSource {
 public:
  virtual ~CalendarSource() = default;

  virtual CalendarAuthorization authorization() = 0;
  // Asks the user for full access when that was never decided; calls `done` on the main thread
  // once answered (at once when there is nothing to ask).
  virtual void requestFullAccess(std::function<void()> done) = 0;
  // The occurrences of every calendar's events that overlap [from, to), in the calendars' order.
  virtual std::vector<CalendarStoreEvent> events(const QDateTime& from, const QDateTime& to) = 0;

  // From now on calls `changed` on the main thread whenever the calendars may have changed, until
  // unwatch(). Returns false when no watch can be made. Watching again replaces the callback.
  virtual bool watch(std::function<void()> changed) = 0;
  virtual void unwatch() = 0;

  // The .ics files of the calendar folder the user chose, created on first use.
  static CalendarSource& user();
};

}  // namespace kibblet::platform
