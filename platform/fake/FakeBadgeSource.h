#pragma once
// Dock state for tests: whatever the test puts in `apps`.
#include "platform/BadgeSource.h"

namespace kibblet::platform {

class FakeBadgeSource final : public BadgeSource {
 public:
  std::vector<AppBadgeState> apps;
  int polls = 0;

  std::vector<AppBadgeState> applications() override {
    ++polls;
    return apps;
  }
};

}  // namespace kibblet::platform
