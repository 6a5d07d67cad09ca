#pragma once
// Short forms for the animations the drawings add.
#include <string>
#include <vector>

#include "platform/layers/Animation.h"

namespace kibblet::effects {

// A keyframe animation through `values` at `keyTimes` (empty: evenly spaced).
inline layers::KeyframeAnimation keyframes(std::string keyPath, std::vector<layers::Value> values,
                                           std::vector<double> keyTimes = {}) {
  layers::KeyframeAnimation a(std::move(keyPath));
  a.values = std::move(values);
  a.keyTimes = std::move(keyTimes);
  return a;
}

// A keyframe animation of "position" along `path`.
inline layers::KeyframeAnimation along(const layers::Path& path) {
  layers::KeyframeAnimation a("position");
  a.path = path;
  return a;
}

// An animation that repeats forever, `duration` seconds a pass, started `offset` seconds into
// its passes.
template <class A>
A looping(A animation, double duration, double offset = 0) {
  animation.duration = duration;
  animation.repeatCount = layers::repeatForever;
  animation.timeOffset = offset;
  return animation;
}

}  // namespace kibblet::effects
