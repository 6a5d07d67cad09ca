#pragma once
// The pet's 25 sounds, one recipe each, keyed by the sound's raw name.
#include "Synth.h"

#include <functional>
#include <map>
#include <string>

namespace soundgen {

// Every recipe, by name ("poke", "bellyRub", ...). Each builds the finished sound.
const std::map<std::string, std::function<Sound()>>& recipes();

}  // namespace soundgen
