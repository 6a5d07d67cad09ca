/*
 * Runs tasks on the Qt event loop and wakes sleeping ones from a single timerfd. Sleepers gather
 * in sleeping_, and rearm() keeps the timer on the earliest deadline among them. When it goes off,
 * the notifier calls onTimer(), which takes out the due tasks, sets the timer for the rest and
 * then runs the due callbacks.
 */
#include "platform/linux/QtScheduler.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <algorithm>
#include <cmath>

#include "platform/MonotonicClock.h"

namespace kibblet::platform {

QtScheduler::QtScheduler() : context_(std::make_unique<QObject>()) {
  timerFd_ = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (timerFd_ >= 0) {
    notifier_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, context_.get());
    QObject::connect(notifier_, &QSocketNotifier::activated, context_.get(), [this] { onTimer(); });
  }
}

QtScheduler::~QtScheduler() {
  context_.reset();  // deletes the notifier first
  if (timerFd_ >= 0) close(timerFd_);
}

QtScheduler& QtScheduler::instance() {
  static QtScheduler scheduler;
  return scheduler;
}

double QtScheduler::now() const { return SystemMonotonicClock::instance().now(); }

// Queued, so that even on the context's own thread fn runs only once control is back in the event
// loop.
void QtScheduler::post(std::function<void()> fn) {
  QMetaObject::invokeMethod(
      context_.get(), [fn = std::move(fn)] { fn(); }, Qt::QueuedConnection);
}

void QtScheduler::schedule(std::shared_ptr<detail::TaskState> task) {
  sleeping_.push_back(std::move(task));
  rearm();
}

void QtScheduler::unschedule(const std::shared_ptr<detail::TaskState>& task) {
  std::erase(sleeping_, task);
  rearm();
}

void QtScheduler::rearm() {
  if (timerFd_ < 0) return;
  double deadline = std::numeric_limits<double>::infinity();
  for (const auto& t : sleeping_) deadline = std::min(deadline, t->deadline);
  // NaN equals nothing, so an unknown armed_ gets past this check and the timer is set.
  if (deadline == armed_) return;
  armed_ = deadline;
  // A deadline of 12.25 becomes 12 s and 250000000 ns; an infinite one leaves spec zero, which
  // disarms the timer.
  itimerspec spec{};
  if (std::isfinite(deadline)) {
    // An absolute deadline on CLOCK_BOOTTIME; zero would disarm, so never pass it.
    double whole = std::floor(deadline);
    spec.it_value.tv_sec = time_t(whole);
    spec.it_value.tv_nsec = long((deadline - whole) * 1e9);
    if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0) spec.it_value.tv_nsec = 1;
  }
  timerfd_settime(timerFd_, TFD_TIMER_ABSTIME, &spec, nullptr);
}

void QtScheduler::onTimer() {
  uint64_t expirations = 0;
  [[maybe_unused]] auto n = read(timerFd_, &expirations, sizeof expirations);
  armed_ = std::numeric_limits<double>::quiet_NaN();  // it went off, or is about to be set anew
  const double t = now();
  // Keeps the due tasks alive and apart from sleeping_, which the callbacks below may change by
  // scheduling or cancelling.
  std::vector<std::shared_ptr<detail::TaskState>> due;
  for (const auto& task : sleeping_)
    if (task->deadline <= t) due.push_back(task);
  std::erase_if(sleeping_, [t](const auto& task) { return task->deadline <= t; });
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->deadline != b->deadline ? a->deadline < b->deadline : a->order < b->order;
  });
  rearm();
  for (const auto& task : due) {
    // An earlier callback of this batch may have finished this task.
    if (task->done) continue;
    task->done = true;
    auto fn = std::move(task->fn);
    task->fn = nullptr;
    if (fn) fn(false);
  }
}

}  // namespace kibblet::platform
