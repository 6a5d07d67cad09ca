#include "platform/ObservationLoop.h"

#include <utility>

namespace kibblet::platform {

ObservationLoop::ObservationLoop(Scheduler& scheduler, std::function<void()> read,
                                 std::function<void()> action)
    : scheduler_(scheduler),
      read_(std::move(read)),
      action_(std::move(action)),
      self_(std::make_shared<ObservationLoop*>(this)) {}

ObservationLoop::~ObservationLoop() {
  subscription_.cancel();
  self_.reset();
}

void ObservationLoop::arm() {
  subscription_.cancel();
  std::weak_ptr<ObservationLoop*> weak = self_;
  Scheduler* scheduler = &scheduler_;
  // The change handler runs inside somebody's setter: it only posts.
  subscription_ = track(read_, [weak, scheduler] {
    scheduler->post([weak] {
      if (auto me = weak.lock()) (*me)->action_();
      if (auto me = weak.lock()) (*me)->arm();
    });
  });
}

void ObservationLoop::cancel() {
  subscription_.cancel();
  // Tasks posted before this point hold the old token and find it gone.
  self_ = std::make_shared<ObservationLoop*>(this);
}

}  // namespace kibblet::platform
