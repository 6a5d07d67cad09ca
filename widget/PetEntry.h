#pragma once
// One entry of the widget's timeline: what to show, from when.
#include <QDateTime>

#include "shared/WidgetSnapshot.h"

namespace kibblet {

struct PetEntry {
  QDateTime date;
  WidgetSnapshot snapshot;

  bool operator==(const PetEntry&) const = default;
};

}  // namespace kibblet
