#pragma once
// Turns pointer strokes over the pet's belly into hearts. Only back-and-forth rubbing counts: the
// first stroke and the first 6 points of every stroke earn nothing, warmth builds with the
// counted travel and cools during pauses, and once it is warm every 0.2 of warmth gained gives a
// heart.
#include <optional>

namespace kibblet {

struct BellyRub {
  struct Sample {
    double along = 0;
    double time = 0;
    bool operator==(const Sample&) const = default;
  };

  static constexpr double kDeadZone = 6;  // points of each stroke that earn nothing
  static constexpr double kWarmthPerPoint = 0.008;
  static constexpr double kMaxWarmth = 1.4;
  static constexpr double kWarmthPerHeart = 0.2;  // also the warmth before hearts come at all
  static constexpr double kPauseGrace = 0.4;      // seconds of stillness before warmth cools
  static constexpr double kCoolingPerSecond = 0.4;

  double warmth = 0;           // 0 ... 1.4
  std::optional<Sample> last;  // the previous pointer sample
  double direction = 0;        // +1, -1, or 0 before the first movement
  bool hasTurned = false;      // a stroke of at least 6 points has been reversed
  double strokeTravel = 0;     // points moved in the current direction
  double towardHeart = 0;      // warmth gained toward the next heart

  // One pointer sample at `along` the track at `time`; returns the hearts to show for it.
  int stroke(double along, double time);

  bool operator==(const BellyRub&) const = default;
};

}  // namespace kibblet
