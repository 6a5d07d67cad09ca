#pragma once
// Application responsiveness for tests: whatever the test puts in `apps`.
#include "platform/HangSource.h"

namespace kibblet::platform {

class FakeHangSource final : public HangSource {
 public:
  std::vector<AppResponsiveness> apps;
  int polls = 0;

  std::vector<AppResponsiveness> applications() override {
    ++polls;
    return apps;
  }
};

}  // namespace kibblet::platform
