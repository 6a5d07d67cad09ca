// The corgi's pose sequences and where they sit in the sheet.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/corgigen/CorgiRig.h"

namespace corgigen {

// The sheet: frames numbered row by row from the top left.
inline constexpr int kColumns = 10;
inline constexpr int kRows = 11;
inline constexpr int kFrameCount = kColumns * kRows;

struct Sequence {
  std::string name;               // also the file name of its preview
  int first = 0;                  // first frame index in the sheet
  int count = 0;                  // number of frames
  double fps = 1;                 // playing speed of the preview
  std::function<Pose(int)> pose;  // pose of the k-th frame of the sequence
};

const std::vector<Sequence>& sequences();

}  // namespace corgigen
