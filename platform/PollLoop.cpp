#include "platform/PollLoop.h"

#include <utility>

namespace kibblet {

PollLoop::PollLoop(platform::Scheduler& scheduler, double interval, std::function<void()> poll)
    : scheduler_(scheduler), interval_(interval), poll_(std::move(poll)) {}

PollLoop::~PollLoop() { stop(); }

void PollLoop::start(double firstDelay) {
  if (running_) return;
  running_ = true;
  arm(firstDelay);
}

void PollLoop::stop() {
  running_ = false;
  scheduler_.cancel(pending_);
  pending_ = {};
}

void PollLoop::arm(double delay) {
  // A cancelled sleep runs nothing, so the task never touches a loop that was stopped or is gone.
  pending_ = scheduler_.afterUnlessCancelled(delay, [this] {
    poll_();
    // The poll may have stopped the loop, or stopped and restarted it with a sleep of its own.
    if (running_ && !pending_.isPending()) arm(interval_);
  });
}

}  // namespace kibblet
