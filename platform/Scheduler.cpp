/*
 * Prepares and cancels tasks, leaving the actual timing to the schedule, unschedule and post of a
 * subclass.
 */
#include "platform/Scheduler.h"

#include <cmath>

namespace kibblet::platform {

TaskHandle Scheduler::after(double seconds, std::function<void(bool cancelled)> fn) {
  auto task = std::make_shared<detail::TaskState>();
  task->fn = std::move(fn);
  // NaN fails every comparison, so it needs its own test.
  if (std::isnan(seconds) || seconds < 0) seconds = 0;
  if (seconds > 1e12) seconds = 1e12;  // "forever", still a finite deadline
  task->deadline = now() + seconds;
  task->order = nextOrder();
  schedule(task);
  return TaskHandle(task);
}

void Scheduler::cancel(const TaskHandle& handle) {
  auto task = handle.state_;
  if (!task || task->done) return;
  // Marked before anything else runs, so a second cancel returns early and fn(true) is posted
  // once.
  task->done = true;
  task->cancelled = true;
  unschedule(task);
  auto fn = std::move(task->fn);
  task->fn = nullptr;
  post([fn = std::move(fn)] {
    if (fn) fn(true);
  });
}

}  // namespace kibblet::platform
