#pragma once
// Main-thread tasks: run soon, or after a sleep that can be cancelled.
#include <functional>
#include <memory>

namespace kibblet::platform {

namespace detail {
struct TaskState {
  std::function<void(bool cancelled)> fn;
  double deadline = 0;
  unsigned long long order = 0;
  bool done = false;  // ran, or was cancelled
  bool cancelled = false;
};
}  // namespace detail

// A handle on a sleeping task. Copies share the task; dropping every copy does not cancel it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<detail::TaskState> s) : state_(std::move(s)) {}
  // True until the task has run or been cancelled.
  bool isPending() const { return state_ && !state_->done; }
  bool isCancelled() const { return state_ && state_->cancelled; }

 private:
  friend class Scheduler;
  std::shared_ptr<detail::TaskState> state_;
};

class Scheduler {
 public:
  virtual ~Scheduler() = default;

  // Runs fn on the next turn of the loop, after the tasks already posted.
  virtual void post(std::function<void()> fn) = 0;

  // Runs fn(false) once `seconds` have passed on the monotonic clock. Cancelling the handle ends
  // the sleep early, as an interrupted sleep does: fn(true) runs on the next turn, so a caller
  // that must still act can, and one that must not returns on `cancelled`.
  TaskHandle after(double seconds, std::function<void(bool cancelled)> fn);

  // A sleep whose task simply does not run once cancelled.
  TaskHandle afterUnlessCancelled(double seconds, std::function<void()> fn) {
    return after(seconds, [fn = std::move(fn)](bool cancelled) {
      if (!cancelled) fn();
    });
  }

  // Ends a pending sleep early (see after). Does nothing to a task that already ran.
  void cancel(const TaskHandle& handle);

  // Seconds on the clock this scheduler measures deadlines with.
  virtual double now() const = 0;

 protected:
  virtual void schedule(std::shared_ptr<detail::TaskState> task) = 0;
  virtual void unschedule(const std::shared_ptr<detail::TaskState>& task) = 0;
  unsigned long long nextOrder() { return ++order_; }

 private:
  unsigned long long order_ = 0;
};

}  // namespace kibblet::platform
