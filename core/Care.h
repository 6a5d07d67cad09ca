#pragma once
// The kinds of care a user gives the pet. The raw name is the case name; it is also the key of
// the diary's care counters.
#include <array>
#include <cstddef>
#include <optional>

#include "core/RawName.h"

namespace kibblet {

enum class Care {
  feed,
  treat,
  pet,
  bellyRub,
  rubHeart,
  pounce,
  fetch,
  fling,
  bonk,
  tug,
  bath,
  trick
};

inline constexpr std::size_t kCareCount = 12;

// Every kind in declared order.
const std::array<Care, kCareCount>& allCares();

QString toString(Care care);
template <>
std::optional<Care> fromString<Care>(QStringView name);

}  // namespace kibblet
