/*
 * Turns the pet's state and a few signals into the inputs of the effects. The functions are pure
 * and keep no state, so they can be called in any order.
 */
#include "effects/EffectTriggers.h"

namespace kibblet::effects {

std::optional<BathEffect::Mode> bathMode(PetState state, bool freshFromBath) {
  // Tested first, so the tub wins even if freshFromBath is already set.
  if (state == PetState::bath) return BathEffect::Mode::tub;
  if (freshFromBath) return BathEffect::Mode::sparkles;
  return std::nullopt;
}

bool showsHeadphones(PetState state, const PetSignals& petSignals) {
  return state == PetState::headphones ||
         (state == PetState::dance && petSignals.isWearingHeadphones);
}

HeadphonesEffect::Pose headphonesPose(PetState state) {
  return state == PetState::dance ? HeadphonesEffect::Pose::standing
                                  : HeadphonesEffect::Pose::sitting;
}

bool showsShout(PetState state, const PetSignals& petSignals) {
  return state == PetState::drum && petSignals.isTyping && petSignals.isCapsLockOn;
}

std::optional<TrickEffect::Mode> trickMode(PetState state, bool pawRaisedForHighFive) {
  // Playing dead takes precedence over a raised paw, as one mode is returned.
  if (state == PetState::playDead) return TrickEffect::Mode::deadEyes;
  if (pawRaisedForHighFive) return TrickEffect::Mode::highFive;
  return std::nullopt;
}

std::optional<DriveKind> sniffedDrive(PetState state, std::optional<DriveKind> sentToSniff) {
  // A drive still remembered from an earlier errand is ignored outside the sniff state.
  return state == PetState::sniff ? sentToSniff : std::nullopt;
}

double backingScale(std::optional<double> windowScale) { return windowScale.value_or(2.0); }

}  // namespace kibblet::effects
