#pragma once
// Counts each time the user empties the Trash: while running it looks every 2 s whether the
// Trash holds anything and counts a change from full to empty. The first successful look after
// a start only records. Lives on the main thread.
#include <cstdint>
#include <optional>

#include "platform/PollLoop.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/TrashSource.h"

namespace kibblet {

class TrashMonitor final {
 public:
  static constexpr double kInterval = 2;

  TrashMonitor(platform::Scheduler& scheduler, platform::TrashSource& source);
  TrashMonitor(const TrashMonitor&) = delete;
  TrashMonitor& operator=(const TrashMonitor&) = delete;

  // Changes from full to empty seen while running; only grows.
  int64_t emptiedCount() const { return emptiedCount_.get(); }

  // Every write stores the value; only a change starts (polling at once) or stops the loop.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool running);

  // One look at the Trash. One that cannot be had changes nothing.
  void poll();

 private:
  void start();
  void stop();

  platform::TrashSource& source_;
  platform::Observable<int64_t> emptiedCount_{0};
  platform::Observable<bool> isRunning_{false};
  PollLoop loop_;
  std::optional<bool> wasFull_;  // at the last successful look; none before the first
};

}  // namespace kibblet
