#pragma once
// What the Dock's settings say about its place and size.
#include <cstdint>

#include <optional>

#include "platform/layers/Geometry.h"
#include "stage/DockEdge.h"

namespace kibblet {

struct DockPreferences {
  DockEdge edge = DockEdge::bottom;
  bool autoHides = false;
  int64_t tileCount = 0;
  double tileSize = 48;
  double revealDelay = 0.5;  // seconds
  // Where the dock is, in global points, when the desktop shows it; without it the layout
  // estimates the rectangle from the screens, the tile count and the tile size.
  std::optional<layers::Rect> dockRect;

  friend bool operator==(const DockPreferences&, const DockPreferences&) = default;
};

}  // namespace kibblet
