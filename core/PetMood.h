#pragma once
// How the pet feels, derived by the brain from the signals at every step.
namespace kibblet {

struct PetMood {
  bool isDrowsy = false;
  bool isStuffed = false;
  bool reducesMotion = false;
  bool isLowOnPower = false;
  bool isHot = false;
  bool isOffline = false;
  bool isListening = false;
  bool isJuggling = false;

  bool operator==(const PetMood&) const = default;
};

}  // namespace kibblet
