#pragma once
// The animal that now and then visits the pet on the Dock: a small brown bird with an orange
// breast that flutters down, hops and pecks, or a grey cat whose legs trot and whose tail sways.
// A per-frame effect in the pet view's root layer: placed on every frame, it fades in when the
// visitor arrives, beats the bird's wings while it comes down, plays the leaving (the bird flies
// up and away, the cat fades) and clears itself 1.1 s of media time after leaving.
#include <memory>
#include <optional>

#include "pet/PetFacing.h"
#include "pet/VisitorKind.h"
#include "platform/layers/Layer.h"

namespace kibblet::effects {

class VisitorEffect {
 public:
  // Seconds of media time from leaving until the drawing is cleared.
  static constexpr double kClearDelay = 1.1;
  static constexpr double kFadeIn = 0.3;
  // Seconds and height (unscaled pet points) of the bird's descent at the start of a visit.
  static constexpr double kDescent = 0.6;
  static constexpr double kStartHeight = 60;

  VisitorEffect();

  // The visitor, anchored at the point between its feet.
  const std::shared_ptr<layers::Layer> layer;
  // The bird's wing holder; none for the cat and while nothing is drawn.
  const std::shared_ptr<layers::Layer>& wing() const { return wing_; }
  bool isFlapping() const { return isFlapping_; }
  std::optional<VisitorKind> shownKind() const { return shownKind_; }
  double drawnSize() const { return drawnSize_; }
  bool isShown() const { return isShown_; }
  std::optional<double> leftAt() const { return leftAt_; }
  layers::Point lastAway() const { return lastAway_; }

  // On every frame. `kind`: the visitor, none when there is none (`gone` is then true);
  // `flight`: the bird's height above the walkway in unscaled pet points; `point`: the visitor's
  // place in the root layer; `angle` and `mirrored`: how an item standing on the Dock's edge
  // with the visitor's facing is turned and flipped; `size`: the pet's display height; `up`:
  // the unit vector away from the Dock's edge; `along`: the unit vector along the walkway;
  // `still`: reduced motion.
  void update(std::optional<VisitorKind> kind, double flight, PetFacing facing, layers::Point point,
              double angle, bool mirrored, double size, layers::Point up, layers::Point along,
              bool gone, bool still);

  // The bird's height above the walkway (unscaled pet points) `sinceStart` seconds into a visit:
  // 60 falling to 0 over 0.6 s along a smoothstep; always 0 for the cat and with reduced motion.
  static double flightHeight(VisitorKind kind, double sinceStart, bool reducesMotion);
  // The drawing's size for the pet's display height.
  static double drawnSizeFor(VisitorKind kind, double size);

 private:
  void leave(bool still, double size, layers::Point up);
  void rebuild(VisitorKind kind, bool still, double size);
  void setFlapping(bool on);
  void drawBird(bool still, double s);
  void drawCat(bool still, double s);

  std::shared_ptr<layers::Layer> wing_;
  bool isFlapping_ = false;
  std::optional<VisitorKind> shownKind_;
  double drawnSize_ = 0;
  std::optional<bool> drawnStill_;
  bool isShown_ = false;
  std::optional<double> leftAt_;
  layers::Point lastAway_;
};

}  // namespace kibblet::effects
