#pragma once
// Whether the user's Trash holds anything.
#include <optional>

namespace kibblet::platform {

class TrashSource {
 public:
  virtual ~TrashSource() = default;

  // None when the Trash cannot be looked at.
  virtual std::optional<bool> isFull() = 0;

  // The XDG trash folder of Paths::fromEnvironment().
  static TrashSource& system();
};

}  // namespace kibblet::platform
