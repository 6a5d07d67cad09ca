#pragma once
// The orange butterfly that visits the pet, in the pet view's root layer so it keeps its own
// orientation while the sprite flips. It fades in where the visit starts, flaps its wings, is
// placed anew on every frame, and flies off (with reduced motion: fades where it is) when the
// visit ends; a second later it is hidden.
#include <memory>
#include <optional>

#include "platform/layers/Geometry.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class ButterflyEffect {
 public:
  ButterflyEffect();
  ButterflyEffect(const ButterflyEffect&) = delete;
  ButterflyEffect& operator=(const ButterflyEffect&) = delete;

  // The butterfly, hosted in the root layer; its position is the butterfly's centre.
  const std::shared_ptr<layers::Layer> layer;

  // The per-frame step: `point` is the butterfly's place in the root layer while a visit runs
  // (none otherwise), `height` the pet's shown height, `edgeAngle` the turn of the Dock's edge
  // (0 bottom, -π/2 left, +π/2 right) and `away` the unit vector from the Dock.
  void update(std::optional<layers::Point> point, double height, bool still, double edgeAngle,
              layers::Point away);

  // Rebuilds the drawing for the butterfly's size s.
  void draw(bool still, double size);
  // Starts the leaving animation: away from the Dock along `direction` and to the side, both by
  // fractions of the pet's shown height; with `still` it fades where it is.
  void flyOff(bool still, double height, layers::Point direction);

  // The wings' holder, inside `layer` once drawn.
  const layers::Layer& wings() const { return *wings_; }
  bool isShown() const { return isShown_; }
  const std::optional<double>& flewOffAt() const { return flewOffAt_; }
  double drawnSize() const { return drawnSize_; }

 private:
  std::shared_ptr<layers::Layer> wings_;
  bool isShown_ = false;
  std::optional<double> flewOffAt_;  // media time of the last fly-off
  double drawnSize_ = 0;
  std::optional<bool> drawnStill_;
};

}  // namespace kibblet
