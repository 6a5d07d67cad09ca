/*
 * Turns the frame's state, day and wardrobe into what each dressing effect should draw, without
 * keeping anything between calls. The frame's hat is settled by the first rule that applies, and
 * only the last rule hands over to the plain outfit mapping.
 */
#include "effects/Dressing.h"

namespace kibblet::effects {

std::optional<HolidayHatEffect::Style> hatStyle(Outfit outfit) {
  using Style = HolidayHatEffect::Style;
  // There is no default case, so a compiler that checks enum switches can point out an outfit
  // added later.
  switch (outfit) {
    case Outfit::partyHat:
      return Style::partyHat;
    case Outfit::beanie:
      return Style::beanie;
    case Outfit::cowboyHat:
      return Style::cowboyHat;
    case Outfit::crown:
      return Style::crown;
    case Outfit::topHat:
      return Style::topHat;
    case Outfit::baseballCap:
      return Style::baseballCap;
    case Outfit::flowerCrown:
      return Style::flowerCrown;
    case Outfit::wizardHat:
      return Style::wizardHat;
    case Outfit::chefHat:
      return Style::chefHat;
    case Outfit::bandana:
    case Outfit::bowTie:
    case Outfit::sunglasses:
    case Outfit::scarf:
    case Outfit::bellCollar:
    case Outfit::heartGlasses:
    case Outfit::roundGlasses:
      break;
  }
  return std::nullopt;
}

std::optional<HolidayHatEffect::Style> hatStyle(const HatOccasion& occasion) {
  using Style = HolidayHatEffect::Style;
  if (!dressableStates.contains(occasion.state) || occasion.headphonesShown) return std::nullopt;
  if (occasion.isBirthday) return Style::partyHat;
  // A holiday with a hat beats the outfit, but one without falls through: a crown is replaced at
  // Christmas and stays on at Diwali.
  if (occasion.holiday) {
    switch (*occasion.holiday) {
      case Holiday::christmas:
        return Style::santa;
      case Holiday::halloween:
        return Style::witch;
      case Holiday::thanksgiving:
        return Style::pilgrim;
      case Holiday::easter:
        return Style::bunnyEars;
      case Holiday::valentines:
      case Holiday::diwali:
      case Holiday::newYear:
        break;
    }
  }
  if (!occasion.outfit) return std::nullopt;
  return hatStyle(*occasion.outfit);
}

std::optional<Outfit> outfitPieceOutfit(PetState state, std::optional<Outfit> outfit) {
  if (!dressableStates.contains(state)) return std::nullopt;
  return outfit;
}

std::optional<Outfit> shadesOutfit(PetState state, bool isSquinting, std::optional<Outfit> outfit) {
  // An empty outfit compares unequal to sunglasses, so a pet wearing nothing still gets the
  // shades, as does one in heartGlasses.
  if (!isSquinting || !dressableStates.contains(state) || outfit == Outfit::sunglasses) {
    return std::nullopt;
  }
  return Outfit::sunglasses;
}

}  // namespace kibblet::effects
