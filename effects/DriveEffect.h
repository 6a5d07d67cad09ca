#pragma once
// A USB drive or an SD card on the ground in front of the pet while it sniffs a newly mounted
// volume. State-driven by the kind, never animated; hiding keeps the drawing, so showing the
// same kind again on the same rectangle only unhides it.
#include <memory>
#include <optional>

#include "effects/RebuildKey.h"
#include "monitors/DriveKind.h"
#include "platform/layers/Layer.h"

namespace kibblet {

class DriveEffect {
 public:
  DriveEffect();
  DriveEffect(const DriveEffect&) = delete;
  DriveEffect& operator=(const DriveEffect&) = delete;

  const std::shared_ptr<layers::Layer> layer;

  // Shows the picture of `kind` in `rect`; no kind hides it.
  void update(std::optional<DriveKind> kind, const layers::Rect& rect);

 private:
  void drawCard(const layers::Rect& rect);
  void drawDrive(const layers::Rect& rect);

  effects::RebuildKey<DriveKind> shown_;
};

}  // namespace kibblet
