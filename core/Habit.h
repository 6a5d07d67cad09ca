#pragma once
// The habit counters a diary day keeps. The raw name is the case name and the counter's key.
#include <array>
#include <cstddef>
#include <optional>

#include "core/RawName.h"

namespace kibblet {

enum class Habit {
  focusSessions,     // focus sessions finished
  focusMinutes,      // sampled minutes during a focus session
  breaks,            // times the user came back from a break
  walkNudges,        // walk nudges shown
  activeMinutes,     // sampled minutes
  lateNightMinutes,  // sampled minutes late at night
};

inline constexpr std::size_t kHabitCount = 6;

// Every habit in declared order.
const std::array<Habit, kHabitCount>& allHabits();

QString toString(Habit habit);
template <>
std::optional<Habit> fromString<Habit>(QStringView name);

}  // namespace kibblet
