#pragma once
// The system sound that stands in for a pet sound when Kibblet carries no file for it.
#include "core/PetSound.h"

#include <QString>

namespace kibblet {

// "Pop", "Submarine", "Purr", ... (the player maps these names to the desktop's own sounds).
QString systemSoundName(PetSound sound);

}  // namespace kibblet
