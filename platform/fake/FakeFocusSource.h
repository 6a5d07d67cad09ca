#pragma once
// A Do Not Disturb source for tests: the reading is whatever the test sets, and fire() plays a
// change notification to whoever watches.
#include "platform/FocusSource.h"

namespace kibblet::platform {

class FakeFocusSource final : public FocusSource {
 public:
  FocusReading reading;
  bool canWatch = true;  // false: watch() fails, as with a desktop that sends no notifications
  int reads = 0;
  int watches = 0;  // successful watch() calls

  FocusReading read() override {
    ++reads;
    return reading;
  }
  bool watch(std::function<void()> changed) override {
    if (!canWatch) return false;
    ++watches;
    changed_ = std::move(changed);
    return true;
  }
  void unwatch() override { changed_ = nullptr; }

  bool isWatched() const { return bool(changed_); }
  // Sets the reading and notifies the watcher, as the desktop does when a switch moves.
  void change(FocusReading r) {
    reading = r;
    fire();
  }
  void fire() {
    if (changed_) changed_();
  }

 private:
  std::function<void()> changed_;
};

}  // namespace kibblet::platform
