/*
 * Runs reminder passes over the coming calendar events while switched on and permitted. Starting
 * registers for calendar changes and posts a permission check, and both lead to restartLoop, which
 * alone starts the polling. Each tick fetches events, forgets outdated reminders, publishes at
 * most one new one and returns the sleep until the next. Callbacks hold a weak reference to self_,
 * so they do nothing once the monitor is gone.
 */
#include "monitors/CalendarMonitor.h"

#include "monitors/RunningSwitch.h"

#include <algorithm>

namespace kibblet {

CalendarMonitor::CalendarMonitor(platform::CalendarSource& calendars, platform::WallClock& clock,
                                 platform::Scheduler& scheduler)
    : calendars_(calendars),
      clock_(clock),
      scheduler_(scheduler),
      access_(accessFrom(calendars.authorization())),
      loop_(scheduler, kLongestSleep, [this] { loop_.setInterval(tick()); }) {}

CalendarMonitor::~CalendarMonitor() {
  if (watching_) calendars_.unwatch();
}

CalendarMonitor::Access CalendarMonitor::accessFrom(platform::CalendarAuthorization status) {
  switch (status) {
    case platform::CalendarAuthorization::fullAccess:
      return Access::granted;
    case platform::CalendarAuthorization::notDetermined:
      return Access::notAsked;
    default:
      return Access::denied;
  }
}

void CalendarMonitor::setIsRunning(bool v) {
  switchRunning(
      isRunning_, v, [this] { start(); }, [this] { stop(); });
}

void CalendarMonitor::start() {
  std::weak_ptr<CalendarMonitor*> weak = self_;
  watching_ = calendars_.watch([weak] {
    if (const auto self = weak.lock()) (*self)->restartLoop();
  });
  scheduler_.post([weak] {
    const auto self = weak.lock();
    if (!self) return;
    (*self)->requestAccessIfNeeded([weak] {
      if (const auto again = weak.lock()) (*again)->restartLoop();
    });
  });
}

void CalendarMonitor::stop() {
  loop_.stop();
  if (watching_) calendars_.unwatch();
  watching_ = false;
}

// If access is already decided, done runs before this returns; otherwise it runs after the answer,
// and is dropped if the monitor has been destroyed by then.
void CalendarMonitor::requestAccessIfNeeded(std::function<void()> done) {
  if (calendars_.authorization() != platform::CalendarAuthorization::notDetermined) {
    access_.set(accessFrom(calendars_.authorization()));
    if (done) done();
    return;
  }
  std::weak_ptr<CalendarMonitor*> weak = self_;
  calendars_.requestFullAccess([weak, done = std::move(done)] {
    const auto self = weak.lock();
    if (!self) return;
    (*self)->access_.set(accessFrom((*self)->calendars_.authorization()));
    if (done) done();
  });
}

void CalendarMonitor::restartLoop() {
  loop_.stop();
  // Both conditions are checked here because a permission answer can arrive after the monitor was
  // stopped.
  if (isRunning_.peek() && access_.peek() == Access::granted) loop_.start();
}

double CalendarMonitor::tick() {
  const QDateTime now = clock_.now();
  std::vector<CalendarEvent> events;
  for (const platform::CalendarStoreEvent& e :
       calendars_.events(now, now.addMSecs(qint64(kLookAhead * 1000))))
    events.push_back(CalendarEvent::fromStore(e));

  // Drops entries whose event has started, moved or disappeared, so the table does not grow
  // without end.
  for (auto it = lastReminded_.begin(); it != lastReminded_.end();) {
    const bool upcoming = std::any_of(events.begin(), events.end(), [&](const CalendarEvent& e) {
      return e.start > now && e.reminderKey() == it.key();
    });
    it = upcoming ? std::next(it) : lastReminded_.erase(it);
  }

  if (const auto due = CalendarEvent::dueEvent(events, now, lastReminded_)) {
    // Must be recorded before nextReminderDate runs, or this event would still look due and the
    // next pass would come after one second instead of about 30.
    lastReminded_.insert(due->reminderKey(), now);
    // The serial makes two reminders with the same text differ.
    ++serial_;
    reminder_.set(Reminder{serial_, due->reminderText(now)});
  }

  const auto next = CalendarEvent::nextReminderDate(events, now, lastReminded_);
  if (!next) return kLongestSleep;
  // The extra second lands the pass just after the due time: a reminder given at 9:55:00 leads to
  // a sleep of 31 seconds. If a second meeting is due now as well, the wait is one second, and it
  // gets its turn then.
  const double untilNext = std::max(0.0, double(now.msecsTo(*next)) / 1000.0) + 1;
  return std::min(kLongestSleep, untilNext);
}

}  // namespace kibblet
