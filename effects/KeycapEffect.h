#pragma once
// A keyboard key cap with a letter on it that pops off the pet while it drums along with the
// user's typing: a one-shot piece in the pet view's root layer. Each keycap is its own piece
// (no container) and removes itself when its flight ends. At most one keycap is made per 0.18 s
// and at most four fly at once.
#include <QString>
#include <memory>
#include <optional>

#include "platform/MonotonicClock.h"
#include "platform/RandomSource.h"
#include "platform/layers/Layer.h"

namespace kibblet::effects {

class KeycapEffect {
 public:
  static constexpr double kDuration = 1.1;
  static constexpr double kMinimumInterval = 0.18;  // seconds between two keycaps
  static constexpr size_t kMaximumInFlight = 4;
  static constexpr double kTilt = 0.35;  // radians at the end of the flight

  // `clock` times the rate limit; letters and drift come from `random`.
  KeycapEffect(const platform::MonotonicClock& clock, platform::RandomSource& random);

  // The holder of the keycaps in flight.
  const std::shared_ptr<layers::Layer> layer;
  // When the last keycap was made, on the clock; none before the first.
  std::optional<double> lastSpawn() const { return lastSpawn_; }

  // One keycap from point `from` to near point `to` (both in the root layer), sized by the burst
  // scale k, its letter drawn at `contentsScale` pixels per point. Does nothing within 0.18 s of
  // the last keycap or while four are in flight.
  void spawn(layers::Point from, layers::Point to, double scale, double contentsScale);

  // Whether a keycap may be made at `now`, given the last one's time and the keycaps in flight.
  static bool admits(std::optional<double> lastSpawn, double now, size_t inFlight);
  // The turn at the end of a flight that drifts by `drift`: away towards the side it drifts to.
  static double tilt(double drift);
  // The letters a keycap shows, one chosen at random for each.
  static const QString& letters();

 private:
  std::optional<double> lastSpawn_;
  platform::RandomSource& generator_;
  const platform::MonotonicClock& clock_;
};

}  // namespace kibblet::effects
