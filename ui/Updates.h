#pragma once
// Kibblet's update controls: whether a check may start now, the automatic-check setting and the
// manual check. Kibblet on Linux is updated by the system's package manager, so there is no
// updater behind them: a check can never start (the Check Now button and the menu item stay
// disabled), while the automatic-check switch is still kept in the user defaults.
#include "platform/Observable.h"
#include "platform/UserDefaults.h"

namespace kibblet {

class Updates {
 public:
  static constexpr const char* kAutomaticChecksKey = "automaticallyChecksForUpdates";

  explicit Updates(platform::UserDefaults& defaults);
  Updates(const Updates&) = delete;
  Updates& operator=(const Updates&) = delete;

  // Over the standard user defaults; made on first use and kept.
  static Updates& shared();

  // Reading registers observation.
  bool canCheckForUpdates() const { return canCheck_.get(); }
  // Off until the user turns it on. Reading registers observation.
  bool automaticallyChecksForUpdates() const { return automatic_.get(); }
  void setAutomaticallyChecksForUpdates(bool on);

  // Starts a check when one may start; without an updater there is nothing to do.
  void checkForUpdates();

 private:
  platform::UserDefaults& defaults_;
  platform::Observable<bool> canCheck_{false};
  platform::Observable<bool> automatic_;
};

}  // namespace kibblet
