/*
 * Runs a sync under tracking and lets a change of a tracked value post the next run.
 */
#include "ui/LiveSync.h"

namespace kibblet {

LiveSync::LiveSync(platform::Scheduler& scheduler, std::function<void()> sync)
    : scheduler_(scheduler), sync_(std::move(sync)), alive_(std::make_shared<LiveSync*>(this)) {}

LiveSync::~LiveSync() { watch_.cancel(); }

void LiveSync::run() {
  watch_.cancel();
  posted_ = false;
  watch_ = platform::track(sync_, [this] {
    if (posted_) return;
    // Stays set until run clears it, so later changes add no second post.
    posted_ = true;
    std::weak_ptr<LiveSync*> weak = alive_;
    scheduler_.post([weak] {
      if (const auto self = weak.lock()) (*self)->run();
    });
  });
}

}  // namespace kibblet
