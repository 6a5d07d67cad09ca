// The cost of one brain step, the view's per-frame call (target: under 1 µs).
#include <benchmark/benchmark.h>

#include "pet/BallPhysics.h"
#include "pet/PetBrain.h"
#include "platform/RandomSource.h"

using namespace kibblet;

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr double kLength = 60;
constexpr double kHeight = 46;

// A pet left to itself: idling, sitting and walking, picking its next state now and then.
void BM_StepAmbient(benchmark::State& state) {
  platform::SystemRandom random(1);
  PetBrain brain(std::nullopt, 800);
  const PetSignals input;
  for (auto _ : state) {
    brain.step(kFrame, input, random);
    benchmark::DoNotOptimize(brain);
  }
}
BENCHMARK(BM_StepAmbient);

// The busiest frame: a ball released between walls and under a ceiling, tested against the
// pet's head every frame.
void BM_StepReleasedFlight(benchmark::State& state) {
  platform::SystemRandom random(2);
  PetBrain brain(300, 800);
  const PetSignals input;
  auto release = [&brain] {
    brain.enter(PetState::pickUpBall, 0.45);
    brain.throwWalls = ClosedRange{0, 860};
    brain.throwCeiling = 200;
    brain.throwFrom = 330;
    brain.throwTo = 1500;
    brain.throwHeight = 120;
    brain.throwArc = 60;
    brain.fetchDock = {3, 857};
    brain.fetchPetLength = kLength;
    brain.fetchPetHeight = kHeight;
    brain.ballSpot = BallPhysics::foldBetween(1500, *brain.throwWalls);
    brain.bonksThisFlight = 0;
    brain.bonkArmed = false;
    brain.enter(PetState::watchBall, BallPhysics::airSeconds(120, 60));
  };
  release();
  for (auto _ : state) {
    brain.step(kFrame, input, random);
    if (brain.state != PetState::watchBall) release();
    benchmark::DoNotOptimize(brain);
  }
}
BENCHMARK(BM_StepReleasedFlight);

// A butterfly chase: drift, flutter and hops.
void BM_StepButterflyChase(benchmark::State& state) {
  platform::SystemRandom random(3);
  PetBrain brain(300, 800);
  const PetSignals input;
  for (auto _ : state) {
    if (brain.state != PetState::watchButterfly && brain.state != PetState::chaseButterfly) {
      brain.enter(PetState::idle, 2);
      brain.watchButterfly(kLength);
    }
    brain.step(kFrame, input, random);
    benchmark::DoNotOptimize(brain);
  }
}
BENCHMARK(BM_StepButterflyChase);

// The step followed by everything the view reads for drawing it.
void BM_StepAndPose(benchmark::State& state) {
  platform::SystemRandom random(4);
  PetBrain brain(std::nullopt, 800);
  PetSignals input;
  input.isMusicPlaying = true;
  input.isLateNight = true;
  for (auto _ : state) {
    brain.step(kFrame, input, random);
    benchmark::DoNotOptimize(brain.hopHeight() + brain.squash() + brain.tilt() + brain.spinScale() +
                             brain.fallProgress());
    benchmark::DoNotOptimize(brain.butterflyPosition());
    benchmark::DoNotOptimize(brain.visitorPlacement());
  }
}
BENCHMARK(BM_StepAndPose);

}  // namespace

BENCHMARK_MAIN();
