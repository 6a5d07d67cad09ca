/*
 * Polls the Trash and counts the step from full to empty between two successful looks, with
 * wasFull_ carrying the earlier answer.
 */
#include "monitors/TrashMonitor.h"

#include "monitors/RunningSwitch.h"

namespace kibblet {

TrashMonitor::TrashMonitor(platform::Scheduler& scheduler, platform::TrashSource& source)
    : source_(source), loop_(scheduler, kInterval, [this] { poll(); }) {}

void TrashMonitor::setIsRunning(bool running) {
  switchRunning(
      isRunning_, running, [this] { start(); }, [this] { stop(); });
}

void TrashMonitor::start() { loop_.start(); }

void TrashMonitor::stop() {
  loop_.stop();
  // A Trash emptied while stopped is not counted.
  wasFull_.reset();
}

void TrashMonitor::poll() {
  const auto full = source_.isFull();
  // wasFull_ survives a failed look, so full, unknown, empty still counts once.
  if (!full) return;
  if (wasFull_.value_or(false) && !*full) emptiedCount_.set(emptiedCount_.peek() + 1);
  wasFull_ = *full;
}

}  // namespace kibblet
