#pragma once
// Three golden stars circling over the pet's head after a bonk or a long tail chase: a one-shot
// burst in the pet view's root layer. The stars go round a flat orbit twice, a third of it apart,
// spinning as they go; the container removes itself after 1.2 s. Unlike the other bursts it is
// played with reduced motion too.
#include <memory>

#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"

namespace kibblet::effects {

class DizzyStarsEffect {
 public:
  static constexpr int kStars = 3;
  static constexpr double kDuration = 1.2;
  static constexpr double kLap = 0.6;  // seconds per round of the orbit

  DizzyStarsEffect();

  // The holder of running bursts.
  const std::shared_ptr<layers::Layer> layer;

  // One burst of stars around a point of the root layer, sized by the burst scale k.
  void play(layers::Point at, double scale);

  // The orbit in the container: the ellipse 22 k wide and 7 k high centred on the point.
  static layers::Path orbitPath(double scale);

 private:
  // A five-pointed star `size` across its outer corners, centred on the origin, point up.
  static layers::Path starPath(double size);
};

}  // namespace kibblet::effects
