#include "core/MacMood.h"

namespace kibblet {

const std::array<MacMood, kMacMoodCount>& allMacMoods() {
  using enum MacMood;
  static constexpr std::array<MacMood, kMacMoodCount> all = {
      hot, memoryTight, offline, diskFull, lowBattery, music,
  };
  return all;
}

QString toString(MacMood mood) {
  switch (mood) {
    case MacMood::hot:
      return QStringLiteral("hot");
    case MacMood::memoryTight:
      return QStringLiteral("memoryTight");
    case MacMood::offline:
      return QStringLiteral("offline");
    case MacMood::diskFull:
      return QStringLiteral("diskFull");
    case MacMood::lowBattery:
      return QStringLiteral("lowBattery");
    case MacMood::music:
      return QStringLiteral("music");
  }
  return {};
}

template <>
std::optional<MacMood> fromString<MacMood>(QStringView name) {
  return caseNamed(allMacMoods(), name);
}

}  // namespace kibblet
