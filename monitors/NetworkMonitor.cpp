/*
 * Turns raw path updates into a delayed offline flag: an unusable path arms one cancellable delay
 * in pendingOffline_, and whichever comes first, its expiry or a usable path, decides whether the
 * loss ever shows.
 */
#include "monitors/NetworkMonitor.h"

namespace kibblet {

NetworkMonitor::NetworkMonitor(platform::Scheduler& scheduler, platform::NetworkPathSource& source,
                               double offlineAfter, bool start)
    : scheduler_(scheduler), source_(source), offlineAfter_(offlineAfter) {
  if (!start) return;
  watching_ = true;
  source_.watch([this](bool usable) { update(usable); });
}

NetworkMonitor::~NetworkMonitor() {
  // The watch callback captures this, so it is replaced with an empty one before the object goes
  // away.
  if (watching_) source_.watch({});
  scheduler_.cancel(pendingOffline_);
}

void NetworkMonitor::update(bool usable) {
  if (usable) {
    scheduler_.cancel(pendingOffline_);
    pendingOffline_ = {};
    if (isOffline_.peek()) {
      isOffline_.set(false);
      reconnectedCount_.set(reconnectedCount_.peek() + 1);
    }
    return;
  }
  if (isOffline_.peek() || pendingOffline_.isPending()) return;
  // A cancelled delay never runs, also when its time had already come.
  pendingOffline_ = scheduler_.afterUnlessCancelled(offlineAfter_, [this] {
    pendingOffline_ = {};
    isOffline_.set(true);
  });
}

}  // namespace kibblet
