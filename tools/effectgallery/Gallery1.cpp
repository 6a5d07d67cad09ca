// Gallery rows: the state-driven pictures on the pet.
#include "effects/BathEffect.h"
#include "effects/DigEffect.h"
#include "effects/DriveEffect.h"
#include "effects/DugUpFileEffect.h"
#include "effects/HeadphonesEffect.h"
#include "effects/HeatEffect.h"
#include "effects/JuggleEffect.h"
#include "effects/LeashEffect.h"
#include "effects/MusicNotesEffect.h"
#include "effects/OfflineEffect.h"
#include "effects/PillowEffect.h"
#include "effects/ShoutEffect.h"
#include "effects/SniffEffect.h"
#include "effects/TrickEffect.h"
#include "effects/WaterBowlEffect.h"
#include "tools/effectgallery/Gallery.h"

namespace kibblet::gallery {
namespace {

// An effect of type T hosted in the sprite.
template <class T>
T& inSprite(Cell& c) {
  // The effect is built without arguments and owned by the cell's kept list, so the reference
  // stays valid for as long as that list does. The list holds shared pointers, so when it grows
  // for a later object, the effect itself stays where it is in memory.
  auto& e = c.make<T>();
  // As a child of the sprite the effect works in the sprite's own coordinates. That is why the
  // rows can pass c.rect, the sprite's bounds, straight to update, and why a transform set on the
  // sprite carries over to the effect. An effect placed in the root layer would have to convert
  // its points with inRoot first.
  c.sprite.addSublayer(e.layer);
  // Returning the effect lets a row call update in the same expression, after the layer is already
  // in the tree. Nothing here shows the effect yet: each row picks the state with its own update
  // arguments.
  return e;
}

// Flips the sprite left to right. Its anchor is at the bottom middle, so it turns about its own
// centre line and stays in place: on a sprite 103.5 wide, what was 10 from the left edge ends up
// 10 from the right. Layers inside the sprite flip with it, so the mirrored rows also pass true
// for the flag that their unmirrored twins pass as false. Each cell gets a new sprite, so the flip
// never reaches the next entry and needs no undoing.
void mirror(Cell& c) { c.sprite.setTransform(layers::AffineTransform::scale(-1, 1)); }

using Bath = BathEffect::Mode;
using Pose = HeadphonesEffect::Pose;
using Trick = TrickEffect::Mode;

// clang-format off
const Table rows(10, {
    {"bath: tub", PetState::bath, [](Cell& c) { inSprite<BathEffect>(c).update(Bath::tub, false, c.rect); }},
    {"bath: tub, still", PetState::bath, [](Cell& c) { inSprite<BathEffect>(c).update(Bath::tub, true, c.rect); }},
    {"bath: sparkles", PetState::idle, [](Cell& c) { inSprite<BathEffect>(c).update(Bath::sparkles, false, c.rect); }, 0.35},
    {"dig", PetState::dig, [](Cell& c) { inSprite<DigEffect>(c).update(true, false, c.rect); }, 0.3},
    {"dig, still", PetState::dig, [](Cell& c) { inSprite<DigEffect>(c).update(true, true, c.rect); }},
    {"dug-up file (clumps falling)", PetState::unearth, [](Cell& c) { inSprite<DugUpFileEffect>(c).update(true, false, c.rect); }, 0.2},
    {"drive: USB", PetState::sniff, [](Cell& c) { inSprite<DriveEffect>(c).update(DriveKind::drive, c.rect); }},
    {"drive: SD card", PetState::sniff, [](Cell& c) { inSprite<DriveEffect>(c).update(DriveKind::sdCard, c.rect); }},
    {"headphones: sitting", PetState::headphones, [](Cell& c) { inSprite<HeadphonesEffect>(c).update(true, Pose::sitting, c.rect); }},
    {"headphones: standing", PetState::dance, [](Cell& c) { inSprite<HeadphonesEffect>(c).update(true, Pose::standing, c.rect); }},
    {"leash", PetState::leash, [](Cell& c) { inSprite<LeashEffect>(c).update(true, c.rect); }},
    {"heat", PetState::hot, [](Cell& c) { inSprite<HeatEffect>(c).update(true, false, c.rect); }, 0.5},
    {"heat, still", PetState::hot, [](Cell& c) { inSprite<HeatEffect>(c).update(true, true, c.rect); }},
    {"juggle", PetState::juggle, [](Cell& c) { inSprite<JuggleEffect>(c).update(true, false, c.rect); }, 0.5},
    {"juggle, still", PetState::juggle, [](Cell& c) { inSprite<JuggleEffect>(c).update(true, true, c.rect); }},
    {"music notes", PetState::dance, [](Cell& c) { inSprite<MusicNotesEffect>(c).update(true, false, false, c.rect, 2); }, 1.3},
    {"music notes, mirrored", PetState::dance, [](Cell& c) { mirror(c); inSprite<MusicNotesEffect>(c).update(true, false, true, c.rect, 2); }, 1.3},
    {"music notes, still", PetState::dance, [](Cell& c) { inSprite<MusicNotesEffect>(c).update(true, true, false, c.rect, 2); }},
    {"shout", PetState::drum, [](Cell& c) { inSprite<ShoutEffect>(c).update(true, std::nullopt, false, c.rect); }},
    {"sniff", PetState::sniff, [](Cell& c) { inSprite<SniffEffect>(c).update(true, true, c.rect); }},
    {"offline", PetState::offline, [](Cell& c) { inSprite<OfflineEffect>(c).update(true, false, c.rect, 2, false); }, 0.35},
    {"offline, mirrored", PetState::offline, [](Cell& c) { mirror(c); inSprite<OfflineEffect>(c).update(true, false, c.rect, 2, true); }, 0.35},
    {"pillow", PetState::bedtime, [](Cell& c) { inSprite<PillowEffect>(c).update(true, false, c.rect); }},
    {"water bowl", PetState::drinkWater, [](Cell& c) { inSprite<WaterBowlEffect>(c).update(true, false, c.rect); }, 0.5},
    {"water bowl, still", PetState::drinkWater, [](Cell& c) { inSprite<WaterBowlEffect>(c).update(true, true, c.rect); }},
    {"trick: dead eyes", PetState::playDead, [](Cell& c) { inSprite<TrickEffect>(c).update(Trick::deadEyes, false, c.rect); }},
    {"trick: high five (popping)", PetState::highFive, [](Cell& c) { inSprite<TrickEffect>(c).update(Trick::highFive, false, c.rect); }, 0.2},
    {"trick: high five, still", PetState::highFive, [](Cell& c) { inSprite<TrickEffect>(c).update(Trick::highFive, true, c.rect); }},
});
// clang-format on

}  // namespace
}  // namespace kibblet::gallery
