#pragma once
// Every heart around the pet, in three ways that share one heart shape and one palette:
// - drift: hearts rising over the pet's head on Valentine's Day, a state-driven drawing inside
//   the sprite layer (`layer`);
// - burst: a fan of six hearts thrown up from the head when the pet jumps on Valentine's Day;
// - float: one heart rising from the pet for every heart a stroke earns.
// The two one-shots live in `burstLayer`, in the pet view's root layer, and remove themselves
// (the burst's container, the floating heart itself) when their animations end.
#include <QColor>
#include <array>
#include <cstdint>
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"
#include "platform/layers/ShapeLayer.h"

namespace kibblet::effects {

class HeartsEffect {
 public:
  static constexpr double kDriftDuration = 2.4;
  static constexpr double kBurstDuration = 1.0;
  static constexpr double kFloatDuration = 1.4;
  static constexpr int kBurstHearts = 6;

  HeartsEffect();

  // The drifting hearts, inside the sprite layer.
  const std::shared_ptr<layers::Layer> layer;
  // The one-shot hearts, in the root layer.
  const std::shared_ptr<layers::Layer> burstLayer;
  // Floating hearts made so far.
  int64_t nextFloat() const { return nextFloat_; }

  // The drift, on every frame: three rising hearts (one still heart when `still`) over the
  // sprite's bounds `rect`, rebuilt only when `rect` or `still` change.
  void drift(bool show, bool still, const layers::Rect& rect);
  // A fan of six hearts around a point of the root layer, sized by the burst scale k.
  void burst(layers::Point at, double scale);
  // One heart rising from a point of the root layer, sized by the burst scale k; successive
  // hearts take the palette's colours in turn and lean right and left in turn.
  void floatHeart(layers::Point at, double scale);

  static const std::array<QColor, 3>& palette();
  // The direction of burst heart i (0 ... 5), in radians above the horizontal: 0.15π ... 0.85π.
  static double burstAngle(int heart);
  // The palette index and the lean (+1 right, -1 left) of floating heart n (from 0).
  static int floatColorIndex(int64_t n) { return int(n % 3); }
  static int floatSide(int64_t n) { return n % 2 == 0 ? 1 : -1; }
  // The heart outline `size` wide about the origin, tip down.
  static layers::Path heartPath(double size);

 private:
  // A heart filled with `fill`, `size` wide, centred on the layer's origin and outlined at
  // `lineWidth`.
  static std::shared_ptr<layers::ShapeLayer> makeHeart(const QColor& fill, double size,
                                                       double lineWidth);

  RebuildKey<> shown_;
  int64_t nextFloat_ = 0;
};

}  // namespace kibblet::effects
