#pragma once
// The one conversion between the window system's coordinates (y down, origin at the top left of
// the root window) and the model's (y up, origin at the bottom left of the primary screen).
#include <QRect>

#include "platform/layers/Geometry.h"

namespace kibblet::platform {

// `r` and `primary` are both in the window system's coordinates; the result is `r` in the
// model's.
layers::Rect toModelRect(const QRectF& r, const QRectF& primary);

// The inverse: `r` in the model's coordinates, the result in the window system's.
QRectF fromModelRect(const layers::Rect& r, const QRectF& primary);

// A point inside a window of height `height`: y down from its top edge becomes y up from its
// bottom edge, and back (the flip is its own inverse).
layers::Point flipInWindow(const QPointF& p, double height);

}  // namespace kibblet::platform
