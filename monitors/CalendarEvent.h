#pragma once
// One upcoming calendar event and the rules that decide when it is reminded and with what text.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "platform/CalendarSource.h"

namespace kibblet {

struct CalendarEvent {
  // How long before its start an event is first reminded, and how far apart reminders come.
  static constexpr double kLead = 300;
  static constexpr double kRepeat = 30;
  // The longest title a reminder quotes whole, in characters.
  static constexpr qsizetype kMaxTitle = 28;

  QString id;
  QString title;
  QDateTime start;
  bool isAllDay = false;
  bool isDeclined = false;

  bool operator==(const CalendarEvent&) const = default;

  // From a calendar occurrence. An event without an identifier is named by its title, so it
  // keeps the same key, and its reminders their pace, from one fetch to the next.
  static CalendarEvent fromStore(const platform::CalendarStoreEvent& event);

  // The event's identifier and start ("<id>@<seconds since 2001-01-01 UTC>"); a moved meeting
  // gets a new key.
  QString reminderKey() const;

  // The due event at `now`: the earliest-starting event whose reminder time has come; the first
  // in `events` on equal starts.
  static std::optional<CalendarEvent> dueEvent(const std::vector<CalendarEvent>& events,
                                               const QDateTime& now,
                                               const QHash<QString, QDateTime>& reminded);
  // When the next reminder can come: the earliest reminder time, or now when one is already due.
  static std::optional<QDateTime> nextReminderDate(const std::vector<CalendarEvent>& events,
                                                   const QDateTime& now,
                                                   const QHash<QString, QDateTime>& reminded);

  // The reminder at `now`: "“<title>” in <n> min", or "Meeting in <n> min" without a title.
  QString reminderText(const QDateTime& now) const;

 private:
  // When this event can be reminded next at `now`; none when it takes no part (all-day,
  // declined, started) or cannot be reminded again before it starts.
  std::optional<QDateTime> reminderTime(const QDateTime& now,
                                        const QHash<QString, QDateTime>& reminded) const;
};

}  // namespace kibblet
