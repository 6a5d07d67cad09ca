#pragma once
// Where the pointer is on the desktop, in model coordinates (points, y up, origin at the bottom
// left of the primary screen).
#include <optional>

#include "platform/layers/Geometry.h"

namespace kibblet::platform {

// The pointer's place and its pressed buttons: bit 0 is the left button, bit 1 the middle, bit 2
// the right, bits 3 and 4 the wheel buttons.
struct PointerState {
  layers::Point location;
  unsigned buttons = 0;
};

class PointerSource {
 public:
  virtual ~PointerSource() = default;

  // None when the pointer cannot be read (no X server).
  virtual std::optional<layers::Point> location() = 0;

  // The place and the buttons read together; none when the pointer cannot be read.
  virtual std::optional<PointerState> state() {
    auto point = location();
    if (!point) return std::nullopt;
    return PointerState{*point, 0};
  }

  // Whether the left button is down; false when the pointer cannot be read.
  bool isLeftButtonDown() {
    auto s = state();
    return s && (s->buttons & 1u);
  }

  // The X server's pointer.
  static PointerSource& system();
};

}  // namespace kibblet::platform
