#pragma once
// The pet view's rules for what it passes to the effects whose input is more than "the pet is in
// state X": bath mode, headphones and their pose, the shout, the trick mode, the sniffed drive and
// the backing scale of text drawings.
#include <optional>

#include "core/PetSignals.h"
#include "core/PetState.h"
#include "effects/BathEffect.h"
#include "effects/HeadphonesEffect.h"
#include "effects/TrickEffect.h"
#include "monitors/DriveKind.h"

namespace kibblet::effects {

// The tub while bathing; sparkles while the brain marks the pet fresh from its bath.
std::optional<BathEffect::Mode> bathMode(PetState state, bool freshFromBath);

// Headphones show while trying them on, or while dancing with headphones as the sound output.
bool showsHeadphones(PetState state, const PetSignals& petSignals);
// Standing while dancing, sitting otherwise.
HeadphonesEffect::Pose headphonesPose(PetState state);

// The shout shows while drumming with typing and Caps Lock both on.
bool showsShout(PetState state, const PetSignals& petSignals);

// Dead eyes while playing dead; else the high five while the brain has the paw raised for one.
std::optional<TrickEffect::Mode> trickMode(PetState state, bool pawRaisedForHighFive);

// The drive picture while sniffing a drive: the kind the pet was sent to sniff, none when the
// sniffing is about something else or in another state.
std::optional<DriveKind> sniffedDrive(PetState state, std::optional<DriveKind> sentToSniff);

// The backing scale text drawings are made at: the window's, or 2 while in no window.
double backingScale(std::optional<double> windowScale);

}  // namespace kibblet::effects
