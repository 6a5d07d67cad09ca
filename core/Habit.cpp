#include "core/Habit.h"

namespace kibblet {

const std::array<Habit, kHabitCount>& allHabits() {
  using enum Habit;
  static constexpr std::array<Habit, kHabitCount> all = {
      focusSessions, focusMinutes, breaks, walkNudges, activeMinutes, lateNightMinutes,
  };
  return all;
}

QString toString(Habit habit) {
  switch (habit) {
    case Habit::focusSessions:
      return QStringLiteral("focusSessions");
    case Habit::focusMinutes:
      return QStringLiteral("focusMinutes");
    case Habit::breaks:
      return QStringLiteral("breaks");
    case Habit::walkNudges:
      return QStringLiteral("walkNudges");
    case Habit::activeMinutes:
      return QStringLiteral("activeMinutes");
    case Habit::lateNightMinutes:
      return QStringLiteral("lateNightMinutes");
  }
  return {};
}

template <>
std::optional<Habit> fromString<Habit>(QStringView name) {
  return caseNamed(allHabits(), name);
}

}  // namespace kibblet
