#pragma once
// The application's scheduler: tasks on the Qt event loop, sleeps measured on CLOCK_BOOTTIME
// through one timerfd, so a sleep spans a suspend as the monotonic clock does.
#include <limits>
#include <memory>
#include <vector>

#include "platform/Scheduler.h"

class QObject;
class QSocketNotifier;

namespace kibblet::platform {

class QtScheduler final : public Scheduler {
 public:
  QtScheduler();
  ~QtScheduler() override;

  void post(std::function<void()> fn) override;
  double now() const override;

  static QtScheduler& instance();

 protected:
  void schedule(std::shared_ptr<detail::TaskState> task) override;
  void unschedule(const std::shared_ptr<detail::TaskState>& task) override;

 private:
  void rearm();
  void onTimer();

  std::unique_ptr<QObject> context_;
  int timerFd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  std::vector<std::shared_ptr<detail::TaskState>> sleeping_;
  // The deadline the timer is set for (infinite when unset); the timer is set again only when
  // the earliest deadline moves. NaN when unknown.
  double armed_ = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace kibblet::platform
