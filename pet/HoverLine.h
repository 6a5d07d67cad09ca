#pragma once
// The line a pet says when the pointer comes to rest on it: about what it is doing, or, while it
// idles, walks or sits, about the computer, its needs or itself.
#include <QString>
#include <optional>

#include "core/PetSignals.h"
#include "core/PetState.h"

namespace kibblet {

// `name` is the pet's name, `needLine` a short phrase about its most urgent need without final
// punctuation ("Could use a snack"). A pure function.
QString hoverLine(PetState state, const PetSignals& petSignals, const std::optional<QString>& name,
                  const std::optional<QString>& needLine);

}  // namespace kibblet
