// Grabbing the ball at the pet's paws, carrying it and throwing it across the screen.
#include <algorithm>
#include <cmath>
#include <limits>

#include "pet/BallPhysics.h"
#include "pet/view/PetView.h"

namespace kibblet {

using layers::Point;

namespace {
constexpr double kTrailSeconds = 0.2;
constexpr double kVelocityWindow = 0.1;
// Movement over 5 ms or less gives no velocity, since dividing by so short a time would turn a
// tiny shift into a huge speed.
constexpr double kShortestTimeBase = 0.005;
constexpr double kLead = 0.35;
constexpr double kArcPerSpeed = 0.06;
constexpr double kMaxArc = 70;
constexpr double kFoldProbe = 0.01;
}  // namespace

void PetView::grabBall() {
  step();
  // Tested after step(), so the press is judged by the state that step() leaves behind.
  if (brain_.state != PetState::dropBall) return;
  // With an infinite duration the watching cannot run out while the ball is in the hand;
  // releaseBall() enters the state again with the real flight time.
  brain_.enter(PetState::watchBall, std::numeric_limits<double>::infinity());
  brain_.isBallHeld = true;
  isHoldingBall_ = true;
  ballTrail_ = {{services_.clock.now(), mouseLocation()}};
  hideBubbleIfShowing(QStringLiteral("Again?"));
  render();
  reportRoom();
  restartLoopIfActive();
}

void PetView::dragBall() {
  const double now = services_.clock.now();
  const Point m = mouseLocation();
  ballTrail_.push_back({now, m});
  std::erase_if(ballTrail_, [now](const TrailSample& s) { return now - s.time > kTrailSeconds; });
  if (brain_.isBallHeld) {
    brain_.facing = alongOf(fromScreen(m)) > brain_.position + petLength() / 2
                        ? PetFacing::forward
                        : PetFacing::backward;
  }
  render();
}

void PetView::releaseBall() {
  isHoldingBall_ = false;
  step();

  const double now = services_.clock.now();
  const Point m = mouseLocation();
  Point v{0, 0};
  // The trail is in time order, so this finds the oldest sample within the last 0.1 s. Movement of
  // 30 points in 0.06 s gives 500 points per second; a pointer that rested before release gives
  // none.
  const auto sample = std::find_if(ballTrail_.begin(), ballTrail_.end(), [now](const auto& s) {
    return now - s.time <= kVelocityWindow;
  });
  if (sample != ballTrail_.end() && !(sample->point == m)) {
    const double dt = now - sample->time;
    if (dt > kShortestTimeBase) v = (m - sample->point) * (1 / dt);
  }
  ballTrail_.clear();
  if (onCare) onCare(Care::fling);

  const Point mv = fromScreen(m);
  const double S = sizeScale_;
  const double H = petHeight(), L = petLength();
  const double rv = S * H * 0.15 * 0.5;
  const double vAlong = edge_ == DockEdge::bottom ? v.x : v.y;
  // Positive means away from the dock's edge: up at the bottom, rightwards on the left edge,
  // leftwards on the right.
  const double vUp = edge_ == DockEdge::bottom ? v.y : edge_ == DockEdge::left ? v.x : -v.x;
  const auto room = throwRoom(rv);
  const double pointerAlong = alongOf(mv);
  const double pointerHeight = (heightOf(mv) * S - rv) / S;

  if (brain_.isBallHeld) {
    brain_.isBallHeld = false;
    if (brain_.reducesMotion) {
      brain_.enter(PetState::dropBall, 8);
    } else {
      const double r = 0.075 * H;
      brain_.fetchHome = brain_.position;
      brain_.fetchPetLength = L;
      brain_.fetchPetHeight = H;
      brain_.bonksThisFlight = 0;
      brain_.bonkArmed = false;
      const double dockHigh = std::max(r, brain_.track + L - r);
      brain_.fetchDock = {r, dockHigh};
      // The walls are widened to take in 0 and the pet's whole reach, so a landing spot moved into
      // that reach still lies between them.
      const ClosedRange walls = room ? ClosedRange{std::min(0.0, room->walls.lo),
                                                   std::max(room->walls.hi, dockHigh)}
                                     : ClosedRange{r, dockHigh};
      const double from = std::clamp(pointerAlong, walls.lo, std::max(walls.lo, walls.hi));
      double aim = from + kLead * vAlong / S;
      const double width = walls.hi - walls.lo;
      double spot = BallPhysics::foldBetween(aim, walls);
      const double c = std::clamp(spot, r, dockHigh);
      // A landing beyond the pet's reach moves to the nearest reachable spot, and the unfolded aim
      // moves with it. The probe tells which way the folded path runs there. With walls 0 to 100
      // and a reach ending at 60, an aim of 130 folds to 70 on the way back, so the sign is -1 and
      // the aim becomes 140, which folds to 60.
      if (c != spot) {
        const double sign =
            width <= 0 || BallPhysics::foldBetween(aim + kFoldProbe, walls) >= spot ? 1 : -1;
        aim += sign * (c - spot);
        spot = c;
      }
      brain_.throwFrom = from;
      brain_.throwTo = aim;
      brain_.throwWalls = walls;
      brain_.throwCeiling =
          room ? std::optional<double>(room->ceiling) : std::optional<double>();
      brain_.ballSpot = spot;
      const double ceiling = room ? room->ceiling : std::numeric_limits<double>::infinity();
      brain_.throwHeight = std::min(ceiling, std::max(0.0, pointerHeight));
      brain_.throwArc = std::min(kMaxArc, std::max(0.0, kArcPerSpeed * vUp / S));
      brain_.facing =
          spot > brain_.position + L / 2 ? PetFacing::forward : PetFacing::backward;
      // The state lasts as long as the flight, so ballPlacement() can use elapsed over duration as
      // the flight's progress.
      brain_.enter(PetState::watchBall,
                   BallPhysics::airSeconds(brain_.throwHeight, brain_.throwArc));
    }
  }
  render();
  reportRoom();
  restartLoopIfActive();
}

std::optional<PetView::ThrowRoom> PetView::throwRoom(double radius) const {
  if (!windowFrame_ || !screenFrame_) return std::nullopt;
  const Point a = fromScreen(screenFrame_->origin);
  const Point b = fromScreen({screenFrame_->maxX(), screenFrame_->maxY()});
  const double S = sizeScale_;
  const double alongA = alongOf(a) * S, alongB = alongOf(b) * S;
  const double low = std::min(alongA, alongB) + radius;
  const double high = std::max(alongA, alongB) - radius;
  if (low >= high) return std::nullopt;
  // Heights are measured to the ball's underside, hence a whole diameter is taken off: a top edge
  // at 900 and a radius of 6 leave 888.
  const double ceiling = std::max(heightOf(a), heightOf(b)) * S - 2 * radius;
  return ThrowRoom{{low / S, high / S}, ceiling / S};
}

}  // namespace kibblet
