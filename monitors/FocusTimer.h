#pragma once
// The one focus-session countdown. A session is started for a number of minutes, publishes when
// it ends, and either runs out (and is counted) or is stopped early (and is not). Starting a
// session replaces the running one. Lives on the main thread.
#include <QDateTime>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/WallClock.h"

namespace kibblet {

class FocusTimer {
 public:
  // The lengths a session can have, in minutes.
  static constexpr int64_t kMinMinutes = 1;
  static constexpr int64_t kMaxMinutes = 180;

  // Sessions sleep on `scheduler`, whose clock keeps counting while the machine sleeps, and
  // publish their end on `clock`'s dates.
  FocusTimer(platform::Scheduler& scheduler, platform::WallClock& clock);
  FocusTimer(const FocusTimer&) = delete;
  FocusTimer& operator=(const FocusTimer&) = delete;

  // Over the application's scheduler and the system's wall clock.
  static FocusTimer& shared();

  // When the running session ends; none while no session runs. Only for display and for
  // checking whether a session runs: the countdown alone decides when it finishes, so moving the
  // wall clock changes neither.
  const std::optional<QDateTime>& endDate() const { return endDate_.get(); }
  // Sessions that ran to their end since launch.
  int64_t completedCount() const { return completedCount_.get(); }

  // Starts a session of `minutes` minutes (kMinMinutes to kMaxMinutes), replacing a running one,
  // which then never counts. Any other length is refused: it returns false and changes nothing.
  bool start(int64_t minutes);
  // Ends the running session without counting it; without one, nothing changes.
  void stop();

 private:
  // The countdown ran out: the session ends and counts.
  void finish();

  platform::Scheduler& scheduler_;
  platform::WallClock& clock_;
  platform::Observable<std::optional<QDateTime>> endDate_;
  platform::Observable<int64_t> completedCount_{0};
  platform::TaskHandle countdown_;  // the sleep that ends the running session
  // Held weakly by the countdown, so it never reaches a destroyed timer.
  std::shared_ptr<FocusTimer*> self_ = std::make_shared<FocusTimer*>(this);
};

}  // namespace kibblet
