#pragma once
// The hat on the pet's head: a holiday's hat, the party hat on the pet's birthday, or the hat the
// pet wears as its outfit. Drawn inside the sprite layer, rebuilt only when the style or the
// sprite's bounds change, and moved to the head anchor on every frame without easing. Nothing of
// it animates, so it has no still form.
#include <array>
#include <memory>
#include <optional>

#include "effects/RebuildKey.h"
#include "platform/layers/Geometry.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class HolidayHatEffect {
 public:
  enum class Style {
    santa,
    witch,
    pilgrim,
    bunnyEars,
    partyHat,
    beanie,
    cowboyHat,
    crown,
    topHat,
    baseballCap,
    flowerCrown,
    wizardHat,
    chefHat,
  };
  static constexpr int kStyleCount = 13;
  // Every style in declared order.
  static const std::array<Style, kStyleCount>& allStyles();
  // The angle the style's hat is worn at: radians, counter-clockwise in the sprite's own frame,
  // where the pet faces right.
  static double tilt(Style style);

  // Where the hat sits on a sprite frame without a known head anchor (fractions of the sprite).
  static constexpr layers::Point kDefaultAnchor{0.61, 0.83};

  HolidayHatEffect();
  HolidayHatEffect(const HolidayHatEffect&) = delete;
  HolidayHatEffect& operator=(const HolidayHatEffect&) = delete;

  // The effect's layer, hosted in the sprite layer.
  const std::shared_ptr<layers::Layer> layer;

  // Called on every frame: no style hides the hat; otherwise the hat of `style` for the sprite's
  // bounds `rect`, moved so its base sits at `anchor` (fractions of `rect`, or the default).
  void update(std::optional<Style> style, std::optional<layers::Point> anchor,
              const layers::Rect& rect);

  // The container of the current hat (turned by the style's tilt); none while hidden.
  const std::shared_ptr<layers::Layer>& hat() const { return hat_; }

 private:
  std::shared_ptr<layers::Layer> makeHat(Style style, double h);
  static void drawSanta(layers::Layer& hat, double h, double lw);
  static void drawWitch(layers::Layer& hat, double h, double lw);
  static void drawPilgrim(layers::Layer& hat, double h, double lw);
  static void drawBunnyEars(layers::Layer& hat, double h, double lw);
  static void drawPartyHat(layers::Layer& hat, double h, double lw);
  static void drawBeanie(layers::Layer& hat, double h, double lw);
  static void drawCowboyHat(layers::Layer& hat, double h, double lw);
  static void drawCrown(layers::Layer& hat, double h, double lw);
  static void drawTopHat(layers::Layer& hat, double h, double lw);
  static void drawBaseballCap(layers::Layer& hat, double h, double lw);
  static void drawFlowerCrown(layers::Layer& hat, double h, double lw);
  static void drawWizardHat(layers::Layer& hat, double h, double lw);
  static void drawChefHat(layers::Layer& hat, double h, double lw);
  // A five-pointed star about `centre`, a point straight up, the inner corners at 0.45 × radius.
  static layers::Path wizardStar(layers::Point centre, double radius);

  effects::RebuildKey<Style> shown_;  // the bounds and style of the drawing
  std::shared_ptr<layers::Layer> hat_;
};

}  // namespace kibblet
