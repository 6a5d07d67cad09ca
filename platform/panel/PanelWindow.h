#pragma once
// The window the pets live in: borderless, transparent, never focused, above the dock on every
// desktop and outside the taskbar and pager. It shows a layer tree and takes the pointer only
// inside its input region, so every other click reaches whatever lies below.
//
// Frames are in the model's coordinates (points, y up, origin at the bottom left of the primary
// screen); points and regions inside the panel are in its own coordinates (y up from its bottom
// left corner).
#include <QList>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "platform/layers/Geometry.h"

namespace kibblet::layers {
class Layer;
}

namespace kibblet::platform {

struct PanelMouseEvent {
  enum class Kind { press, drag, release, move, rightPress };
  Kind kind = Kind::move;
  layers::Point location;        // in the panel
  layers::Point screenLocation;  // on the desktop
  bool control = false;          // the Control key was held
};

class PanelWindow {
 public:
  virtual ~PanelWindow() = default;

  // The layer tree drawn in the panel; its root is sized to the panel.
  virtual void setContent(std::shared_ptr<layers::Layer> root) = 0;
  // Moves and resizes the panel without showing it.
  virtual void setFrame(const layers::Rect& frame) = 0;
  // Shows the panel above every other window, whichever application is active.
  virtual void orderFront() = 0;
  virtual void orderOut() = 0;
  virtual bool isVisible() const = 0;
  // Where the panel takes the pointer; no rectangles: nowhere.
  virtual void setInputRegion(const std::vector<layers::Rect>& region) = 0;
  // Pixels per point of the panel's screen.
  virtual double backingScale() const = 0;

  // The panel's own pointer events.
  std::function<void(const PanelMouseEvent&)> onMouse;
  // A drag of files over the panel: whether a drop at the point would be taken.
  std::function<bool(layers::Point, const QList<QUrl>&)> onDragMove;
  // Files dropped at a point: whether they were taken.
  std::function<bool(layers::Point, const QList<QUrl>&)> onDrop;

  // After each paint of the panel.
  std::function<void()> onPainted;

  // The X11 window; it needs a QApplication on the xcb platform.
  static std::unique_ptr<PanelWindow> create();
};

}  // namespace kibblet::platform
