#pragma once
// One animation of a pet pack: its frames in playing order and how fast they play.
#include <QImage>
#include <vector>

namespace kibblet {

struct SpriteAnimation {
  std::vector<QImage> frames;  // at least one in a loaded pack
  double fps = 0;              // frames per second, above 0 and at most 60
};

}  // namespace kibblet
