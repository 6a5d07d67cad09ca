#pragma once
// Whether an auto-hidden Dock is shown, decided from where the pointer is and for how long it
// has rested at the screen edge over the Dock.
#include <optional>

#include "platform/layers/Geometry.h"
#include "stage/DockLayout.h"

namespace kibblet {

struct DockRevealTracker {
  bool isRevealed = false;
  std::optional<double> waitingSince;  // when the pointer started waiting at the edge

  // Advances the state for the pointer at `p` (none when the pointer cannot be read, which counts
  // as away from the Dock) at `now` seconds. Returns when the state must be looked at again even
  // if the pointer does not move, or none.
  std::optional<double> update(const std::optional<DockLayout>& layout,
                               std::optional<layers::Point> p, double now);

  // The pointer rests on the edge the Dock hides into (the screen's, or a panel's top under the
  // Dock) within the Dock's span.
  static bool isAtEdge(const DockLayout& layout, layers::Point p);
  // The pointer is in the Dock rectangle grown by 4 points, borders included.
  static bool isInDock(const DockLayout& layout, layers::Point p);

  friend bool operator==(const DockRevealTracker&, const DockRevealTracker&) = default;
};

}  // namespace kibblet
