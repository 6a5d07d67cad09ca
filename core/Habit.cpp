/*
 * Serves the ordered list, the name of a habit and the lookup by name from one compile-time table,
 * so a row added there reaches all three.
 */
#include "core/Habit.h"

namespace kibblet {

namespace {

constexpr auto kNames = rawNames<Habit>({
    {Habit::focusSessions, u"focusSessions"},
    {Habit::focusMinutes, u"focusMinutes"},
    {Habit::breaks, u"breaks"},
    {Habit::walkNudges, u"walkNudges"},
    {Habit::activeMinutes, u"activeMinutes"},
    {Habit::lateNightMinutes, u"lateNightMinutes"},
});

}  // namespace

const std::array<Habit, kHabitCount>& allHabits() { return kNames.cases(); }

QString toString(Habit habit) { return kNames.name(habit); }

template <>
std::optional<Habit> fromString<Habit>(QStringView name) {
  return kNames.find(name);
}

}  // namespace kibblet
