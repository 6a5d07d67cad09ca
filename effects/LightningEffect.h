#pragma once
// The pet charged with electricity: a warm glow below the sprite and crackling sparks above it
// while it dashes, then a ring of bolts that shoot out while the glow fades when the dash ends in
// a charged jump. A per-frame effect with two layers on either side of the sprite, both in the
// pet view's root layer; it runs no animations: the bolts get new random shapes every frame,
// which makes them flicker.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/RandomSource.h"
#include "platform/layers/GradientLayer.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"
#include "platform/layers/ShapeLayer.h"

namespace kibblet::effects {

class LightningEffect {
 public:
  static constexpr int kShapes = 8;
  static constexpr int kChargeBolts = 4;
  // Seconds of a charged jump until the strike has faded.
  static constexpr double kStrikeSeconds = 0.8;

  struct Mode {
    enum class Kind { charging, strike };
    Kind kind = Kind::charging;
    double progress = 0;  // of a strike: seconds in the jump over 0.8 s, growing past 1

    static Mode charging() { return {}; }
    static Mode strike(double progress) { return {Kind::strike, progress}; }
  };

  // Every random choice of the bolts comes from `random`.
  explicit LightningEffect(platform::RandomSource& random);

  // The glow, directly below the sprite layer.
  const std::shared_ptr<layers::GradientLayer> glow;
  // The holder of the bolt shapes, above the sprite layer.
  const std::shared_ptr<layers::Layer> bolts;
  const std::array<std::shared_ptr<layers::ShapeLayer>, kShapes>& shapes() const { return shapes_; }

  // On every frame, with the sprite's frame `rect` in the root layer: charging sparks, a strike
  // or (no mode) nothing; with `still` the glow alone.
  void update(const std::optional<Mode>& mode, bool still, const layers::Rect& rect);

  // The fade of glow and bolts: 1 while charging, falling to 0 over a strike.
  static double opacity(const Mode& mode);
  // The length of the strike's bolts for the sprite's height: 0.25 h growing to 0.6 h.
  static double strikeLength(double progress, double height);
  // The glow's frame about the sprite's frame: 0.1 w wider on each side, 0.15 h taller at the
  // top and the bottom.
  static layers::Rect glowFrame(const layers::Rect& rect);

 private:
  std::vector<layers::Path> chargeBolts(const layers::Rect& rect, double height);
  std::vector<layers::Path> strikeBolts(double progress, const layers::Rect& rect, double height);
  layers::Path randomBolt(const layers::Rect& rect, double height);
  // A zig-zag from `from` to `to` with one kink per side sign, each pushed sideways by a fresh
  // random amount between `low` and `high`.
  layers::Path zigZag(layers::Point from, layers::Point to, std::span<const double> fractions,
                      std::span<const double> sides, double low, double high);

  std::array<std::shared_ptr<layers::ShapeLayer>, kShapes> shapes_;
  platform::RandomSource& generator_;
};

}  // namespace kibblet::effects
