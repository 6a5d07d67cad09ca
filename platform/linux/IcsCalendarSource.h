#pragma once
// Calendars as iCalendar files: every readable *.ics file directly inside one folder, read with
// libical, recurring events expanded (RRULE, RDATE, EXDATE and moved occurrences). The folder is
// asked for at every use, so a changed setting applies at the next pass. Date-times with a TZID
// use the file's VTIMEZONE or the system's zone of that name; floating ones and all-day dates are
// in `floatingZone`. An attendee is the user when its address is one of `userAddresses`. There is
// no permission to ask for: the calendars may be read when the folder can be. Changes to the
// folder or its files are watched with QFileSystemWatcher while the Qt event loop runs.
#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimeZone>
#include <memory>

#include "platform/CalendarSource.h"

namespace kibblet::platform {

class ExpansionBudget;

class IcsCalendarSource final : public CalendarSource {
 public:
  // The user-defaults key of the folder the user chose.
  static constexpr const char* kFolderKey = "calendarFolder";
  // Larger files, and what is not a regular file, are left out.
  static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
  // What one pass may spend on expanding recurrences, over all files together: steps (each one
  // candidate occurrence at most) and time.
  static constexpr qint64 kMaxExpansionSteps = 200'000;
  static constexpr qint64 kMaxExpansionMsecs = 500;
  // The folder without a choice: the local calendar of Evolution (GNOME's calendar store).
  static QString defaultFolder();

  IcsCalendarSource(std::function<QString()> folder, QTimeZone floatingZone,
                    QStringList userAddresses);
  ~IcsCalendarSource() override;

  CalendarAuthorization authorization() override;
  void requestFullAccess(std::function<void()> done) override;
  std::vector<CalendarStoreEvent> events(const QDateTime& from, const QDateTime& to) override;
  bool watch(std::function<void()> changed) override;
  void unwatch() override;

  // The occurrences overlapping [from, to) in iCalendar text (one or more VCALENDARs).
  // Recurrences are expanded within the span only, and one pass (one call of events() or of this)
  // spends a bounded number of steps and time on them: what a file's rules would give beyond that
  // is left out.
  std::vector<CalendarStoreEvent> eventsIn(const QByteArray& ics, const QDateTime& from,
                                           const QDateTime& to) const;

 private:
  std::vector<CalendarStoreEvent> eventsIn(const QByteArray& ics, const QDateTime& from,
                                           const QDateTime& to, ExpansionBudget& budget) const;
  void rewatch();

  std::function<QString()> folder_;
  QTimeZone floatingZone_;
  QStringList userAddresses_;
  std::function<void()> changed_;
  std::unique_ptr<QFileSystemWatcher> watcher_;
};

}  // namespace kibblet::platform
