#include "core/Care.h"

namespace kibblet {

const std::array<Care, kCareCount>& allCares() {
  using enum Care;
  static constexpr std::array<Care, kCareCount> all = {
      feed, treat, pet, bellyRub, rubHeart, pounce, fetch, fling, bonk, tug, bath, trick,
  };
  return all;
}

QString toString(Care care) {
  switch (care) {
    case Care::feed:
      return QStringLiteral("feed");
    case Care::treat:
      return QStringLiteral("treat");
    case Care::pet:
      return QStringLiteral("pet");
    case Care::bellyRub:
      return QStringLiteral("bellyRub");
    case Care::rubHeart:
      return QStringLiteral("rubHeart");
    case Care::pounce:
      return QStringLiteral("pounce");
    case Care::fetch:
      return QStringLiteral("fetch");
    case Care::fling:
      return QStringLiteral("fling");
    case Care::bonk:
      return QStringLiteral("bonk");
    case Care::tug:
      return QStringLiteral("tug");
    case Care::bath:
      return QStringLiteral("bath");
    case Care::trick:
      return QStringLiteral("trick");
  }
  return {};
}

template <>
std::optional<Care> fromString<Care>(QStringView name) {
  return caseNamed(allCares(), name);
}

}  // namespace kibblet
