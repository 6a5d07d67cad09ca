#pragma once
// The outfits a pet can wear. The raw name is the case name; it is also how the wardrobe setting
// stores a chosen outfit.
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "core/RawName.h"

namespace kibblet {

enum class Outfit {
  bandana,
  bowTie,
  partyHat,
  beanie,
  cowboyHat,
  crown,
  sunglasses,
  topHat,
  baseballCap,
  flowerCrown,
  wizardHat,
  chefHat,
  scarf,
  bellCollar,
  heartGlasses,
  roundGlasses,
};

inline constexpr std::size_t kOutfitCount = 16;

// Every outfit in declared order.
const std::array<Outfit, kOutfitCount>& allOutfits();

QString toString(Outfit outfit);
template <>
std::optional<Outfit> fromString<Outfit>(QStringView name);

// The name the wardrobe shows.
QString title(Outfit outfit);

}  // namespace kibblet
