#pragma once
// Follows the pointer to tell whether an auto-hidden Dock is shown now, so the pets walk on the
// Dock while it is and on the screen's edge while it is not.
#include <memory>
#include <optional>

#include "platform/MonotonicClock.h"
#include "platform/Observable.h"
#include "platform/PointerSource.h"
#include "platform/Scheduler.h"
#include "stage/DockLayout.h"
#include "stage/DockRevealTracker.h"

namespace kibblet {

class DockRevealMonitor {
 public:
  DockRevealMonitor(platform::PointerSource& pointer, platform::Scheduler& scheduler,
                    const platform::MonotonicClock& clock);
  ~DockRevealMonitor();
  DockRevealMonitor(const DockRevealMonitor&) = delete;
  DockRevealMonitor& operator=(const DockRevealMonitor&) = delete;

  // Always false while the Dock does not auto-hide.
  bool isRevealed() const { return isRevealed_.get(); }
  const platform::Observable<bool>& isRevealedObservable() const { return isRevealed_; }

  const std::optional<DockLayout>& layout() const { return layout_; }
  // Stores the Dock's place and, when it differs from the one held, updates at once.
  void setLayout(std::optional<DockLayout> layout);

  // Reads the pointer and the clock and advances the state. Called on every pointer movement.
  void update();

  const DockRevealTracker& tracker() const { return tracker_; }
  // When the pending recheck is due, in seconds since creation; none when nothing waits.
  std::optional<double> recheckTime() const { return recheckTime_; }

 private:
  double elapsed() const { return clock_.now() - start_; }

  platform::PointerSource& pointer_;
  platform::Scheduler& scheduler_;
  const platform::MonotonicClock& clock_;

  platform::Observable<bool> isRevealed_{false};
  std::optional<DockLayout> layout_;
  DockRevealTracker tracker_;
  platform::TaskHandle recheck_;
  std::optional<double> recheckTime_;
  double start_;
  std::shared_ptr<DockRevealMonitor*> self_;  // tasks hold it weakly
};

}  // namespace kibblet
