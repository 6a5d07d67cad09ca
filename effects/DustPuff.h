#pragma once
// Two little clouds of dust kicked out sideways from the pet's feet when it lands: a one-shot
// burst of six puffs in the pet view's root layer, turned to the Dock's edge. The container
// removes itself when the puffs have faded.
#include <memory>

#include "platform/layers/Layer.h"

namespace kibblet::effects {

class DustPuff {
 public:
  static constexpr double kDuration = 0.55;

  DustPuff();

  // The holder of running puffs.
  const std::shared_ptr<layers::Layer> layer;

  // One puff at a point of the root layer, turned by `angle` (0 for a Dock at the bottom, -π/2
  // on the left, π/2 on the right) and sized by the burst scale k.
  void puff(layers::Point at, double angle, double scale);

  // One cloud of the puff: side -1 or +1, i = 1 ... 3 from the nearest to the farthest.
  struct Cloud {
    double diameter;
    layers::Point start;  // in the turned container
    layers::Point end;
  };
  static Cloud cloud(int side, int i, double scale);

 private:
};

}  // namespace kibblet::effects
