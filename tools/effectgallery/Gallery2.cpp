// Gallery rows: what the pet wears on its head and neck, and the props placed on every frame.
#include "effects/BallEffect.h"
#include "effects/BeachballEffect.h"
#include "effects/ButterflyEffect.h"
#include "effects/HolidayHatEffect.h"
#include "effects/MouthPoint.h"
#include "effects/OutfitEffect.h"
#include "effects/TreatEffect.h"
#include "tools/effectgallery/Gallery.h"

namespace kibblet::gallery {
namespace {

using layers::Point;
using Style = HolidayHatEffect::Style;

// The head crowns of the corgi's first idle (and walking) frame and its first sitting frame, as
// the pet view finds them, in fractions of the sprite.
constexpr Point standingCrown{0.732, 0.873};
// On a sprite of 103.5 x 69 this is about (68.6, 61.8), against (75.8, 60.2) for the standing
// crown: further back and slightly higher. Pose and crown therefore have to be changed together in
// a row.
constexpr Point sittingCrown{0.663, 0.895};

// The defaults belong together: standingCrown fits only the default idle pose, so a row with
// another pose passes its own crown. An empty crown shows the hat on a picture without a known
// head position. No time is given, so the entry keeps the default of 0.4 s.
Entry hat(const char* label, Style style, PetState pose = PetState::idle,
          std::optional<Point> crown = standingCrown) {
  // Style and crown are captured by value because the entry is stored at startup and built much
  // later, when the arguments of this call are gone.
  return {label, pose, [style, crown](Cell& c) {
            auto& e = c.make<HolidayHatEffect>();
            c.sprite.addSublayer(e.layer);
            e.update(style, crown, c.rect);
          }};
}

// Follows the same pairing of pose and crown as hat, with one piece for each entry.
Entry outfit(const char* label, Outfit piece, PetState pose = PetState::idle,
             std::optional<Point> crown = standingCrown) {
  return {label, pose, [piece, crown](Cell& c) {
            auto& e = c.make<OutfitEffect>();
            c.sprite.addSublayer(e.layer);
            e.update(piece, crown, c.rect);
          }};
}

// The moment of the fall is chosen by progress and not by the entry's time, which stays at its
// default. The label is written by hand, so it has to be kept equal to the number.
Entry treat(const char* label, double progress) {
  return {label, PetState::catchTreat, [progress](Cell& c) {
            auto& e = c.make<TreatEffect>();
            c.sprite.addSublayer(e.layer);
            // The mouth is derived from the crown, here the one of the idle frame, although the
            // picture shows the catching pose.
            e.update(progress, effects::mouthPoint(standingCrown), c.rect);
          }};
}

// Nothing reads this object; its constructor registers the rows before main starts. The number 20
// puts them after the table numbered 10 and before the one numbered 30.
const Table rows(
    20,
    {
        hat("hat: santa", Style::santa),
        hat("hat: witch", Style::witch),
        hat("hat: pilgrim", Style::pilgrim),
        hat("hat: bunny ears", Style::bunnyEars),
        hat("hat: party hat", Style::partyHat),
        hat("hat: beanie", Style::beanie),
        hat("hat: cowboy hat", Style::cowboyHat),
        hat("hat: crown", Style::crown),
        hat("hat: top hat", Style::topHat),
        hat("hat: baseball cap", Style::baseballCap),
        hat("hat: flower crown", Style::flowerCrown),
        hat("hat: wizard hat", Style::wizardHat),
        hat("hat: chef's hat", Style::chefHat),
        hat("hat: santa, walking", Style::santa, PetState::walk, Point{0.725, 0.873}),
        hat("hat: party hat, sitting", Style::partyHat, PetState::sit, sittingCrown),
        hat("hat: top hat, no head anchor", Style::topHat, PetState::idle, std::nullopt),
        outfit("outfit: bandana", Outfit::bandana),
        outfit("outfit: bow tie", Outfit::bowTie),
        outfit("outfit: sunglasses", Outfit::sunglasses),
        outfit("outfit: scarf", Outfit::scarf),
        outfit("outfit: bell collar", Outfit::bellCollar),
        outfit("outfit: heart glasses", Outfit::heartGlasses),
        outfit("outfit: round glasses", Outfit::roundGlasses),
        outfit("outfit: bow tie, sitting", Outfit::bowTie, PetState::sit, sittingCrown),
        outfit("outfit: bandana, no head anchor", Outfit::bandana, PetState::idle, std::nullopt),
        {"outfit: scarf + shades (squinting)", PetState::idle,
         [](Cell& c) {
           // One update call takes a single piece, so wearing two at once needs two effects.
           auto& piece = c.make<OutfitEffect>();
           auto& shades = c.make<OutfitEffect>();
           c.sprite.addSublayer(piece.layer);
           // Added last, so the shades are drawn over the scarf where they meet.
           c.sprite.addSublayer(shades.layer);
           piece.update(Outfit::scarf, standingCrown, c.rect);
           shades.update(Outfit::sunglasses, standingCrown, c.rect);
         }},
        {"ball: loose, rolling", PetState::watchBall,
         [](Cell& c) {
           // The ball has two layers with different parents: the loose one in the root, the held
           // one in the sprite. Every ball row attaches both, whichever placement it shows.
           auto& e = c.make<BallEffect>();
           c.root.addSublayer(e.looseLayer);
           c.sprite.addSublayer(e.heldLayer);
           // Puts the ball's point just above the sprite's bottom edge: 0.075 * 69 = 5.175 for a
           // sprite 69 high.
           const double r = 0.075 * c.rect.height();
           // A loose ball is placed in root coordinates. With the sprite's left bottom corner at
           // (48.25, 34) in the root, the sprite point (123.5, 5.175) becomes (171.75, 39.175),
           // still inside the cell, which is 200 wide.
           e.update(BallEffect::Placement::loose(c.inRoot({c.rect.maxX() + 20, r}), -0.9),
                    c.rect.height(), c.rect);
         }},
        {"ball: loose, in the air", PetState::watchBall,
         [](Cell& c) {
           auto& e = c.make<BallEffect>();
           c.root.addSublayer(e.looseLayer);
           c.sprite.addSublayer(e.heldLayer);
           e.update(BallEffect::Placement::loose(
                        c.inRoot({c.rect.maxX() + 10, c.rect.height() * 1.1}), 2),
                    c.rect.height(), c.rect);
         }},
        {"ball: in the mouth", PetState::pickUpBall,
         [](Cell& c) {
           auto& e = c.make<BallEffect>();
           c.root.addSublayer(e.looseLayer);
           c.sprite.addSublayer(e.heldLayer);
           // No inRoot here: the mouth point comes from a crown given in fractions of the sprite,
           // and the held layer is the sprite's child.
           e.update(BallEffect::Placement::inMouth(effects::mouthPoint(standingCrown)),
                    c.rect.height(), c.rect);
         }},
        {"ball: in the mouth, no head anchor", PetState::pickUpBall,
         [](Cell& c) {
           auto& e = c.make<BallEffect>();
           c.root.addSublayer(e.looseLayer);
           c.sprite.addSublayer(e.heldLayer);
           // Asks mouthPoint for its answer when the head was not found, which is the case this
           // row exists to show.
           e.update(BallEffect::Placement::inMouth(effects::mouthPoint(std::nullopt)),
                    c.rect.height(), c.rect);
         }},
        {"ball: at the paws", PetState::dropBall,
         [](Cell& c) {
           auto& e = c.make<BallEffect>();
           c.root.addSublayer(e.looseLayer);
           c.sprite.addSublayer(e.heldLayer);
           e.update(BallEffect::Placement::atPaws(), c.rect.height(), c.rect);
         }},
        {"beach ball", PetState::tiltAtBall,
         [](Cell& c) {
           auto& e = c.make<BeachballEffect>();
           c.sprite.addSublayer(e.layer);
           e.update(true, false, c.rect);
         },
         0.1},
        {"butterfly", PetState::watchButterfly,
         [](Cell& c) {
           auto& e = c.make<ButterflyEffect>();
           c.root.addSublayer(e.layer);
           // The butterfly's layer is in the root, so its point is converted too: (115.5, 75.9) in
           // a sprite of 103.5 x 69 becomes (163.75, 109.9).
           e.update(c.inRoot({c.rect.maxX() + 12, c.rect.height() * 1.1}), c.rect.height(), false,
                    0, {0, 1});
         },
         0.48},  // wings open
        {"butterfly: still", PetState::watchButterfly,
         [](Cell& c) {
           auto& e = c.make<ButterflyEffect>();
           c.root.addSublayer(e.layer);
           // Same place as in the moving entry, so the two cells differ only in the still flag and
           // the time.
           e.update(c.inRoot({c.rect.maxX() + 12, c.rect.height() * 1.1}), c.rect.height(), true, 0,
                    {0, 1});
         }},
        {"butterfly: flying off (0.25 s)", PetState::watchButterfly,
         [](Cell& c) {
           auto& e = c.make<ButterflyEffect>();
           c.root.addSublayer(e.layer);
           // The butterfly has to be present before it can leave, so this first update gives it a
           // position to fly off from.
           e.update(c.inRoot({c.rect.maxX() - 20, c.rect.height() * 0.9}), c.rect.height(), false,
                    0, {0, 1});
           // The empty position sends it away. The clock does not move while an entry is built, so
           // the 0.25 s of the label are counted from this call.
           e.update(std::nullopt, c.rect.height(), false, 0, {0, 1});
         },
         0.25},
        treat("treat: falling (t = 0.55)", 0.55),
        treat("treat: t = 0.8", 0.8),
        treat("treat: t = 0.95", 0.95),
    });

}  // namespace
}  // namespace kibblet::gallery
