#pragma once
// The conditions of the computer whose minutes a diary day counts. The raw name is the case name
// and the counter's key.
#include <array>
#include <cstddef>
#include <optional>

#include "core/RawName.h"

namespace kibblet {

enum class MacMood { hot, memoryTight, offline, diskFull, lowBattery, music };

inline constexpr std::size_t kMacMoodCount = 6;

// Every mood in declared order.
const std::array<MacMood, kMacMoodCount>& allMacMoods();

QString toString(MacMood mood);
template <>
std::optional<MacMood> fromString<MacMood>(QStringView name);

}  // namespace kibblet
