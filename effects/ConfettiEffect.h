#pragma once
// Paper strips thrown up from the top of the pet on its birthday: a one-shot burst of eighteen
// strips in the pet view's root layer that flutter sideways on their way down and land below the
// start. The container removes itself when the strips have finished.
#include <QColor>
#include <array>
#include <memory>

#include "platform/RandomSource.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"

namespace kibblet::effects {

class ConfettiEffect {
 public:
  static constexpr int kStrips = 18;
  static constexpr double kDuration = 1.8;

  // Jitter, height and spin of every strip come from `random`.
  explicit ConfettiEffect(platform::RandomSource& random);

  // The holder of running bursts.
  const std::shared_ptr<layers::Layer> layer;

  // One burst at a point of the root layer, sized by the burst scale k.
  void burst(layers::Point at, double scale);

  // The five strip colours, used in turn.
  static const std::array<QColor, 5>& palette();
  // A strip's size: 2.2 k by 4.5 k, never below 1.5 by 3.
  static layers::Size stripSize(double scale);
  // The flight of strip f (0 ... 17) with jitter j and height factor r: up to an apex and down
  // to a point 12 k below the start, spread from left to right by f.
  static layers::Path flightPath(int strip, double jitter, double height, double scale);

 private:
  platform::RandomSource& random_;
};

}  // namespace kibblet::effects
