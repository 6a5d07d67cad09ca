#pragma once
// Where the Dock is and the two lines the pets walk on, from the rectangle the desktop shows or
// else estimated from the Dock's settings and the screens' frames. All geometry is in global points, y up, origin at the bottom left of the
// primary screen.
#include <optional>
#include <vector>

#include "platform/ScreenSource.h"
#include "platform/layers/Geometry.h"
#include "stage/DockEdge.h"
#include "stage/DockPreferences.h"
#include "stage/Walkway.h"

namespace kibblet {

using ScreenFrames = platform::ScreenFrames;

struct DockLayout {
  DockEdge edge = DockEdge::bottom;
  layers::Rect screenFrame;
  layers::Rect dockRect;
  bool autoHides = false;
  Walkway dockWalkway;        // along the Dock's inner side
  Walkway screenEdgeWalkway;  // along the screen's edge over the Dock's span
  double revealDelay = 0.5;   // seconds

  friend bool operator==(const DockLayout&, const DockLayout&) = default;

  // Insets of less than this many points mean the Dock is hidden or not counted.
  static constexpr double kInsetThreshold = 8;

  // None when there is no screen. With the preferences' dockRect, the dock is that rectangle on
  // the screen that holds its centre.
  static std::optional<DockLayout> compute(const DockPreferences& prefs,
                                           const std::vector<ScreenFrames>& screens);

  // The screen with the largest inset on `edge` (the earlier winning ties), or the first screen
  // when no inset exceeds the threshold; none for no screens.
  static std::optional<ScreenFrames> dockScreen(DockEdge edge,
                                                const std::vector<ScreenFrames>& screens);

  static double dockLength(bool vertical, int64_t tileCount, double tileSize,
                           const layers::Rect& screenFrame);

  // The layout of a dock at `dockRect` on the screen with frame `screenFrame`.
  static DockLayout place(const DockPreferences& prefs, const layers::Rect& screenFrame,
                          const layers::Rect& dockRect);

  // How far the visible frame stops short of the frame on `edge`.
  static double inset(DockEdge edge, const ScreenFrames& screen);
};

}  // namespace kibblet
