#pragma once
// The part of the Dock's estimated place that decides whether an auto-hidden Dock is shown.
#include "platform/layers/Geometry.h"

namespace kibblet {

struct DockRevealZone {
  // The screen edge the Dock sits on.
  enum class Edge { bottom, left, right };

  Edge edge = Edge::bottom;
  layers::Rect screenFrame;  // the whole frame of the Dock's screen
  layers::Rect dockRect;     // the estimated Dock rectangle
  bool autoHides = false;
  double revealDelay = 0.5;  // seconds the pointer must rest at the edge

  friend bool operator==(const DockRevealZone&, const DockRevealZone&) = default;
};

}  // namespace kibblet
