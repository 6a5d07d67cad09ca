#pragma once
// The pet's mouth on a sprite frame, which the held ball and the treat aim at.
#include <optional>

#include "platform/layers/Geometry.h"

namespace kibblet::effects {

// The mouth in fractions of the sprite's bounds: (0.11, -0.286) from the frame's head anchor, or
// (0.72, 0.544) on a frame without one.
inline layers::Point mouthPoint(std::optional<layers::Point> headAnchor) {
  if (!headAnchor) return {0.72, 0.544};
  return {headAnchor->x + 0.11, headAnchor->y - 0.286};
}

}  // namespace kibblet::effects
