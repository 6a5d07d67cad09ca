#pragma once
// The reactions the user can switch on and off in Settings, with their settings texts.
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "core/RawName.h"

namespace kibblet {

enum class Reaction {
  typing,
  idle,
  wakeUp,
  focusMode,
  diskFull,
  hot,
  memory,
  offline,
  music,
  headphones,
  mute,
  breaks,
  water,
  trash,
  badges,
  bounces,
  drives,
  hangs,
  downloads,
  screenshot,
  battery,
  lateNight,
  bedtime,
  focusTimer,
  meetings,
  feeding,
  chase,
  holidays,
  lightMode,
  butterflies,
  visitors,
};

inline constexpr std::size_t kReactionCount = 31;

// Every reaction in declared order.
const std::array<Reaction, kReactionCount>& allReactions();

QString toString(Reaction reaction);
template <>
std::optional<Reaction> fromString<Reaction>(QStringView name);

// The settings title of the reaction's switch.
QString title(Reaction reaction);
// The explanation shown under the title.
QString detail(Reaction reaction);
// Whether the settings register the reaction switched on.
bool isOnByDefault(Reaction reaction);

}  // namespace kibblet
