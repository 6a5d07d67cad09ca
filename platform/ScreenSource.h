#pragma once
// The screens: each one's whole frame and the part of it left to windows (less panels and the
// dock), in the model's coordinates (points, y up, origin at the primary screen's bottom left).
#include <functional>
#include <vector>

#include "platform/layers/Geometry.h"

namespace kibblet::platform {

struct ScreenFrames {
  layers::Rect frame;
  layers::Rect visibleFrame;

  friend bool operator==(const ScreenFrames&, const ScreenFrames&) = default;
};

class ScreenSource {
 public:
  virtual ~ScreenSource() = default;

  // The screens with the primary one first, then the others in the system's order. Empty when
  // there is no screen.
  virtual std::vector<ScreenFrames> screens() = 0;

  // Calls `changed` on the main thread whenever a screen comes, goes or changes its frames; an
  // empty function stops the calls.
  virtual void watch(std::function<void()> changed) = 0;

  // QGuiApplication's screens: frame = geometry, visible frame = available geometry.
  static ScreenSource& system();
};

}  // namespace kibblet::platform
