#pragma once
// Whether the machine has been without a usable network for a while, and how often the network
// came back after such a spell. A loss counts only once the path has stayed unusable for the
// offline delay, so shorter drops go unnoticed. Lives on the main thread.
#include <cstdint>

#include "platform/NetworkPathSource.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"

namespace kibblet {

class NetworkMonitor final {
 public:
  // With `start` false the path is never watched: the monitor stays online with a count of 0.
  NetworkMonitor(platform::Scheduler& scheduler, platform::NetworkPathSource& source,
                 double offlineAfter, bool start);
  ~NetworkMonitor();
  NetworkMonitor(const NetworkMonitor&) = delete;
  NetworkMonitor& operator=(const NetworkMonitor&) = delete;

  // The path has been unusable for at least the delay and has not come back since.
  bool isOffline() const { return isOffline_.get(); }
  // Returns from offline to a usable path; only grows.
  int64_t reconnectedCount() const { return reconnectedCount_.get(); }

  // One path update. A usable path forgets a waiting loss and ends an offline spell; an unusable
  // one starts the delay unless offline already or a delay already runs (which it does not
  // extend).
  void update(bool usable);

 private:
  platform::Scheduler& scheduler_;
  platform::NetworkPathSource& source_;
  double offlineAfter_;
  bool watching_ = false;

  platform::Observable<bool> isOffline_{false};
  platform::Observable<int64_t> reconnectedCount_{0};
  platform::TaskHandle pendingOffline_;
};

}  // namespace kibblet
