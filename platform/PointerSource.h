#pragma once
// Where the pointer is on the desktop, in model coordinates (points, y up, origin at the bottom
// left of the primary screen).
#include <optional>

#include "platform/layers/Geometry.h"

namespace kibblet::platform {

class PointerSource {
 public:
  virtual ~PointerSource() = default;

  // None when the pointer cannot be read (no X server).
  virtual std::optional<layers::Point> location() = 0;

  // The X server's pointer.
  static PointerSource& system();
};

}  // namespace kibblet::platform
