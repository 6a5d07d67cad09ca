#pragma once
// Reads the Dock's place, size and tiles from what the desktop offers, in this order of
// preference:
//  1. Plank on the bottom, left or right edge, when its settings are installed and its window is
//     up: its position, hide mode, icon size, unhide delay and items, and the dock's rectangle
//     from the part of its window that takes the pointer (exactly the dock it draws, or a strip
//     one pixel thick along the edge while the dock is hidden);
//  2. another dock or panel window that reserves room on the bottom, left or right edge: its own
//     rectangle; of several on that edge, the one furthest from it (a panel below a dock is not
//     the dock);
//  3. the screens' work area, when it stops more than 8 points short of the bottom, left or
//     right edge: that edge, spanning the whole side;
//  4. no dock: the bottom edge of the first screen.
// The tiles are Plank's while Plank is the Dock (its own tile when it shows one, its items, then
// the running applications without an item unless it shows pinned items only); otherwise the
// running applications.
#include <QString>
#include <optional>
#include <vector>

#include "platform/DockSource.h"
#include "platform/ScreenSource.h"
#include "stage/DockPreferences.h"

namespace kibblet {

// One entry per Dock tile, in the Dock's order; none for a tile that is not an application.
using DockTiles = std::vector<std::optional<QString>>;

class DockPreferencesReader {
 public:
  explicit DockPreferencesReader(platform::DockSource& source) : source_(source) {}

  // The preferences, given the screens the Dock may sit on.
  DockPreferences read(const std::vector<platform::ScreenFrames>& screens);

  DockTiles tiles();

  // Where `applicationId`'s tile sits along the Dock, from 0 (before the first tile) to 1 (after
  // the last); none when it has no tile.
  static std::optional<double> position(const QString& applicationId, const DockTiles& tiles);

  static constexpr double kDefaultTileSize = 48;
  static constexpr double kDefaultRevealDelay = 0.5;
  static constexpr double kMaxRevealDelay = 5;
  // Plank's dock (in its default theme) is this many tile sizes thick, and this many tile sizes
  // per tile plus kPlankEnds points long.
  static constexpr double kPlankTileSpan = 1.25;
  static constexpr double kPlankEnds = 4;

  platform::DockSource& source() { return source_; }

 private:
  struct RunningPlank {
    platform::PlankSettings settings;
    platform::DockWindow window;
  };
  // Plank while it runs on an edge the pets walk along.
  std::optional<RunningPlank> runningPlank(const std::vector<platform::DockWindow>& windows);
  DockTiles tiles(const platform::PlankSettings* plank);

  platform::DockSource& source_;
};

}  // namespace kibblet
