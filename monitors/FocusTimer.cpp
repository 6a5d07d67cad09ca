/*
 * Runs a single countdown whose end date is published while it lasts. start() schedules finish(),
 * and both finish() and stop() clear the handle and the date, but only finish() counts the
 * session.
 */
#include "monitors/FocusTimer.h"

#include "platform/linux/QtScheduler.h"

namespace kibblet {

FocusTimer::FocusTimer(platform::Scheduler& scheduler, platform::WallClock& clock)
    : scheduler_(scheduler), clock_(clock) {}

FocusTimer& FocusTimer::shared() {
  static FocusTimer timer(platform::QtScheduler::instance(), platform::SystemWallClock::instance());
  return timer;
}

bool FocusTimer::start(int64_t minutes) {
  // Checked before anything is touched, so a refused length such as 0 or 181 leaves a running
  // session alone.
  if (minutes < kMinMinutes || minutes > kMaxMinutes) return false;
  // The replaced session's sleep is cancelled, so it never finishes.
  scheduler_.cancel(countdown_);
  countdown_ = {};
  endDate_.set(std::nullopt);
  // The date and the sleep use the same figure: 25 minutes give 1500 seconds.
  const int64_t seconds = minutes * 60;
  endDate_.set(clock_.now().addSecs(seconds));
  std::weak_ptr<FocusTimer*> weak = self_;
  countdown_ = scheduler_.afterUnlessCancelled(double(seconds), [weak] {
    if (const auto self = weak.lock()) (*self)->finish();
  });
  return true;
}

void FocusTimer::stop() {
  scheduler_.cancel(countdown_);
  countdown_ = {};
  endDate_.set(std::nullopt);
}

void FocusTimer::finish() {
  scheduler_.cancel(countdown_);
  countdown_ = {};
  // Cleared before the count rises, so whoever reacts to the count finds no session running.
  endDate_.set(std::nullopt);
  completedCount_.set(completedCount_.peek() + 1);
}

}  // namespace kibblet
