#pragma once
// A Trash for tests: each look returns the next scripted answer, then the last one again.
#include <deque>
#include <optional>

#include "platform/TrashSource.h"

namespace kibblet::platform {

class FakeTrashSource final : public TrashSource {
 public:
  std::optional<bool> full = false;  // the answer once the script has run out
  std::deque<std::optional<bool>> script;
  int looks = 0;

  std::optional<bool> isFull() override {
    ++looks;
    if (!script.empty()) {
      full = script.front();
      script.pop_front();
    }
    return full;
  }
};

}  // namespace kibblet::platform
