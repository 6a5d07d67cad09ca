#pragma once
// A network path for tests: the test sends each path update by hand.
#include <functional>
#include <utility>

#include "platform/NetworkPathSource.h"

namespace kibblet::platform {

class FakeNetworkPathSource final : public NetworkPathSource {
 public:
  std::function<void(bool)> update;
  int watches = 0;  // how often watch() was given a function

  void watch(std::function<void(bool)> fn) override {
    if (fn) ++watches;
    update = std::move(fn);
  }
  bool isWatched() const { return static_cast<bool>(update); }
  void send(bool usable) {
    if (update) update(usable);
  }
};

}  // namespace kibblet::platform
