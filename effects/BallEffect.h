#pragma once
// The tennis ball of the fetch game. A loose ball in the pet view's root layer (thrown, flying,
// rolling, or held by the user's pointer) and a held ball inside the sprite layer (in the pet's
// mouth or at its paws), placed anew on every frame; the drawings are made again only when the
// ball's size changes. The flight's arithmetic is BallPhysics (pet/BallPhysics.h).
#include <memory>
#include <optional>

#include "core/PetState.h"
#include "platform/layers/Geometry.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class BallEffect {
 public:
  // Where the ball is drawn this frame.
  struct Placement {
    enum class Kind { loose, inMouth, atPaws };
    Kind kind = Kind::atPaws;
    // loose: a point of the root layer; inMouth: fractions of the sprite's bounds.
    layers::Point at;
    double angle = 0;  // loose: the ball's rotation in radians

    static Placement loose(layers::Point at, double angle) { return {Kind::loose, at, angle}; }
    static Placement inMouth(layers::Point at) { return {Kind::inMouth, at, 0}; }
    static Placement atPaws() { return {Kind::atPaws, {}, 0}; }
    friend bool operator==(const Placement&, const Placement&) = default;
  };

  BallEffect();
  BallEffect(const BallEffect&) = delete;
  BallEffect& operator=(const BallEffect&) = delete;

  // The loose ball's container, hosted in the root layer.
  const std::shared_ptr<layers::Layer> looseLayer;
  // The held ball's container, hosted in the sprite layer.
  const std::shared_ptr<layers::Layer> heldLayer;

  // Called on every frame: no placement hides both balls. `scale` is the pet's shown height and
  // sizes the loose ball; `rect` is the sprite's bounds and sizes the held ball.
  void update(const std::optional<Placement>& placement, double scale, const layers::Rect& rect);

  // The loose ball, inside looseLayer.
  const layers::Layer& loose() const { return *loose_; }
  // The held ball, inside heldLayer; its frame is where the user can grab it.
  const layers::Layer& held() const { return *held_; }
  // Whether the current placement is at the paws or in the mouth.
  bool isAtPaws() const { return isAtPaws_; }
  bool isInMouth() const { return isInMouth_; }

 private:
  struct DrawnSize {
    double loose = 0;
    double held = 0;
  };

  // Replaces the drawing in a ball layer with a ball of diameter `size`.
  static void drawBall(layers::Layer& layer, double size);

  std::shared_ptr<layers::Layer> loose_;
  std::shared_ptr<layers::Layer> held_;
  bool isAtPaws_ = false;
  bool isInMouth_ = false;
  DrawnSize drawnSize_;
};

namespace effects {

// Where the pet view takes the ball's placement from on a frame.
enum class BallSource {
  none,     // no ball shows
  pointer,  // loose at the user's pointer, not turned
  flight,   // loose along the throw (BallFlight), rolling as it travels
  mouth,    // in the pet's mouth
  paws,     // lying at the pet's paws
};

// The source for a frame: the pointer while the user holds the ball; by the pet's state
// otherwise. `carriesBall` tells whether a dragged or falling pet has the ball in its mouth.
BallSource ballSource(PetState state, bool isBallHeld, bool carriesBall);

}  // namespace effects
}  // namespace kibblet
