#pragma once
// How things stand on each dock edge: the turn of an item standing on the edge (0 on a bottom
// dock, -π/2 on a left one, +π/2 on a right one), the unit vector away from the dock, and the
// unit vector along the walkway.
#include <numbers>

#include "platform/layers/Geometry.h"
#include "stage/DockEdge.h"

namespace kibblet {

struct EdgeVectors {
  double angle = 0;
  layers::Point outward;
  layers::Point along;
};

inline EdgeVectors edgeVectors(DockEdge edge) {
  switch (edge) {
    case DockEdge::left:
      return {-std::numbers::pi / 2, {1, 0}, {0, 1}};
    case DockEdge::right:
      return {std::numbers::pi / 2, {-1, 0}, {0, 1}};
    case DockEdge::bottom:
      break;
  }
  return {0, {0, 1}, {1, 0}};
}

}  // namespace kibblet
