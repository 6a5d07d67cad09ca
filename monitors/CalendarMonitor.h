#pragma once
// Reminders of upcoming meetings. While running, with permission to read the calendars, it looks
// twelve hours ahead, reminds of a meeting from five minutes before it starts and again every 30
// seconds until it starts, and sleeps until just after the next reminder can come (at most 15
// minutes). Lives on the main thread.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "monitors/CalendarEvent.h"
#include "platform/PollLoop.h"
#include "platform/CalendarSource.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/WallClock.h"

namespace kibblet {

class CalendarMonitor {
 public:
  static constexpr double kLookAhead = 43200;  // seconds of calendar fetched per pass
  static constexpr double kLongestSleep = 900;

  enum class Access { notAsked, granted, denied };

  struct Reminder {
    int64_t serial = 0;
    QString text;
    bool operator==(const Reminder&) const = default;
  };

  // Reads `calendars` at the dates of `clock`, in passes that sleep on `scheduler`.
  CalendarMonitor(platform::CalendarSource& calendars, platform::WallClock& clock,
                  platform::Scheduler& scheduler);
  ~CalendarMonitor();
  CalendarMonitor(const CalendarMonitor&) = delete;
  CalendarMonitor& operator=(const CalendarMonitor&) = delete;

  // The latest reminder; its serial grows by one per reminder.
  const std::optional<Reminder>& reminder() const { return reminder_.get(); }
  // The calendar permission as last read.
  Access access() const { return access_.get(); }

  // Writing always stores; only a change starts or stops the monitor.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool v);

  // Asks for access when it was never decided, then re-reads it; `done` follows.
  void requestAccessIfNeeded(std::function<void()> done);
  // Starts the reminder passes afresh when running with access; stops them otherwise.
  void restartLoop();
  // One reminder pass; returns the seconds to sleep.
  double tick();

  static Access accessFrom(platform::CalendarAuthorization status);

 private:
  void start();
  void stop();

  platform::CalendarSource& calendars_;
  platform::WallClock& clock_;
  platform::Scheduler& scheduler_;
  platform::Observable<std::optional<Reminder>> reminder_;
  platform::Observable<Access> access_;
  platform::Observable<bool> isRunning_{false};
  bool watching_ = false;
  QHash<QString, QDateTime> lastReminded_;
  int64_t serial_ = 0;
  std::shared_ptr<CalendarMonitor*> self_ = std::make_shared<CalendarMonitor*>(this);
  // Each pass sets the sleep before the next.
  PollLoop loop_;
};

}  // namespace kibblet
