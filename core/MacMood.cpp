/*
 * Keeps one compile-time table that pairs each mood with its raw name; the list of moods and the
 * lookups in both directions all read it, so they agree.
 */
#include "core/MacMood.h"

namespace kibblet {

namespace {

constexpr auto kNames = rawNames<MacMood>({
    {MacMood::hot, u"hot"},
    {MacMood::memoryTight, u"memoryTight"},
    {MacMood::offline, u"offline"},
    {MacMood::diskFull, u"diskFull"},
    {MacMood::lowBattery, u"lowBattery"},
    {MacMood::music, u"music"},
});

}  // namespace

const std::array<MacMood, kMacMoodCount>& allMacMoods() { return kNames.cases(); }

QString toString(MacMood mood) { return kNames.name(mood); }

template <>
std::optional<MacMood> fromString<MacMood>(QStringView name) {
  return kNames.find(name);
}

}  // namespace kibblet
