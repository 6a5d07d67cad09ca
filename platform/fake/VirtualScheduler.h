#pragma once
// A scheduler on virtual time: nothing runs until the test says so, and no test sleeps.
#include <deque>
#include <vector>

#include "platform/MonotonicClock.h"
#include "platform/Scheduler.h"

namespace kibblet::platform {

class VirtualScheduler final : public Scheduler {
 public:
  // Measures deadlines on `clock`, which advance() moves.
  explicit VirtualScheduler(ManualClock& clock) : clock_(clock) {}

  void post(std::function<void()> fn) override { posted_.push_back(std::move(fn)); }
  double now() const override { return clock_.now(); }

  // Runs every posted task, and every task those post, without moving time.
  void drain();
  // Moves time forward by `seconds`, running each sleeping task at its deadline (in deadline
  // order, earlier-scheduled first on ties) and draining posted tasks at every step.
  void advance(double seconds);
  // Advances to the next deadline, if any. Returns false when nothing sleeps.
  bool runNext();

  size_t pendingPosts() const { return posted_.size(); }
  size_t pendingSleeps() const;

 protected:
  void schedule(std::shared_ptr<detail::TaskState> task) override;
  void unschedule(const std::shared_ptr<detail::TaskState>& task) override;

 private:
  std::shared_ptr<detail::TaskState> earliest() const;
  void fire(const std::shared_ptr<detail::TaskState>& task);

  ManualClock& clock_;
  std::deque<std::function<void()>> posted_;
  std::vector<std::shared_ptr<detail::TaskState>> sleeping_;
};

}  // namespace kibblet::platform
