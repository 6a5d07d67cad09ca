/*
 * Draws one of two pictures into the effect layer, chosen by the mode: crosses over the eyes, or a
 * star with rays at the paw. An update hides the layer without a mode and redraws only when the
 * rebuild key reports a change. The star's pop is started as part of drawing it, so whether it
 * plays is decided from the mode that was shown before.
 */
#include "effects/TrickEffect.h"

#include <array>
#include <cmath>
#include <numbers>

#include "effects/Animations.h"
#include "effects/EffectColor.h"
#include "effects/EffectSizes.h"
#include "effects/Shapes.h"

namespace kibblet {

using effects::floorWidth;
using effects::keyframes;
using effects::makeShape;
using effects::rgb;
using layers::Path;
using layers::Point;
using layers::Rect;

namespace {

// Centre of an eye as fractions of the sprite rectangle, with the colour painted behind its cross.
struct Eye {
  double x, y;
  QColor patch;
};

const std::array<Eye, 2>& eyes() {
  static const std::array<Eye, 2> table{Eye{0.822, 0.31, rgb(0.96, 0.77, 0.46)},
                                        Eye{0.877, 0.35, rgb(0.97, 0.9, 0.78)}};
  return table;
}

struct Palette {
  QColor outline = effects::outlineBrown();
  QColor star = rgb(1, 0.88, 0.3);
  QColor starEdge = rgb(0.93, 0.55, 0.12);
};

const Palette& palette() {
  static const Palette p;
  return p;
}

}  // namespace

TrickEffect::TrickEffect() : layer(effects::makeEffectLayer()) {}

void TrickEffect::update(std::optional<Mode> mode, bool still, const Rect& rect) {
  if (!mode) {
    shown_.hide(*layer);
    return;
  }
  // Read before the key is given the new mode; afterwards the old one could not be compared.
  const std::optional<Mode> previous = shown_.extra();
  // Passes a constant instead of the still flag, so that toggling reduced motion does not by
  // itself redraw the picture.
  if (!shown_.show(*layer, rect, false, *mode)) return;
  if (*mode == Mode::highFive) {
    // A redraw for a new rectangle during the same high five finds the mode unchanged and does not
    // pop again.
    playHighFive(!still && previous != Mode::highFive, rect);
  } else {
    drawDeadEyes(rect);
  }
}

void TrickEffect::drawDeadEyes(const Rect& rect) {
  const double W = rect.width(), H = rect.height(), g = 0.06 * H;
  const double lw = floorWidth(0.018 * H, 0.6);
  for (const Eye& eye : eyes()) {
    const Point c{rect.minX() + eye.x * W, rect.minY() + eye.y * H};
    // The patch goes in before the cross so that it lies beneath it. At H = 100 the patch is 9 by
    // 7.2 and the cross 6 by 6, which leaves a margin all round.
    layer->addSublayer(makeShape(
        effects::ellipsePath({c.x - 0.75 * g, c.y - 0.6 * g, 1.5 * g, 1.2 * g}), eye.patch));
    Path cross;
    cross.moveTo({c.x - 0.5 * g, c.y - 0.5 * g});
    cross.lineTo({c.x + 0.5 * g, c.y + 0.5 * g});
    cross.moveTo({c.x - 0.5 * g, c.y + 0.5 * g});
    cross.lineTo({c.x + 0.5 * g, c.y - 0.5 * g});
    auto strokes = makeShape(cross, std::nullopt, palette().outline, lw);
    strokes->setLineCap(layers::LineCap::round);
    layer->addSublayer(strokes);
  }
}

void TrickEffect::playHighFive(bool animate, const Rect& rect) {
  const Palette& c = palette();
  const double W = rect.width(), H = rect.height(), r = 0.26 * H;
  auto holder = effects::makeHolder({rect.minX() + 0.75 * W, rect.minY() + 0.3 * H});
  // Star and rays are drawn about (0, 0), so the pop scales them about their common centre.
  holder->setBounds({-r, -r, 2 * r, 2 * r});  // origin at the centre
  layer->addSublayer(holder);

  auto star = makeShape(effects::starPath({0, 0}, 0.5 * r, 0.22 * r), c.star, c.starEdge,
                        floorWidth(0.014 * H, 0.5));
  star->setLineJoin(layers::LineJoin::round);
  holder->addSublayer(star);

  Path spokes;
  for (int k = 0; k < 8; ++k) {
    // Starting at 22.5° leaves no ray pointing straight up or sideways. At H = 100 the star's tips
    // reach 13 from the centre, and the rays run from 16.12 to 22.36.
    const double a = (22.5 + 45.0 * k) * std::numbers::pi / 180;
    spokes.moveTo({0.62 * r * std::cos(a), 0.62 * r * std::sin(a)});
    spokes.lineTo({0.86 * r * std::cos(a), 0.86 * r * std::sin(a)});
  }
  auto rays = makeShape(spokes, std::nullopt, c.starEdge, floorWidth(0.016 * H, 0.6));
  rays->setLineCap(layers::LineCap::round);
  holder->addSublayer(rays);

  if (!animate) return;
  layers::AnimationGroup pop;
  pop.add(keyframes("transform.scale", {0.2, 1.25, 1.0, 0.9}, {0, 0.3, 0.6, 1}));
  // Full opacity lasts until 0.7 of the 0.55 s, about 0.385 s, and then fades to 0.
  pop.add(keyframes("opacity", {1.0, 1.0, 1.0, 0.0}, {0, 0.3, 0.7, 1}));
  pop.duration = 0.55;
  pop.fillMode = layers::FillMode::forwards;
  pop.removedOnCompletion = false;  // the star stays invisible after its pop
  holder->addAnimation(pop, "pop");
  layers::BasicAnimation spread("transform.scale", 0.6, 1.3);
  // Multiplies with the holder's own scale, so the rays fly out further than the star. It lasts as
  // long as the pop, so the holder has faded out by the time it ends.
  spread.duration = 0.55;
  rays->addAnimation(spread, "spread");
}

}  // namespace kibblet
