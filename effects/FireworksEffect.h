#pragma once
// A firework that bursts into fourteen sparks above the pet: a one-shot burst in the pet view's
// root layer. Successive shots take the next colour of their palette, counted across palettes.
#include <QColor>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"

namespace kibblet::effects {

class FireworksEffect {
 public:
  static constexpr int kSparks = 14;
  static constexpr double kDuration = 1.1;
  // Seconds between the shots of one launch.
  static constexpr double kShotInterval = 0.38;

  FireworksEffect();

  // The holder of running bursts.
  const std::shared_ptr<layers::Layer> layer;
  // Bursts fired so far.
  int64_t nextColor() const { return nextColor_; }

  // One firework at a point of the root layer in the next colour of `palette` (the default
  // palette when none is given, or an empty one), sized by the burst scale k.
  void burst(const std::optional<std::vector<QColor>>& palette, layers::Point at, double scale);

  // Five colours for most celebrations, three warm ones for Diwali.
  static const std::vector<QColor>& defaultPalette();
  static const std::vector<QColor>& warmPalette();

  // Where shot i (from 0) of a launch bursts over the sprite's frame at the time: left, centre
  // and right of the pet in turn, every other one 10 k higher.
  static layers::Point shotPoint(int shot, const layers::Rect& spriteFrame, double scale);
  // The path of spark m from the centre: arcing up, then falling to the ring a quarter of its
  // radius below the centre.
  static layers::Path sparkPath(int spark, double scale);

 private:
  int64_t nextColor_ = 0;
};

}  // namespace kibblet::effects
