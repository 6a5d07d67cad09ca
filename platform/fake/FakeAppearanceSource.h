#pragma once
// A colour scheme for tests: the test stores the scheme and says when it changed.
#include <functional>
#include <utility>

#include "platform/AppearanceSource.h"

namespace kibblet::platform {

class FakeAppearanceSource final : public AppearanceSource {
 public:
  bool dark = false;
  std::function<void()> changed;

  bool isDark() override { return dark; }
  void watch(std::function<void()> fn) override { changed = std::move(fn); }
  // Tells the watcher, whether or not `dark` changed.
  void notify() {
    if (changed) changed();
  }
};

}  // namespace kibblet::platform
