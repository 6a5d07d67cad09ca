#pragma once
// Little bats that flutter up and away from the top of the pet on Halloween: a one-shot burst in
// the pet view's root layer. Bat i starts 0.12 s after bat i - 1, rises one pet height along a
// swerving curve and beats its wings on the way; the container removes itself when the last bat
// has finished.
#include <memory>

#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"

namespace kibblet::effects {

class BatsEffect {
 public:
  static constexpr double kDuration = 1.4;  // of one bat's flight
  static constexpr double kStagger = 0.12;  // between the starts of two bats

  BatsEffect();

  // The holder of running bursts.
  const std::shared_ptr<layers::Layer> layer;

  // One burst of `count` bats (never negative) from a point of the root layer, sized by the
  // burst scale k. With no bats the empty container goes at once.
  void play(int count, layers::Point at, double scale);

  // Seconds from the call until the last of `count` bats has finished.
  static double burstDuration(int count);
  // The flight of bat i in its container: one cubic curve up to one pet height (46 k), swerving
  // first to the other side; even bats end to the right, odd ones to the left.
  static layers::Path flightPath(int bat, double scale);

 private:
  // The bat silhouette `span` wide, wings spread, centred on the origin; a second subpath holds
  // the ears.
  static layers::Path batPath(double span);
};

}  // namespace kibblet::effects
