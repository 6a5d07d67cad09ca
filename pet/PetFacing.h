#pragma once
// Which way a pet faces along its track.
namespace kibblet {

// forward faces, and moves toward, larger positions (rightward on a bottom dock); backward faces
// position 0.
enum class PetFacing { forward, backward };

// Where the pet's head is along the track, for a pet whose nearer end is at `position`.
constexpr double headPosition(double position, double petLength, PetFacing facing) {
  return position + (facing == PetFacing::forward ? 0.84 : 0.16) * petLength;
}

}  // namespace kibblet
