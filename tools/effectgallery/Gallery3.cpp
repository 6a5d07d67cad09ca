// Gallery rows: the decorations for special days, the one-shot bursts (each at a few moments of
// its flight), the lightning and the visitors.
#include <numbers>

#include "effects/BatsEffect.h"
#include "effects/CakeEffect.h"
#include "effects/CameraFlash.h"
#include "effects/ConfettiEffect.h"
#include "effects/DiyaEffect.h"
#include "effects/DizzyStarsEffect.h"
#include "effects/DustPuff.h"
#include "effects/FireworksEffect.h"
#include "effects/HeartsEffect.h"
#include "effects/KeycapEffect.h"
#include "effects/LightningEffect.h"
#include "effects/VisitorEffect.h"
#include "platform/MonotonicClock.h"
#include "tools/effectgallery/Gallery.h"

namespace kibblet::gallery {
namespace {

using effects::BatsEffect;
using effects::CakeEffect;
using effects::CameraFlash;
using effects::ConfettiEffect;
using effects::DiyaEffect;
using effects::DizzyStarsEffect;
using effects::DustPuff;
using effects::FireworksEffect;
using effects::HeartsEffect;
using effects::KeycapEffect;
using effects::LightningEffect;
using effects::VisitorEffect;
using layers::Point;

// The top centre of the sprite, where the holiday bursts start.
Point top(const Cell& c) { return c.inRoot({c.rect.midX(), c.rect.maxY()}); }
// The crown of the head, where the dizzy stars circle.
Point crown(const Cell& c) { return c.inRoot({0.61 * c.rect.width(), 0.97 * c.rect.height()}); }

// The time goes into both the label and the entry, so the two cannot differ. The lambda doesn't
// need it: the burst starts when the entry is built, and the clock is then advanced by t before
// the picture is taken.
Entry confetti(double t) {
  return {QString("confetti %1 s").arg(t), PetState::jump,
          [](Cell& c) {
            // The generator is shared by all entries of a run, so the numbers drawn here depend on
            // what earlier rows drew. Adding or moving a row can change the pictures of later
            // ones.
            auto& e = c.make<ConfettiEffect>(c.random);
            c.root.addSublayer(e.layer);
            e.burst(top(c), c.scale);
          },
          t};
}

// Each call makes an entry with its own effect, so the three moments come from three separate
// flights and not from one that goes on.
Entry bats(double t) {
  return {QString("bats %1 s").arg(t), PetState::jump,
          [](Cell& c) {
            auto& e = c.make<BatsEffect>();
            c.root.addSublayer(e.layer);
            e.play(2, top(c), c.scale);
          },
          t};
}

Entry dizzy(double t) {
  return {QString("dizzy stars %1 s").arg(t), PetState::chaseTail,
          [](Cell& c) {
            auto& e = c.make<DizzyStarsEffect>();
            c.root.addSublayer(e.layer);
            // The stars' layer is in the root, and crown already returns a root point: about
            // (111.4, 100.9) for a sprite of 103.5 x 69 standing at y = 34.
            e.play(crown(c), c.scale);
          },
          t};
}

Entry flash(double t) {
  return {QString("camera flash %1 s").arg(t), PetState::pose,
          [](Cell& c) {
            auto& e = c.make<CameraFlash>();
            c.root.addSublayer(e.layer);
            // The frame is the sprite's rectangle in the root layer, where the flash is drawn. The
            // bounds in c.rect start at (0, 0) and would put it in the cell's corner.
            e.flash(c.sprite.frame());
          },
          t};
}

// The edge is used for the label only; the angle decides where the puff starts, so both have to
// name the same side.
Entry dust(const char* edge, double angle, double t) {
  return {QString("dust, %1 dock %2 s").arg(edge).arg(t), PetState::idle,
          [angle](Cell& c) {
            auto& e = c.make<DustPuff>();
            c.root.addSublayer(e.layer);
            const layers::Rect f = c.sprite.frame();
            // Angle 0 starts the puff at the middle of the sprite's bottom edge, every other angle
            // at the middle of its left edge. With the frame at (48.25, 34) and 103.5 x 69 in
            // size, that is (100, 34) or (48.25, 68.5).
            const Point at = angle == 0 ? Point{f.midX(), f.minY()} : Point{f.minX(), f.midY()};
            e.puff(at, angle, c.scale);
          },
          t};
}

Entry fireworks(const char* name, bool warm, double t) {
  return {
      QString("fireworks, %1 %2 s").arg(name).arg(t), PetState::celebrate,
      [warm](Cell& c) {
        auto& e = c.make<FireworksEffect>();
        c.root.addSublayer(e.layer);
        // An empty palette leaves the choice of colours to the effect.
        const auto palette = warm ? std::optional(FireworksEffect::warmPalette()) : std::nullopt;
        // The three bursts are started at the same clock time, and shotPoint gives each its place
        // from its number.
        for (int shot = 0; shot < 3; ++shot)
          e.burst(palette, FireworksEffect::shotPoint(shot, c.sprite.frame(), c.scale), c.scale);
      },
      t};
}

Entry keycaps(double t) {
  return {QString("keycaps %1 s").arg(t), PetState::drum,
          [](Cell& c) {
            // The effect gets a clock of its own, separate from the one that drives the
            // animations. It is made through the cell so that it is kept alive along with the
            // effect that uses it.
            auto& clock = c.make<platform::ManualClock>();
            auto& e = c.make<KeycapEffect>(clock, c.random);
            c.root.addSublayer(e.layer);
            const double w = c.rect.width(), h = c.rect.height();
            for (int i = 0; i < 3; ++i) {
              // Runs from the sprite's right side to a point above and beyond it: (135.2, 65.7) to
              // (153.8, 109.9) in the root for a sprite of 103.5 x 69.
              e.spawn(c.inRoot({0.84 * w, 0.46 * h}), c.inRoot({1.02 * w, 1.1 * h}), c.scale, 2);
              // Spaces the spawns 0.2 s apart on the effect's clock only. The animation clock
              // stands still during the build.
              clock.advance(0.2);
            }
          },
          t};
}

// The burst uses burstLayer in the root, while the drifting hearts use the effect's other layer
// inside the sprite.
Entry heartBurst(double t) {
  return {QString("hearts, burst %1 s").arg(t), PetState::jump,
          [](Cell& c) {
            auto& e = c.make<HeartsEffect>();
            c.root.addSublayer(e.burstLayer);
            e.burst(top(c), c.scale);
          },
          t};
}

Entry lightning(const QString& label, PetState pose, std::optional<LightningEffect::Mode> mode,
                bool still) {
  return {label, pose, [mode, still](Cell& c) {
            auto& e = c.make<LightningEffect>(c.random);
            // The glow is inserted relative to the sprite, so the sprite must already be in the
            // root when the entry is built. The bolts are added last and lie on top.
            c.root.insertSublayer(e.glow, &c.sprite);
            c.root.addSublayer(e.bolts);
            e.update(mode, still, c.sprite.frame());
          }};
}

// A visitor facing left, `flight` unscaled points above the walkway: a bird right of the pet, a cat
// (too big to stand beside it in a cell) alone; optionally one frame after it left.
Entry visitor(const QString& label, VisitorKind kind, double flight, bool still, double time,
              bool leaves = false) {
  // Without a pose the sprite stays empty, but it keeps its frame, which still gives the cat its
  // position and size.
  const auto pose = kind == VisitorKind::bird ? std::optional(PetState::idle) : std::nullopt;
  return {
      label, pose,
      [=](Cell& c) {
        auto& e = c.make<VisitorEffect>();
        c.root.addSublayer(e.layer);
        const layers::Rect f = c.sprite.frame();
        const double size = f.height();
        // The bird stands halfway between the sprite's right edge and the cell's: (151.75 + 200) /
        // 2 = 175.875. The cat takes the sprite's middle, 100.
        const double x =
            kind == VisitorKind::bird ? (f.maxX() + c.root.bounds().maxX()) / 2 : f.midX();
        // The factor is the size scale that main uses for the sprite, so the two have to change
        // together. A flight of 30 gives 34 + 45 = 79, while update gets the unscaled 30.
        const Point at{x, f.minY() + flight * 1.5};
        // One call stands for one frame of the pet view. An empty kind also turns on the flag
        // computed as !k, so absence is told in both arguments.
        auto frame = [&](std::optional<VisitorKind> k) {
          e.update(k, flight, PetFacing::backward, at, 0, true, size, {0, 1}, {1, 0}, !k, still);
        };
        // The visitor is shown first even when it leaves, because the second frame needs one that
        // was there.
        frame(kind);
        if (leaves) frame(std::nullopt);
      },
      time};
}

const Table rows(
    30,
    {
        {"cake", PetState::sit,
         [](Cell& c) {
           auto& e = c.make<CakeEffect>();
           c.sprite.addSublayer(e.layer);
           e.update(true, false, c.rect);
         }},
        {"diya", PetState::idle,
         [](Cell& c) {
           auto& e = c.make<DiyaEffect>();
           c.sprite.addSublayer(e.layer);
           e.update(true, false, c.rect);
         }},
        confetti(0.3),
        confetti(0.9),
        confetti(1.5),
        bats(0.3),
        bats(0.8),
        bats(1.3),
        dizzy(0.15),
        dizzy(0.6),
        dizzy(1.05),
        flash(0.07),
        flash(0.25),
        dust("bottom", 0, 0.1),
        dust("bottom", 0, 0.3),
        dust("left", -std::numbers::pi / 2, 0.3),
        fireworks("default", false, 0.3),
        fireworks("default", false, 0.8),
        fireworks("warm", true, 0.5),
        keycaps(0.2),
        keycaps(0.7),
        {"hearts, drift", PetState::idle,
         [](Cell& c) {
           // Drifting hearts are placed from the sprite's bounds, so their layer goes into the
           // sprite and not the root.
           auto& e = c.make<HeartsEffect>();
           c.sprite.addSublayer(e.layer);
           e.drift(true, false, c.rect);
         },
         1.0},
        {"hearts, drift still", PetState::idle,
         [](Cell& c) {
           auto& e = c.make<HeartsEffect>();
           c.sprite.addSublayer(e.layer);
           e.drift(true, true, c.rect);
         }},
        heartBurst(0.25),
        heartBurst(0.7),
        {"hearts, floating", PetState::bellyRub,
         [](Cell& c) {
           // Three hearts side by side, at 41.4, 51.75 and 62.1 across a sprite 103.5 wide, all at
           // the same height and started together.
           auto& e = c.make<HeartsEffect>();
           c.root.addSublayer(e.burstLayer);
           for (double x : {0.4, 0.5, 0.6})
             e.floatHeart(c.inRoot({x * c.rect.width(), 0.62 * c.rect.height()}), c.scale);
         },
         0.6},
        lightning("lightning, charging", PetState::fastWalk, LightningEffect::Mode::charging(),
                  false),
        lightning("lightning, strike 0.3", PetState::jump, LightningEffect::Mode::strike(0.3),
                  false),
        lightning("lightning, still", PetState::fastWalk, LightningEffect::Mode::charging(), true),
        visitor("bird, coming down", VisitorKind::bird, 30, false, 0.43),
        visitor("bird, pecking", VisitorKind::bird, 0, false, 0.6),
        visitor("bird, flying off", VisitorKind::bird, 0, false, 0.4, true),
        visitor("cat", VisitorKind::cat, 0, false, 0.45),
        visitor("cat, still", VisitorKind::cat, 0, true, 0.4),
    });

}  // namespace
}  // namespace kibblet::gallery
