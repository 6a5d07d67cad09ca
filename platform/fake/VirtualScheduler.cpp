/*
 * Posted functions wait in a queue and sleeping tasks in an unsorted list, and both run inside the
 * test's own calls to drain(), advance() or runNext(). Posts are drained before the next sleeper
 * is chosen, since they may schedule or cancel one.
 */
#include "platform/fake/VirtualScheduler.h"

#include <algorithm>

namespace kibblet::platform {

void VirtualScheduler::drain() {
  while (!posted_.empty()) {
    auto fn = std::move(posted_.front());
    posted_.pop_front();
    if (fn) fn();
  }
}

std::shared_ptr<detail::TaskState> VirtualScheduler::earliest() const {
  std::shared_ptr<detail::TaskState> best;
  for (const auto& t : sleeping_) {
    if (!best || t->deadline < best->deadline ||
        (t->deadline == best->deadline && t->order < best->order))
      best = t;
  }
  return best;
}

void VirtualScheduler::fire(const std::shared_ptr<detail::TaskState>& task) {
  std::erase(sleeping_, task);
  task->done = true;
  // The task is already off the list and marked done, and its function moved out, before the call,
  // so the function can schedule or cancel freely.
  auto fn = std::move(task->fn);
  task->fn = nullptr;
  if (fn) fn(false);
}

void VirtualScheduler::advance(double seconds) {
  // A negative step counts as zero. From 10, advance(5) runs tasks due at 12 and at 15, then
  // leaves the clock at 15.
  const double end = clock_.now() + std::max(0.0, seconds);
  drain();
  for (;;) {
    auto next = earliest();
    if (!next || next->deadline > end) break;
    // A deadline already past runs at the current time; the clock is not turned back.
    if (next->deadline > clock_.now()) clock_.set(next->deadline);
    fire(next);
    drain();
  }
  clock_.set(end);
  drain();
}

bool VirtualScheduler::runNext() {
  drain();
  auto next = earliest();
  if (!next) return false;
  if (next->deadline > clock_.now()) clock_.set(next->deadline);
  fire(next);
  drain();
  return true;
}

size_t VirtualScheduler::pendingSleeps() const { return sleeping_.size(); }

void VirtualScheduler::schedule(std::shared_ptr<detail::TaskState> task) {
  sleeping_.push_back(std::move(task));
}

void VirtualScheduler::unschedule(const std::shared_ptr<detail::TaskState>& task) {
  std::erase(sleeping_, task);
}

}  // namespace kibblet::platform
