#pragma once
// The one conversion between the window system's coordinates (y down, origin at the top left of
// the root window) and the model's (y up, origin at the bottom left of the primary screen).
#include <QRect>

#include "platform/layers/Geometry.h"

namespace kibblet::platform {

// `r` and `primary` are both in the window system's coordinates; the result is `r` in the
// model's.
layers::Rect toModelRect(const QRectF& r, const QRectF& primary);

}  // namespace kibblet::platform
