/*
 * Turns polled input ages and clock readings into observable user states and nudge counters. The
 * loop calls tick, which samples typing on each poll, runs the slower away and clock checks when
 * their intervals have passed, and returns the next sleep. Intervals are measured on the
 * scheduler's clock, while the streak and water rules get wall-clock dates.
 */
#include "monitors/ActivityMonitor.h"

#include "monitors/RunningSwitch.h"

namespace kibblet {

namespace {
double secondsBetween(const QDateTime& from, const QDateTime& to) {
  return double(from.msecsTo(to)) / 1000.0;
}
}  // namespace

// Pauses shorter than kAwayAfter count as work. A stretch begun at 9:00 nudges at 10:30, then at
// 11:00 and 11:30 if polled at those times.
bool WorkStreak::update(const QDateTime& now, double idle) {
  if (idle >= kAwayAfter) {
    start.reset();
    lastNudge.reset();
    return false;
  }
  if (!start) start = now;
  if (secondsBetween(*start, now) < kFirstNudge) return false;
  if (lastNudge && secondsBetween(*lastNudge, now) < kNudgeEvery) return false;
  lastNudge = now;
  return true;
}

bool WaterClock::update(const QDateTime& now, double idle) {
  if (!lastReading) {
    lastReading = now;
    return false;
  }
  if (idle >= kIdleAfter) {
    lastReading = now;
    return false;
  }
  const double gap = secondsBetween(*lastReading, now);
  // A clock set back or a long gap, such as a sleep, adds nothing, yet lastReading still moves on
  // so that later gaps count again.
  if (gap > 0 && gap <= kMaxGap) {
    activeTime += gap;
    if (activeTime >= kNudgeAfter) {
      activeTime = 0;
      lastReading = now;
      return true;
    }
  }
  lastReading = now;
  return false;
}

ActivityMonitor::ActivityMonitor(platform::ActivitySource& input, platform::WallClock& clock,
                                 platform::Scheduler& scheduler)
    : input_(input),
      clock_(clock),
      scheduler_(scheduler),
      loop_(scheduler, kFastPoll, [this] { loop_.setInterval(tick()); }) {}

void ActivityMonitor::setIsRunning(bool v) {
  switchRunning(
      isRunning_, v, [this] { start(); }, [this] { stop(); });
}

void ActivityMonitor::start() {
  // Cleared times make the first poll run both slow checks at once, and keep a key pressed while
  // stopped from being reported.
  lastAwayCheck_.reset();
  lastClockCheck_.reset();
  lastPoll_.reset();
  // While stopped (screen locked or asleep, pets hidden) nothing was seen of the user; a stop as
  // long as an away spell ends the stretch of work, as an idle spell that long would.
  if (stoppedAt_ && scheduler_.now() - *stoppedAt_ >= WorkStreak::kAwayAfter) streak_ = {};
  stoppedAt_.reset();
  loop_.start();
}

void ActivityMonitor::stop() {
  loop_.stop();
  stoppedAt_ = scheduler_.now();
  isTyping_.set(false);
  isCapsLockOn_.set(false);
}

double ActivityMonitor::tick() {
  const bool watching = watchesTyping_.peek();
  const double sinceKey = input_.secondsSinceKeyDown();
  isTyping_.set(watching && sinceKey < kTypingWindow);
  isCapsLockOn_.set(watching && input_.isCapsLockOn());

  const double now = scheduler_.now();
  // A key-down younger than the previous poll is new. With polls 0.1 seconds apart, an age of 0.04
  // reports a press, while 0.25 was already there last time.
  if (watching && lastPoll_ && now - *lastPoll_ > sinceKey && onKeyPress_) onKeyPress_();
  lastPoll_ = now;

  if (!lastAwayCheck_ || now - *lastAwayCheck_ >= kAwayCheckEvery) {
    lastAwayCheck_ = now;
    isAway_.set(input_.secondsSinceAnyInput() >= kAwayAfter);
  }

  if (!lastClockCheck_ || now - *lastClockCheck_ >= kClockCheckEvery) {
    lastClockCheck_ = now;
    const QDateTime date = clock_.now();
    const int hour = date.toTimeZone(clock_.zone()).time().hour();
    isLateNight_.set(hour < 5 || hour > 22);
    const double idle = input_.secondsSinceAnyInput();
    if (streak_.update(date, idle)) {
      workedFor_.set(streak_.start ? secondsBetween(*streak_.start, date) : 0);
      walkNudgeCount_.set(walkNudgeCount_.peek() + 1);
    }
    if (water_.update(date, idle)) waterNudgeCount_.set(waterNudgeCount_.peek() + 1);
  }
  return watching ? kFastPoll : kSlowPoll;
}

}  // namespace kibblet
