#pragma once
// Session input for tests: key presses and other input happen when the test says, on a clock the
// test moves.
#include <limits>
#include <optional>

#include "platform/ActivitySource.h"
#include "platform/MonotonicClock.h"

namespace kibblet::platform {

class FakeActivitySource final : public ActivitySource {
 public:
  explicit FakeActivitySource(const MonotonicClock& clock) : clock_(clock) {}

  bool capsLock = false;
  int keyReads = 0;
  int idleReads = 0;
  int capsReads = 0;

  double secondsSinceKeyDown() override {
    ++keyReads;
    return keyDownAt_ ? clock_.now() - *keyDownAt_ : std::numeric_limits<double>::max();
  }
  double secondsSinceAnyInput() override {
    ++idleReads;
    return clock_.now() - inputAt_;
  }
  bool isCapsLockOn() override {
    ++capsReads;
    return capsLock;
  }

  // A key goes down now (which is input too).
  void pressKey() { pressKeyAgo(0); }
  // A key went down `seconds` ago.
  void pressKeyAgo(double seconds) {
    keyDownAt_ = clock_.now() - seconds;
    if (*keyDownAt_ > inputAt_) inputAt_ = *keyDownAt_;
  }
  // Some input (a pointer move) now.
  void touch() { inputAt_ = clock_.now(); }
  // The last input of any kind was `seconds` ago.
  void setIdle(double seconds) { inputAt_ = clock_.now() - seconds; }

 private:
  const MonotonicClock& clock_;
  std::optional<double> keyDownAt_;
  double inputAt_ = clock_.now();
};

}  // namespace kibblet::platform
