// Which hat, outfit piece and shades the pet view puts on the pet.
#include "effects/Dressing.h"

#include <gtest/gtest.h>

#include "effects/OutfitEffect.h"

namespace kibblet::effects {
namespace {

using Style = HolidayHatEffect::Style;

// The size check pins the whole set while the two loops only sample it, so adding or removing a
// state fails here even when that state is in neither list. Change 44 together with the set.
TEST(DressingTest, DressableStates) {
  EXPECT_EQ(dressableStates.size(), 44);
  for (PetState s : {PetState::idle, PetState::dance, PetState::catchTreat, PetState::highFive,
                     PetState::bath, PetState::fall, PetState::dragged}) {
    EXPECT_TRUE(dressableStates.contains(s)) << toString(s).toStdString();
  }
  for (PetState s : {PetState::sleep, PetState::headphones, PetState::dig, PetState::juggle,
                     PetState::bellyRub, PetState::chaseTail, PetState::bedtime,
                     PetState::drinkWater, PetState::stuffed, PetState::eat}) {
    EXPECT_FALSE(dressableStates.contains(s)) << toString(s).toStdString();
  }
}

// Comparing two booleans for inequality passes just when one of them is true, so this fails for an
// outfit both effects draw and for one that neither draws. For the top hat hatStyle() has a value,
// so drawsPiece() must be false; for sunglasses it is the other way round.
TEST(DressingTest, EveryOutfitIsDrawnByExactlyOneEffect) {
  int hats = 0;
  for (Outfit o : allOutfits()) {
    const bool hat = hatStyle(o).has_value();
    EXPECT_NE(hat, OutfitEffect::drawsPiece(o)) << toString(o).toStdString();
    hats += hat;
  }
  // Moving an outfit from one effect to the other would still satisfy the loop above; the total
  // catches that.
  EXPECT_EQ(hats, 9);
  EXPECT_EQ(hatStyle(Outfit::topHat), Style::topHat);
  EXPECT_EQ(hatStyle(Outfit::chefHat), Style::chefHat);
  EXPECT_EQ(hatStyle(Outfit::flowerCrown), Style::flowerCrown);
  EXPECT_EQ(hatStyle(Outfit::sunglasses), std::nullopt);
}

// The rows fix the precedence: an undressed state or headphones give no hat, then the birthday
// wins, then a holiday with a hat of its own, then the outfit's hat.
TEST(DressingTest, HatStyleByPriority) {
  struct Case {
    const char* name;
    HatOccasion occasion;
    std::optional<Style> style;
  };
  // Occasions are filled by position: state, headphones, birthday, holiday, outfit. The two
  // booleans are neighbours, so swapping those members would still compile and quietly change what
  // the rows mean.
  const Case cases[] = {
      {"birthday beats Christmas",
       {PetState::idle, false, true, Holiday::christmas, Outfit::topHat},
       Style::partyHat},
      {"Christmas", {PetState::walk, false, false, Holiday::christmas, std::nullopt}, Style::santa},
      {"Halloween replaces the top hat",
       {PetState::idle, false, false, Holiday::halloween, Outfit::topHat},
       Style::witch},
      {"Thanksgiving",
       {PetState::sit, false, false, Holiday::thanksgiving, Outfit::crown},
       Style::pilgrim},
      {"Easter", {PetState::idle, false, false, Holiday::easter, std::nullopt}, Style::bunnyEars},
      {"Valentine's Day keeps the outfit's hat",
       {PetState::idle, false, false, Holiday::valentines, Outfit::topHat},
       Style::topHat},
      {"Diwali keeps the outfit's hat",
       {PetState::idle, false, false, Holiday::diwali, Outfit::topHat},
       Style::topHat},
      {"New Year keeps the outfit's hat",
       {PetState::idle, false, false, Holiday::newYear, Outfit::topHat},
       Style::topHat},
      {"an ordinary day",
       {PetState::idle, false, false, std::nullopt, Outfit::wizardHat},
       Style::wizardHat},
      {"no outfit", {PetState::idle, false, false, std::nullopt, std::nullopt}, std::nullopt},
      {"an outfit without a hat",
       {PetState::idle, false, false, Holiday::newYear, Outfit::scarf},
       std::nullopt},
      {"sunglasses are no hat",
       {PetState::idle, false, false, std::nullopt, Outfit::sunglasses},
       std::nullopt},
      {"headphones take the hat off, even on the birthday",
       {PetState::dance, true, true, Holiday::christmas, Outfit::topHat},
       std::nullopt},
      {"not dressed while asleep",
       {PetState::sleep, false, true, Holiday::christmas, Outfit::topHat},
       std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(hatStyle(c.occasion), c.style) << c.name;
}

// The outfit is handed through for a dressable state and dropped otherwise; juggle is one of the
// states dressableStates leaves out.
TEST(DressingTest, OutfitPieceAndShades) {
  EXPECT_EQ(outfitPieceOutfit(PetState::walk, Outfit::scarf), Outfit::scarf);
  EXPECT_EQ(outfitPieceOutfit(PetState::walk, Outfit::topHat), Outfit::topHat)
      << "the piece is given hat outfits too and stays empty for them";
  EXPECT_EQ(outfitPieceOutfit(PetState::juggle, Outfit::scarf), std::nullopt);
  EXPECT_EQ(outfitPieceOutfit(PetState::walk, std::nullopt), std::nullopt);

  struct Case {
    PetState state;
    bool squinting;
    std::optional<Outfit> outfit;
    std::optional<Outfit> shades;
  };
  // Shades need a dressable state, squinting and an outfit other than sunglasses. An idle pet
  // squinting in a scarf gets them; without the squint, or asleep, it gets none.
  const Case cases[] = {
      {PetState::idle, true, Outfit::scarf, Outfit::sunglasses},
      {PetState::idle, true, std::nullopt, Outfit::sunglasses},
      {PetState::idle, true, Outfit::topHat, Outfit::sunglasses},
      {PetState::idle, true, Outfit::sunglasses, std::nullopt},  // the piece draws them
      {PetState::idle, false, Outfit::scarf, std::nullopt},
      {PetState::sleep, true, Outfit::scarf, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shadesOutfit(c.state, c.squinting, c.outfit), c.shades)
        << toString(c.state).toStdString() << " squinting " << c.squinting;
  }
}

}  // namespace
}  // namespace kibblet::effects
