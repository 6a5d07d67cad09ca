#pragma once
// Screens for tests: whatever the test sets; change() plays the system's notification.
#include "platform/ScreenSource.h"

namespace kibblet::platform {

class FakeScreenSource final : public ScreenSource {
 public:
  std::vector<ScreenFrames> list;
  int reads = 0;

  std::vector<ScreenFrames> screens() override {
    ++reads;
    return list;
  }
  void watch(std::function<void()> changed) override { changed_ = std::move(changed); }

  bool isWatched() const { return bool(changed_); }
  void change(std::vector<ScreenFrames> screens) {
    list = std::move(screens);
    fire();
  }
  void fire() {
    if (changed_) changed_();
  }

 private:
  std::function<void()> changed_;
};

}  // namespace kibblet::platform
