/*
 * Gives each outfit two texts with different duties. The raw name comes from one table that serves
 * the list and the lookups in both directions; the title comes from a separate switch and is not
 * read back here.
 */
#include "core/Outfit.h"

namespace kibblet {

namespace {

// A setting saved under a name that is changed here no longer matches a row. A new outfit needs a
// row, a case in title() and a larger kOutfitCount.
constexpr auto kNames = rawNames<Outfit>({
    {Outfit::bandana, u"bandana"},
    {Outfit::bowTie, u"bowTie"},
    {Outfit::partyHat, u"partyHat"},
    {Outfit::beanie, u"beanie"},
    {Outfit::cowboyHat, u"cowboyHat"},
    {Outfit::crown, u"crown"},
    {Outfit::sunglasses, u"sunglasses"},
    {Outfit::topHat, u"topHat"},
    {Outfit::baseballCap, u"baseballCap"},
    {Outfit::flowerCrown, u"flowerCrown"},
    {Outfit::wizardHat, u"wizardHat"},
    {Outfit::chefHat, u"chefHat"},
    {Outfit::scarf, u"scarf"},
    {Outfit::bellCollar, u"bellCollar"},
    {Outfit::heartGlasses, u"heartGlasses"},
    {Outfit::roundGlasses, u"roundGlasses"},
});

}  // namespace

const std::array<Outfit, kOutfitCount>& allOutfits() { return kNames.cases(); }

QString toString(Outfit outfit) { return kNames.name(outfit); }

template <>
std::optional<Outfit> fromString<Outfit>(QStringView name) {
  // Titles are not searched: bowTie has a row, "Bow tie" has none.
  return kNames.find(name);
}

QString title(Outfit outfit) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // an outfit without a title.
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
  // Reached only by a value that is no enumerator, such as a cast integer.
  return {};
}

}  // namespace kibblet
