#pragma once
// The remembered inputs of a state-driven drawing and the show and hide steps built on them.
//
// A state-driven effect calls show() on every update that shows it: the layer is unhidden, and
// only when the rectangle, the still flag or the extra input (a mode, kind, pose or scale)
// differs from the drawing's does show() empty the layer, set its frame and ask for a rebuild.
// hide() hides the layer, drops the drawing and forgets the rectangle and the extra input, so
// the next show() builds from scratch and the animations start over.
#include <optional>
#include <variant>

#include "platform/layers/Layer.h"

namespace kibblet::effects {

template <class Extra = std::monostate>
class RebuildKey {
 public:
  // Unhides `layer`. Returns false when the inputs equal the current drawing's (nothing to do);
  // otherwise remembers them, sets the layer's frame to `rect`, removes its sublayers and
  // returns true: the caller builds the drawing anew.
  bool show(layers::Layer& layer, const layers::Rect& rect, bool still, const Extra& extra = {}) {
    layer.setHidden(false);
    if (!remember(rect, still, extra)) return false;
    layer.setFrame(rect);
    layer.removeAllSublayers();
    return true;
  }

  // Hides `layer` and drops its drawing; does nothing when it is hidden already. The still flag
  // is kept; the forgotten rectangle alone forces the next rebuild.
  void hide(layers::Layer& layer) {
    if (layer.isHidden()) return;
    layer.setHidden(true);
    layer.removeAllSublayers();
    forget();
  }

  // The comparison alone, for effects that keep part of their drawing: false when the inputs
  // equal the remembered ones, else remembers them and gives true.
  bool remember(const layers::Rect& rect, bool still, const Extra& extra = {}) {
    if (drawn_ && bounds_ == rect && still_ == still && extra_ && *extra_ == extra) return false;
    drawn_ = true;
    bounds_ = rect;
    still_ = still;
    extra_ = extra;
    return true;
  }
  // Forgets the rectangle and the extra input (the still flag stays), forcing the next rebuild.
  void forget() {
    drawn_ = false;
    extra_.reset();
  }

  // The drawing's rectangle; none while nothing is drawn.
  std::optional<layers::Rect> bounds() const {
    return drawn_ ? std::optional<layers::Rect>(bounds_) : std::nullopt;
  }
  bool still() const { return still_; }
  const std::optional<Extra>& extra() const { return extra_; }

 private:
  bool drawn_ = false;
  layers::Rect bounds_;
  bool still_ = false;
  std::optional<Extra> extra_;
};

// An effect's own layer: a plain layer that starts hidden.
inline std::shared_ptr<layers::Layer> makeEffectLayer() {
  auto layer = std::make_shared<layers::Layer>();
  layer->setHidden(true);
  return layer;
}

}  // namespace kibblet::effects
