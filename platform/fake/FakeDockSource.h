#pragma once
// A dock for tests: the readings are whatever the test sets; fire() plays a change notice.
#include "platform/DockSource.h"

namespace kibblet::platform {

class FakeDockSource final : public DockSource {
 public:
  std::optional<PlankSettings> plankSettings;
  std::vector<DockWindow> windows;
  std::vector<QString> running;

  std::optional<PlankSettings> plank() override { return plankSettings; }
  std::vector<DockWindow> dockWindows() override { return windows; }
  std::vector<QString> runningApplications() override { return running; }
  void watch(std::function<void()> changed) override { changed_ = std::move(changed); }

  bool isWatched() const { return bool(changed_); }
  void fire() {
    if (changed_) changed_();
  }

 private:
  std::function<void()> changed_;
};

}  // namespace kibblet::platform
