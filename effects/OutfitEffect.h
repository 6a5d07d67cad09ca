#pragma once
// An outfit piece that is not a hat (a bandana, a bow tie, a scarf, a bell collar, or one of three
// pairs of glasses), pinned to the pet's neck or eyes inside the sprite layer. Rebuilt only when
// the outfit or the sprite's bounds change and moved with the head on every frame without
// easing; it stays empty for the hat outfits, which the holiday hat draws. The pet view has two:
// the outfit piece and the shades the pet puts on while it squints.
#include <memory>
#include <optional>

#include "core/Outfit.h"
#include "effects/RebuildKey.h"
#include "platform/layers/Geometry.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"

namespace kibblet {

class OutfitEffect {
 public:
  // Where a piece sits on a sprite frame without a known head anchor, before its offset.
  static constexpr layers::Point kDefaultAnchor{0.61, 0.83};

  // Whether this effect draws the outfit (the hats are drawn by the holiday hat).
  static bool drawsPiece(Outfit outfit);
  // The piece's offset from the head anchor, in fractions of the sprite: the eyes for glasses,
  // the neck for everything else.
  static layers::Point offset(Outfit outfit);

  OutfitEffect();
  OutfitEffect(const OutfitEffect&) = delete;
  OutfitEffect& operator=(const OutfitEffect&) = delete;

  // The effect's layer, hosted in the sprite layer.
  const std::shared_ptr<layers::Layer> layer;

  // Called on every frame: no outfit, or a hat, hides the piece; otherwise the piece for the
  // sprite's bounds `rect`, placed at `anchor` (fractions of `rect`, or the default) plus the
  // outfit's offset.
  void update(std::optional<Outfit> outfit, std::optional<layers::Point> anchor,
              const layers::Rect& rect);

  // The current piece; none while hidden.
  const std::shared_ptr<layers::Layer>& piece() const { return piece_; }

 private:
  std::shared_ptr<layers::Layer> makePiece(Outfit outfit, double h);
  static void drawBandana(layers::Layer& piece, double h, double lw);
  static void drawBowTie(layers::Layer& piece, double h, double lw);
  static void drawSunglasses(layers::Layer& piece, double h, double lw);
  static void drawScarf(layers::Layer& piece, double h, double lw);
  static void drawBellCollar(layers::Layer& piece, double h, double lw);
  static void drawGlasses(layers::Layer& piece, double h, double lw, bool heart);
  // A heart filling `r`: its point at the bottom middle, its notch a quarter below the top.
  static layers::Path heartPath(const layers::Rect& r);

  effects::RebuildKey<Outfit> shown_;  // the bounds and outfit of the piece
  std::shared_ptr<layers::Layer> piece_;
};

}  // namespace kibblet
