// What an ambient pet does next when its state runs out: the transition weights, the weighted
// pick and the random walk.
#include <algorithm>
#include <array>

#include "pet/PetBrain.h"
#include "pet/PetStateGroups.h"
#include "pet/PosedMoods.h"

namespace kibblet {

namespace {

// The boosts a drowsy pet gives to yawning, and each mood pose to itself, take from walking.
constexpr double kDrowsyWeight = 0.11;
constexpr double kWalkDamping = 0.8;
constexpr double kMinWalk = 20;

}  // namespace

StateWeights PetBrain::transitionWeights(PetState current, const PetMood& mood) {
  using enum PetState;
  std::array<double, kPetStateCount> weights{};
  auto at = [&weights](PetState s) -> double& { return weights[static_cast<std::size_t>(s)]; };

  // 1. The base weights of the current state.
  switch (current) {
    case idle:
      at(walk) = 0.6;
      at(sit) = 0.25;
      at(idle) = 0.15;
      break;
    case walk:
    case tiredWalk:
      at(idle) = 0.6;
      at(sit) = 0.4;
      break;
    case sit:
      at(idle) = 0.5;
      at(walk) = 0.5;
      break;
    case sleepy:
      at(sit) = 0.6;
      at(idle) = 0.4;
      break;
    case stuffed:
    case hot:
    case offline:
    case dance:
    case juggle:
      at(idle) = 0.5;
      at(sit) = 0.5;
      break;
    default:
      at(idle) = 1.0;
      break;
  }

  // 2. Moods make yawning and their poses likelier, and walking less likely.
  if (ambientStates.contains(current)) {
    if (mood.isDrowsy && current != sleepy) {
      at(sleepy) += kDrowsyWeight;
      at(walk) *= kWalkDamping;
    }
    for (const PosedMood& entry : posedMoods()) {
      if (entry.isOn(mood) && entry.state != current) {
        at(entry.state) += entry.weight;
        at(walk) *= kWalkDamping;
      }
    }
  }

  // 3. A still pet does not walk.
  if (mood.reducesMotion) at(walk) = 0;

  // 4. The states with weight, in declared order.
  StateWeights list;
  for (PetState s : allPetStates()) {
    if (at(s) > 0) list.append(s, at(s));
  }
  return list;
}

PetState PetBrain::weightedPick(const StateWeights& weights, platform::RandomSource& random) {
  if (weights.empty()) return PetState::idle;
  double total = 0;
  for (const StateWeight& entry : weights) total += entry.weight;
  double r = random.real(0, total);
  for (const StateWeight& entry : weights) {
    if (entry.weight > r) return entry.state;
    r -= entry.weight;
  }
  return weights[weights.size() - 1].state;  // rounding left no winner
}

bool PetBrain::randomWalkTarget(platform::RandomSource& random) {
  const double back = position;
  const double ahead = track - position;
  if (std::max(back, ahead) < kMinWalk) return false;
  bool forward;
  if (ahead < kMinWalk) {
    forward = false;
  } else if (back < kMinWalk) {
    forward = true;
  } else {
    forward = random.coin();
  }
  const double distance = ClosedRange{kMinWalk, forward ? ahead : back}.draw(random);
  walkTarget = forward ? position + distance : position - distance;
  facing = forward ? PetFacing::forward : PetFacing::backward;
  return true;
}

void PetBrain::chooseNext(const PetMood& withMood, platform::RandomSource& random) {
  using enum PetState;
  PetState next = weightedPick(transitionWeights(state, withMood), random);
  if (next == walk) {
    if (randomWalkTarget(random)) {
      next = withMood.isLowOnPower ? tiredWalk : walk;
    } else {
      next = idle;
    }
  }
  enterDefault(next, random);
}

}  // namespace kibblet
