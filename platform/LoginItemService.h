#pragma once
// Starting Kibblet when the user logs in. The service answers with the login item's status and
// registers or unregisters it; a refusal comes back as the system's error text.
#include <QString>
#include <optional>

namespace kibblet::platform {

enum class LoginItemStatus {
  notRegistered,
  enabled,
  requiresApproval,  // registered, waiting for the user to approve it (never on Linux)
  notFound,          // the program to start is not known
};

class LoginItemService {
 public:
  virtual ~LoginItemService() = default;

  virtual LoginItemStatus status() = 0;
  // Registers the item when `registered`, else unregisters it. None on success, else the
  // system's error text.
  virtual std::optional<QString> setRegistered(bool registered) = 0;

  // The XDG autostart entry of the running executable.
  static LoginItemService& application();
};

// Whether the item counts as on: enabled, or waiting for approval.
inline bool countsAsOn(LoginItemStatus status) {
  return status == LoginItemStatus::enabled || status == LoginItemStatus::requiresApproval;
}

}  // namespace kibblet::platform
