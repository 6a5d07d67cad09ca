#pragma once
// What the renderer derives from a Path: the Qt path in the same y-up coordinates, filling by
// the non-zero rule.
#include <QPainterPath>

#include "platform/layers/Path.h"

namespace kibblet::layers::detail {

struct PathCache {
  explicit PathCache(const Path& path);
  QPainterPath qpath;
};

}  // namespace kibblet::layers::detail
