#pragma once
// Size rules shared by the drawings: floored line widths and the point scale of bursts.

namespace kibblet::effects {

// A line width of at least `floor`; a width that is not a number gives the floor.
inline double floorWidth(double width, double floor) { return width > floor ? width : floor; }

// The factor bursts multiply their point sizes and distances by: the pet's size scale times the
// pack's display height over 46, so a pet shown 46 points tall gets 1.
inline double burstScale(double sizeScale, double displayHeight) {
  return sizeScale * displayHeight / 46;
}

}  // namespace kibblet::effects
