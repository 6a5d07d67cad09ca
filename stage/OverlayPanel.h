#pragma once
// The panel the pets live in, over the dock. It keeps its frame in whole points of the model's
// coordinates (the window system's geometry is whole pixels and arrives late), and says whether
// it takes the pointer: it ignores mouse events exactly when its input region is empty.
#include <memory>
#include <vector>

#include "platform/layers/Geometry.h"
#include "platform/panel/PanelWindow.h"
#include "stage/DockLayout.h"

namespace kibblet {

class OverlayPanel {
 public:
  explicit OverlayPanel(std::unique_ptr<platform::PanelWindow> window);
  OverlayPanel(const OverlayPanel&) = delete;
  OverlayPanel& operator=(const OverlayPanel&) = delete;

  // The panel's frame for a dock layout: the dock's rectangle from the screen's edge, reaching
  // `headroom` points beyond the dock's inner side.
  static layers::Rect panelFrame(const DockLayout& layout, double headroom);
  // `r` grown outwards to whole points.
  static layers::Rect wholePoints(const layers::Rect& r);

  const layers::Rect& frame() const { return frame_; }
  // Moves the panel to `frame` (taken to whole points) without showing it.
  void setFrame(const layers::Rect& frame);
  void orderFront() { window_->orderFront(); }
  void orderOut() { window_->orderOut(); }
  bool isVisible() const { return window_->isVisible(); }

  bool ignoresMouseEvents() const { return region_.empty(); }
  const std::vector<layers::Rect>& inputRegion() const { return region_; }
  // Where the panel takes the pointer, in panel coordinates. Returns whether it changed; the
  // window is told only then.
  bool setInputRegion(std::vector<layers::Rect> region);

  platform::PanelWindow& window() { return *window_; }

 private:
  std::unique_ptr<platform::PanelWindow> window_;
  layers::Rect frame_;
  std::vector<layers::Rect> region_;
};

}  // namespace kibblet
