#pragma once
// A terracotta oil lamp with a golden rim, a warm glow and a flickering flame, standing in front
// of the pet on Diwali while the pet is calm (the birthday cake takes its place on the pet's
// birthday). State-driven, inside the sprite layer.
#include <QColor>
#include <memory>
#include <optional>

#include "effects/CakeEffect.h"
#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"
#include "platform/layers/ShapeLayer.h"

namespace kibblet::effects {

class DiyaEffect {
 public:
  DiyaEffect();

  const std::shared_ptr<layers::Layer> layer;

  // On every frame: the lamp over the sprite's bounds `rect`, its flame still when `still`.
  void update(bool show, bool still, const layers::Rect& rect);

  // Whether the pet view shows the lamp: on Diwali, unless it is the pet's birthday, while the
  // pet is calm.
  static bool shows(PetState state, bool isDiwali, bool isBirthday) {
    return isDiwali && !isBirthday && calmStates.contains(state);
  }

 private:
  // A shape with the path and fill, outlined in the lamp's edge colour with round caps and joins.
  static std::shared_ptr<layers::ShapeLayer> makeShape(const layers::Path& path,
                                                       const std::optional<QColor>& fill,
                                                       double lineWidth);

  RebuildKey<> shown_;
};

}  // namespace kibblet::effects
