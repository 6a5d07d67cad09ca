#pragma once
// The behaviour of one pet: a plain value, owned by its view and changed only on the main thread.
//
// The brain works on a one-dimensional track: `position` is the distance in unscaled pet points
// from the start of the walkway to the pet's end nearer that start, so the pet covers position ...
// position + pet length, and position stays within 0 ... track. Speeds are points per second,
// times are seconds, angles radians; an infinite duration means a state lasts until something
// ends it. Places of other things (the ball, an icon, the pointer, the butterfly, a visitor) are
// measured the same way and may lie anywhere on the walkway, 0 ... track + pet length.
//
// Once per frame the view calls `step` with the seconds since the previous step; the operations
// below start actions and reactions. Nothing here keeps a clock or a random generator: every
// operation that draws takes the random source as an argument.
#include <optional>

#include "core/PetMood.h"
#include "core/PetSignals.h"
#include "core/PetState.h"
#include "pet/ClosedRange.h"
#include "pet/PetFacing.h"
#include "pet/StateWeights.h"
#include "pet/Trick.h"
#include "pet/VisitorKind.h"
#include "platform/RandomSource.h"

namespace kibblet {

struct PetBrain {
  // Where the butterfly is: along the track and above the walkway.
  struct ButterflyPoint {
    double x = 0;
    double height = 0;
    bool operator==(const ButterflyPoint&) const = default;
  };

  // Where the visitor is and which way it looks.
  struct VisitorPlacement {
    VisitorKind kind = VisitorKind::bird;
    double along = 0;
    double height = 0;
    PetFacing facing = PetFacing::backward;
    bool operator==(const VisitorPlacement&) const = default;
  };

  PetState state = PetState::idle;
  PetFacing facing = PetFacing::forward;
  double position = 0;                 // the pet's end nearer the walkway's start, 0 ... track
  double track = 0;                    // the length the pet can move over
  double elapsed = 0;                  // seconds spent in the current state
  double duration = 2;                 // seconds the current state lasts, may be infinite
  double walkTarget = 0;               // target position of walking and travelling states
  std::optional<double> fastWalkHome;  // where a dash turns back to, during the outward leg
  bool isChargedHop = false;           // the current jump ends a dash
  double dropHeight = 0;               // height the pet was dropped from
  double fallHeight = 0;               // current height above the walkway while falling
  double fallDuration = 0;             // seconds from the drop to the ground
  std::optional<double> landedAt;      // `elapsed` at the moment of landing
  double stalkTarget = 0;              // where along the track the pet stalks
  double stalkPetLength = 0;
  double pounceFrom = 0;                  // position where a pounce starts
  double pounceTo = 0;                    // position where a pounce lands
  double throwFrom = 0;                   // unfolded start of the current ball flight
  double ballSpot = 0;                    // where the ball comes to rest along the track
  double throwHeight = 0;                 // launch height of the current ball flight
  double throwArc = 0;                    // rise of the ball above its launch height
  bool isBallHeld = false;                // the ball is in the user's hand, not in flight
  double throwTo = 0;                     // unfolded end of the current ball flight
  std::optional<ClosedRange> throwWalls;  // walls of a released throw; none for a plain throw
  std::optional<double> throwCeiling;     // ceiling of a released throw
  double fetchHome = 0;                   // where the pet brings the ball back to
  double fetchPetLength = 0;
  double fetchPetHeight = 0;
  ClosedRange fetchDock{0, 0};  // where the ball may come to rest after a bonk
  int bonks = 0;                // head bonks since the brain was made
  int bonksThisFlight = 0;
  bool bonkArmed = false;           // the ball has left the head area since the last bonk
  std::optional<double> sinceBonk;  // seconds since the last bonk, cleared after 0.8 s
  double butterflyBase = 0;         // centre of the butterfly's drift along the track
  double butterflyHeading = 1;      // drift direction, +1 or -1
  double butterflyTime = 0;         // seconds since the butterfly came
  double butterflyPetLength = 0;
  std::optional<double> butterflyHopStart;  // `elapsed` when the current hop began
  bool isFreshFromBath = false;
  std::optional<VisitorKind> visitorKind;
  double visitorAlong = 0;  // the visitor's place along the track
  PetFacing visitorFacing = PetFacing::backward;
  double visitorTime = 0;  // seconds since the visitor came
  double visitorPetLength = 0;
  double hideSpot = 0;             // position the pet hides at from the cat
  bool isHiding = false;           // the pet has reached its hiding spot
  bool isWatchingVisitor = false;  // a visit with reduced motion: the pet only watches
  bool isLookingUp = false;        // the pet sits looking up at the bird
  bool reducesMotion = false;      // copied from the signals by each step
  bool isHushed = false;           // a focus session runs or a Focus is on
  bool isFocusModeOn = false;      // copied from the signals by each step
  PetMood mood;                    // derived from the signals by each step
  bool carriesBall = false;        // the pet had the ball in its mouth when it was picked up
  bool bounceEnded = false;        // the bouncing dock icon stopped

  // A pet idling for 2 s at `position` (the middle of the track when none), clamped into the
  // track.
  PetBrain(std::optional<double> position, double track);

  bool operator==(const PetBrain&) const = default;

  // --- Stepping (PetBrainStep.cpp) ---

  // One frame of `dt` seconds under `petSignals`.
  void step(double dt, const PetSignals& petSignals, platform::RandomSource& random);

  // Enters `state` for `seconds`, restarting it when it is the current state, and resets every
  // per-state field.
  void enter(PetState state, double seconds);
  // Enters `state` for its default duration, drawn where it is random.
  void enterDefault(PetState state, platform::RandomSource& random);

  // --- Default behaviour (PetBrainBehaviour.cpp) ---

  // Picks and enters the state that follows an ambient state that ran out.
  void chooseNext(const PetMood& mood, platform::RandomSource& random);
  // The weights of the states that may follow `state`, in declared state order.
  static StateWeights transitionWeights(PetState state, const PetMood& mood);
  // One state drawn in proportion to its weight; the list is never empty.
  static PetState weightedPick(const StateWeights& weights, platform::RandomSource& random);
  // Picks a walk of at least 20 points to one side, setting `walkTarget` and `facing`; false
  // (changing nothing) when neither side has 20 points of room.
  bool randomWalkTarget(platform::RandomSource& random);

  // --- Actions and reactions (PetBrainActions.cpp); a refused one changes nothing ---

  bool isDraggedOrFalling() const;
  void celebrate();
  void pickUp();
  void drop(double at, double height);
  void returnBall();
  bool throwBall(double petLength, double ballRadius, platform::RandomSource& random);
  bool startTug(double pointerAlong, double petLength);
  void faceTug(double pointerAlong, double petLength);
  void endBallChase();
  void takeOutTrash(bool towardStart);
  void trotToBounce(double iconAlong, double petLength);
  void trotToBadge(double iconAlong, double petLength);
  void dash();
  bool doTrick(Trick trick);
  bool stalk(double target, double petLength);
  bool run();
  bool leanIn(double pointerAlong, double petLength);
  bool bellyRub();
  void endBellyRub();
  void endPose(bool now);
  std::optional<double> treatToss() const;
  bool isWavePawUp() const;
  // Sets `walkTarget` and `facing` for fetching a ball resting at `ballSpot`.
  void fetchTarget(double ballSpot, double petLength, double reach);

  // --- Ball, butterfly and visitor (PetBrainCompanions.cpp) ---

  bool watchButterfly(double petLength);
  bool visit(VisitorKind kind, double petLength);
  std::optional<ButterflyPoint> butterflyPosition() const;
  std::optional<VisitorPlacement> visitorPlacement() const;
  // Flies a released ball and bonks it off the pet's head; run by the step.
  void stepBall();
  void stepButterfly(double dt);
  void stepVisitor(double dt);

  // --- Pose curves read by the view every frame (PetBrainPose.cpp) ---

  double hopHeight() const;  // points above the walkway
  double spinScale() const;  // horizontal scale while spinning
  bool isHighFiveRaised() const;
  double fallProgress() const;
  double squash() const;  // vertical scale
  double tilt() const;    // radians

 private:
  // Movers (PetBrainMovers.cpp). Moves toward `target` (kept inside the track) at `speed`;
  // true when it arrived within this step.
  bool moveToward(double target, double speed, double dt);
  // Moves by `by` and clamps the result into the track.
  void moveClamped(double by);
  // Faces the point `x` of a pet of `petLength`.
  void face(double x, double petLength);

  // The step's stages (PetBrainStep.cpp, PetBrainTravel.cpp).
  void endOneShot(platform::RandomSource& random);
  void stepTravel(double dt, platform::RandomSource& random);
  void stepSignals(double dt, const PetSignals& petSignals, const PetMood& previous,
                   platform::RandomSource& random);
  void stepChaseButterfly(double dt);
  void stepTiptoe(double dt);
  void stepHide(double dt, platform::RandomSource& random);
  void stepStalk(double dt, platform::RandomSource& random);
};

// The pet's mood under `petSignals`.
PetMood moodFrom(const PetSignals& petSignals);

}  // namespace kibblet
