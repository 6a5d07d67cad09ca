#pragma once
// A loop that watches what a read touched and acts once after the first change:
//
//   arm(): run `read` under track(); at the first change of anything it read, post one task that
//   runs `action` and then arms again, in the same turn.
//
// So the action sees the values after the change, a burst of changes gives one action, a change
// the action makes itself does not trigger the loop again, and nothing changed between the
// action and the re-arming is missed. The read set is taken afresh at every arming. Destroying
// the loop (or cancel()) disarms it; a task already posted then does nothing.
#include <functional>
#include <memory>

#include "platform/Observable.h"
#include "platform/Scheduler.h"

namespace kibblet::platform {

class ObservationLoop {
 public:
  ObservationLoop(Scheduler& scheduler, std::function<void()> read, std::function<void()> action);
  ~ObservationLoop();
  ObservationLoop(const ObservationLoop&) = delete;
  ObservationLoop& operator=(const ObservationLoop&) = delete;

  // Starts watching (again); a pending change is forgotten.
  void arm();
  // Stops watching; a task already posted does nothing.
  void cancel();
  bool isArmed() const { return subscription_.isArmed(); }

 private:
  Scheduler& scheduler_;
  std::function<void()> read_;
  std::function<void()> action_;
  Subscription subscription_;
  std::shared_ptr<ObservationLoop*> self_;
};

}  // namespace kibblet::platform
