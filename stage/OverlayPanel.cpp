/*
 * Places the pets' window and keeps its frame and input region as last set, so both can be read
 * back without asking the window.
 */
#include "stage/OverlayPanel.h"

#include <cmath>
#include <utility>

namespace kibblet {

OverlayPanel::OverlayPanel(std::unique_ptr<platform::PanelWindow> window)
    : window_(std::move(window)) {
  // Told directly, because region_ starts empty and setInputRegion() would see no change.
  window_->setInputRegion({});
}

// With the screen's bottom at 0, a bottom dock from 10 to 70 and h of 100, the panel spans 0 to
// 170, including the gap below the dock.
layers::Rect OverlayPanel::panelFrame(const DockLayout& layout, double h) {
  const layers::Rect& s = layout.screenFrame;
  const layers::Rect& d = layout.dockRect;
  switch (layout.edge) {
    case DockEdge::bottom:
      return {d.minX(), s.minY(), d.width(), d.maxY() - s.minY() + h};
    case DockEdge::left:
      return {s.minX(), d.minY(), d.maxX() - s.minX() + h, d.height()};
    case DockEdge::right:
      return {d.minX() - h, d.minY(), s.maxX() - (d.minX() - h), d.height()};
  }
  return d;
}

layers::Rect OverlayPanel::wholePoints(const layers::Rect& r) {
  const double x0 = std::floor(r.minX()), y0 = std::floor(r.minY());
  return {x0, y0, std::ceil(r.maxX()) - x0, std::ceil(r.maxY()) - y0};
}

void OverlayPanel::setFrame(const layers::Rect& frame) {
  frame_ = wholePoints(frame);
  window_->setFrame(frame_);
}

bool OverlayPanel::setInputRegion(std::vector<layers::Rect> region) {
  if (region == region_) return false;
  region_ = std::move(region);
  window_->setInputRegion(region_);
  return true;
}

}  // namespace kibblet
