#pragma once
// Reads the Dock's place, size and tiles from what the desktop offers, in this order of
// preference:
//  1. Plank, when its settings are installed and its window is up: its position, hide mode,
//     icon size, unhide delay and items;
//  2. another dock or panel window that reserves room on the bottom, left or right edge: that
//     edge, spanning the whole side;
//  3. the screens' work area, when it stops more than 8 points short of the bottom, left or
//     right edge: that edge, spanning the whole side;
//  4. a virtual Dock along the bottom of the primary screen.
// The tile list always starts with the file manager's tile and ends with the Trash.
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

  // The preferences, given the screens the Dock may sit on (for the work-area fallback).
  DockPreferences read(const std::vector<platform::ScreenFrames>& screens);

  DockTiles tiles();

  // Where `applicationId`'s tile sits along the Dock, from 0 (before the first tile) to 1 (after
  // the last); none when it has no tile.
  static std::optional<double> position(const QString& applicationId, const DockTiles& tiles);

  static constexpr double kDefaultTileSize = 48;
  static constexpr double kDefaultRevealDelay = 0.5;
  static constexpr double kMaxRevealDelay = 5;

  platform::DockSource& source() { return source_; }

 private:
  // Plank's settings while Plank runs.
  std::optional<platform::PlankSettings> runningPlank();
  DockTiles tiles(const std::optional<platform::PlankSettings>& plank);

  platform::DockSource& source_;
};

}  // namespace kibblet
