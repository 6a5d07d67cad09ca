/*
 * Gives each outfit two texts: an identifier from toString and a readable title. fromString goes
 * the other way, searching the list from allOutfits for a name. A new outfit therefore needs an
 * entry in that list and a case in both switches.
 */
#include "pet/Outfit.h"

namespace kibblet {

// The array is static, so the returned reference stays valid and callers may keep it.
const std::array<Outfit, kOutfitCount>& allOutfits() {
  using enum Outfit;
  // Too many entries for kOutfitCount fail to compile, but too few would compile and fill the rest
  // with the enum's zero value, so the count and the list must change together.
  static constexpr std::array<Outfit, kOutfitCount> all = {
      bandana,    bowTie,     partyHat,     beanie,       cowboyHat, crown,
      sunglasses, topHat,     baseballCap,  flowerCrown,  wizardHat, chefHat,
      scarf,      bellCollar, heartGlasses, roundGlasses,
  };
  return all;
}

QString toString(Outfit outfit) {
  // The texts match the enumerator spelling, unlike those of title: bellCollar gives "bellCollar"
  // here and "Collar with a bell" there.
  switch (outfit) {
    case Outfit::bandana:
      return QStringLiteral("bandana");
    case Outfit::bowTie:
      return QStringLiteral("bowTie");
    case Outfit::partyHat:
      return QStringLiteral("partyHat");
    case Outfit::beanie:
      return QStringLiteral("beanie");
    case Outfit::cowboyHat:
      return QStringLiteral("cowboyHat");
    case Outfit::crown:
      return QStringLiteral("crown");
    case Outfit::sunglasses:
      return QStringLiteral("sunglasses");
    case Outfit::topHat:
      return QStringLiteral("topHat");
    case Outfit::baseballCap:
      return QStringLiteral("baseballCap");
    case Outfit::flowerCrown:
      return QStringLiteral("flowerCrown");
    case Outfit::wizardHat:
      return QStringLiteral("wizardHat");
    case Outfit::chefHat:
      return QStringLiteral("chefHat");
    case Outfit::scarf:
      return QStringLiteral("scarf");
    case Outfit::bellCollar:
      return QStringLiteral("bellCollar");
    case Outfit::heartGlasses:
      return QStringLiteral("heartGlasses");
    case Outfit::roundGlasses:
      return QStringLiteral("roundGlasses");
  }
  // Only a value outside the enumerators gets here, and it yields a null string.
  return {};
}

template <>
std::optional<Outfit> fromString<Outfit>(QStringView name) {
  // The search covers just the listed outfits, so one left out of allOutfits could not be found by
  // name.
  return caseNamed(allOutfits(), name);
}

// Wording for people, which can be changed without touching the identifiers that toString gives.
QString title(Outfit outfit) {
  switch (outfit) {
    case Outfit::bandana:
      return QStringLiteral("Red bandana");
    case Outfit::bowTie:
      return QStringLiteral("Bow tie");
    case Outfit::partyHat:
      return QStringLiteral("Party hat");
    case Outfit::beanie:
      return QStringLiteral("Beanie");
    case Outfit::cowboyHat:
      return QStringLiteral("Cowboy hat");
    case Outfit::crown:
      return QStringLiteral("Crown");
    case Outfit::sunglasses:
      return QStringLiteral("Sunglasses");
    case Outfit::topHat:
      return QStringLiteral("Top hat");
    case Outfit::baseballCap:
      return QStringLiteral("Baseball cap");
    case Outfit::flowerCrown:
      return QStringLiteral("Flower crown");
    case Outfit::wizardHat:
      return QStringLiteral("Wizard hat");
    case Outfit::chefHat:
      return QStringLiteral("Chef's hat");
    case Outfit::scarf:
      return QStringLiteral("Striped scarf");
    case Outfit::bellCollar:
      return QStringLiteral("Collar with a bell");
    case Outfit::heartGlasses:
      return QStringLiteral("Heart glasses");
    case Outfit::roundGlasses:
      return QStringLiteral("Round glasses");
  }
  return {};
}

}  // namespace kibblet
