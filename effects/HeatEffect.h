#pragma once
// A Mac running hot, on the pet: a panting tongue, a paw waving a hand fan and sweat drops
// running down. State-driven, inside the sprite layer.
#include <memory>

#include "effects/RebuildKey.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Path.h"

namespace kibblet {

class HeatEffect {
 public:
  HeatEffect();
  HeatEffect(const HeatEffect&) = delete;
  HeatEffect& operator=(const HeatEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  void update(bool show, bool still, const layers::Rect& rect);

  // The teardrop filling `box`: its tip at the top middle, a round bottom.
  static layers::Path dropPath(const layers::Rect& box);

 private:
  void addTongue(bool still, const layers::Rect& rect, double lineWidth);
  void addFan(bool still, const layers::Rect& rect, double lineWidth);
  void addSweat(bool still, const layers::Rect& rect, double lineWidth);

  effects::RebuildKey<> shown_;
};

}  // namespace kibblet
