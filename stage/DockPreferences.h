#pragma once
// What the Dock's settings say about its place and size.
#include <cstdint>

#include "stage/DockEdge.h"

namespace kibblet {

struct DockPreferences {
  DockEdge edge = DockEdge::bottom;
  bool autoHides = false;
  int64_t tileCount = 0;
  double tileSize = 48;
  double revealDelay = 0.5;  // seconds

  friend bool operator==(const DockPreferences&, const DockPreferences&) = default;
};

}  // namespace kibblet
