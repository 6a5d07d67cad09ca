#pragma once
// The outlines of a text layer's line: glyphs at the layer's font size, y down from the baseline
// at 0, starting at x = 0.
#include <QPainterPath>

#include "platform/layers/detail/Outline.h"

namespace kibblet::layers::detail {

struct TextCache {
  QPainterPath glyphs;
  double ascent = 0;
  double advance = 0;
  mutable Outline outline;  // the glyphs flattened, and their outline
};

}  // namespace kibblet::layers::detail
