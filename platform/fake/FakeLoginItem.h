#pragma once
// A login item in memory: its status is a field, and every change is recorded. A scripted
// error makes the next change fail without touching the status.
#include <QString>
#include <optional>
#include <vector>

#include "platform/LoginItemService.h"

namespace kibblet::platform {

class FakeLoginItem final : public LoginItemService {
 public:
  LoginItemStatus current = LoginItemStatus::notRegistered;
  std::optional<QString> failWith;  // the error of every change while set
  std::vector<bool> calls;          // the registered flag of each change asked for

  LoginItemStatus status() override { return current; }
  std::optional<QString> setRegistered(bool registered) override {
    calls.push_back(registered);
    if (failWith) return failWith;
    current = registered ? LoginItemStatus::enabled : LoginItemStatus::notRegistered;
    return std::nullopt;
  }
};

}  // namespace kibblet::platform
