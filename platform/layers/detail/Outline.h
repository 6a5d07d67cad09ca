#pragma once
// Fill and stroke outlines of a shape or a line of text, flattened to straight segments once for
// the scale they are drawn at, so that a frame only fills polygons. Rebuilt when the layer
// changes or its scale moves to another power of two.
#include <QPainterPath>
#include <QPen>
#include <climits>
#include <cstdint>

namespace kibblet::layers::detail {

struct Outline {
  uint64_t generation = 0;
  int bucket = INT_MIN;
  QPainterPath fill;
  QPainterPath stroke;
};

// The power of two at or above a drawing's device pixels per point.
int scaleBucket(double devicePixelsPerPoint);

// `path` as polygons whose distance from the curves stays under a tenth of a device pixel at
// scales up to 2^bucket.
QPainterPath flattened(const QPainterPath& path, int bucket);

// The area a pen covers along `path`.
QPainterPath strokeArea(const QPainterPath& path, const QPen& pen);

}  // namespace kibblet::layers::detail
