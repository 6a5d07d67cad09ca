#pragma once
// A line segment the pets walk along.
#include "platform/layers/Geometry.h"

namespace kibblet {

struct Walkway {
  layers::Point start;
  layers::Point end;

  friend bool operator==(const Walkway&, const Walkway&) = default;
};

}  // namespace kibblet
