#pragma once
// How the widget reads the snapshot the application leaves in the shared folder, and what it shows
// when there is none.
#include <QString>
#include <optional>

#include "shared/WidgetSnapshot.h"

namespace kibblet {

// The snapshot shown when no real one can be read: "Your pet is happy and full", 82 percent,
// no wish, "Today: 2 treats and a belly rub.".
const WidgetSnapshot& sampleSnapshot();

// Reads "WidgetSnapshot.json" in `containerFolder` afresh. Nothing when the folder is not given,
// or the file is missing, unreadable or not a valid snapshot.
std::optional<WidgetSnapshot> loadSnapshot(const QString& containerFolder);

}  // namespace kibblet
