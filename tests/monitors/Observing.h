#pragma once
// Counts the changes an observer of a monitor sees, re-arming after each one as the stage's
// observation loops do, and lets a test look at other values at the moment of a change.
#include <functional>
#include <memory>

#include "platform/Observable.h"

namespace kibblet::testing {

class ChangeWatch {
 public:
  // Watches everything `read` reads; `onChange`, when given, runs at every change.
  explicit ChangeWatch(std::function<void()> read, std::function<void()> onChange = {})
      : state_(std::make_shared<State>()) {
    state_->read = std::move(read);
    state_->onChange = std::move(onChange);
    arm(state_);
  }
  ~ChangeWatch() { state_->subscription.cancel(); }
  ChangeWatch(const ChangeWatch&) = delete;
  ChangeWatch& operator=(const ChangeWatch&) = delete;

  int changes() const { return state_->changes; }

 private:
  struct State {
    std::function<void()> read;
    std::function<void()> onChange;
    platform::Subscription subscription;
    int changes = 0;
  };
  static void arm(const std::shared_ptr<State>& s) {
    std::weak_ptr<State> weak = s;
    s->subscription = platform::track(s->read, [weak] {
      auto state = weak.lock();
      if (!state) return;
      ++state->changes;
      if (state->onChange) state->onChange();
      arm(state);
    });
  }
  std::shared_ptr<State> state_;
};

}  // namespace kibblet::testing
