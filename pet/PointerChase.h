#pragma once
// Decides when the pointer lingering just above the walkway becomes a chase: the pet stalks a
// pointer that dawdles in the band for a few seconds, follows it while it stays, and rests two
// minutes after a chase before it starts another.
#include <limits>
#include <optional>

namespace kibblet {

struct PointerChase {
  // What the pet should do after a pointer sample.
  struct Move {
    enum class Kind { start, follow, stop };
    Kind kind = Kind::stop;
    double along = 0;  // the pointer's place along the track (start and follow)

    static Move start(double along) { return {Kind::start, along}; }
    static Move follow(double along) { return {Kind::follow, along}; }
    static Move stop() { return {Kind::stop, 0}; }
    bool operator==(const Move&) const = default;
  };

  struct Sample {
    double along = 0;
    double height = 0;  // above the walkway
    double time = 0;    // seconds
    bool operator==(const Sample&) const = default;
  };

  static constexpr double kBandHeight = 50;    // the pointer lingers at 0 ... 50 above the walkway
  static constexpr double kLingerSeconds = 3;  // ... for at least this long
  static constexpr double kLingerTravel = 30;  // ... moving at least this far
  static constexpr double kRestSeconds = 120;  // no new chase this long after one ended

  std::optional<double> enteredAt;  // when the pointer started lingering
  double travel = 0;                // points the pointer moved while in the band
  std::optional<Sample> last;       // the previous sample
  bool isLingering = false;         // a chase runs
  double restUntil = -std::numeric_limits<double>::infinity();  // no new chase before this time

  // One pointer sample: `along` the track, `height` above the walkway, at `time`.
  std::optional<Move> update(double along, double height, double time);

  bool operator==(const PointerChase&) const = default;
};

}  // namespace kibblet
