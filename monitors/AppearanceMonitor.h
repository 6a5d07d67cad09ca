#pragma once
// Switches of the desktop between the light and the dark colour scheme, counted in each
// direction. The scheme at creation is recorded, not counted. Always on; lives on the main
// thread.
#include <cstdint>
#include <memory>

#include "platform/AppearanceSource.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"

namespace kibblet {

class AppearanceMonitor final {
 public:
  AppearanceMonitor(platform::Scheduler& scheduler, platform::AppearanceSource& source);
  ~AppearanceMonitor();
  AppearanceMonitor(const AppearanceMonitor&) = delete;
  AppearanceMonitor& operator=(const AppearanceMonitor&) = delete;

  bool isDark() const { return isDark_.get(); }
  // Switches from dark to light seen; only grows.
  int64_t switchedToLightCount() const { return switchedToLightCount_.get(); }
  // Switches from light to dark seen; only grows.
  int64_t switchedToDarkCount() const { return switchedToDarkCount_.get(); }

  // Reads the scheme again and counts a switch when it differs from isDark.
  void refresh();

 private:
  platform::Scheduler& scheduler_;
  platform::AppearanceSource& source_;
  platform::Observable<bool> isDark_;
  platform::Observable<int64_t> switchedToLightCount_{0};
  platform::Observable<int64_t> switchedToDarkCount_{0};
  // Tasks posted by the change handler run only while this lives.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kibblet
