#pragma once
// Keeps widgets in step with the observable values they show: runs `sync`, which reads the
// values and sets the widgets, and runs it again on the next turn of the loop after any value it
// read changes. Several changes in one turn give one sync.
#include <functional>
#include <memory>

#include "platform/Observable.h"
#include "platform/Scheduler.h"

namespace kibblet {

class LiveSync {
 public:
  LiveSync(platform::Scheduler& scheduler, std::function<void()> sync);
  ~LiveSync();
  LiveSync(const LiveSync&) = delete;
  LiveSync& operator=(const LiveSync&) = delete;

  // Syncs now and re-arms.
  void run();

 private:
  platform::Scheduler& scheduler_;
  std::function<void()> sync_;
  platform::Subscription watch_;
  bool posted_ = false;
  // Posted syncs hold this weakly, so one that has gone is never run.
  std::shared_ptr<LiveSync*> alive_;
};

}  // namespace kibblet
