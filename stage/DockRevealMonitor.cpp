/*
 * Feeds the pointer's place and the seconds since creation to the tracker, publishes its answer,
 * and keeps at most one recheck scheduled for a pointer that rests without moving. Layout changes,
 * pointer movements and the recheck itself all go through update().
 */
#include "stage/DockRevealMonitor.h"

#include <algorithm>

namespace kibblet {

DockRevealMonitor::DockRevealMonitor(platform::PointerSource& pointer,
                                     platform::Scheduler& scheduler,
                                     const platform::MonotonicClock& clock)
    : pointer_(pointer),
      scheduler_(scheduler),
      clock_(clock),
      start_(clock.now()),
      self_(std::make_shared<DockRevealMonitor*>(this)) {}

DockRevealMonitor::~DockRevealMonitor() {
  self_.reset();
  scheduler_.cancel(recheck_);
}

void DockRevealMonitor::setLayout(std::optional<DockLayout> layout) {
  if (layout == layout_) return;
  layout_ = std::move(layout);
  update();
}

void DockRevealMonitor::update() {
  const std::optional<layers::Point> p = pointer_.location();
  const std::optional<double> due = tracker_.update(layout_, p, elapsed());
  isRevealed_.set(tracker_.isRevealed);

  if (!due) {
    if (!recheckTime_) return;
    scheduler_.cancel(recheck_);
    recheck_ = {};
    recheckTime_.reset();
    return;
  }
  // The due time stays the same through one wait, so pointer movements leave the timer alone:
  // waiting since 10 with a delay of 0.5 stays due at 10.5.
  if (due == recheckTime_) return;
  scheduler_.cancel(recheck_);
  recheckTime_ = due;
  std::weak_ptr<DockRevealMonitor*> weak = self_;
  recheck_ = scheduler_.afterUnlessCancelled(std::max(0.0, *due - elapsed()), [weak] {
    auto self = weak.lock();
    if (!self) return;
    (*self)->recheckTime_.reset();
    (*self)->update();
  });
}

}  // namespace kibblet
