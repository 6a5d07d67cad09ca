#pragma once
// What the reaction pass tells every pet about the user and the computer.
namespace kibblet {

struct PetSignals {
  bool isTyping = false;             // the user is typing
  bool isAway = false;               // the user is away from the computer
  bool isLateNight = false;          // it is late at night
  bool isFocusing = false;           // a focus session runs
  bool isDiskFull = false;           // the disk is nearly full
  bool isLowBattery = false;         // the battery is low
  bool isHot = false;                // the computer is slowing down to cool off
  bool isOffline = false;            // there is no network connection
  bool isMemoryTight = false;        // memory is short
  bool isMusicPlaying = false;       // music plays
  bool isWearingHeadphones = false;  // headphones are the sound output
  bool reducesMotion = false;        // the system's or Kibblet's reduce-motion switch is on
  bool isFocusModeOn = false;        // a Focus (do not disturb) is on
  bool isCapsLockOn = false;         // Caps Lock is on

  bool operator==(const PetSignals&) const = default;
};

}  // namespace kibblet
