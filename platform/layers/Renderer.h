#pragma once
// Draws a layer tree into a window or an image. The one flip between the layers' y-up world and
// the window's y-down pixels happens here: the root layer sits in window coordinates with the
// origin at the bottom-left corner, y up, in points.
//
// A host window gives the renderer its size and device pixel ratio and an update handler; once
// per event-loop turn in which the picture changed (a property, the tree, or a running
// animation), the handler gets the part of the window to repaint, and the window's paint event
// calls paint() with the region it was asked to paint. Only what changed is repainted: the
// renderer compares each layer's drawing with the previous frame's.
#include <QRegion>
#include <functional>
#include <memory>

#include "platform/layers/Engine.h"
#include "platform/layers/Geometry.h"

class QImage;
class QPaintDevice;

namespace kibblet::layers {

class Layer;

class Renderer {
 public:
  explicit Renderer(Engine& engine = Engine::current());
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void setRootLayer(std::shared_ptr<Layer> root);
  const std::shared_ptr<Layer>& rootLayer() const;
  // The window's size in points.
  void setSize(Size size);
  Size size() const;
  // The pixels per point of the images renderFrame and renderImage make; paint() follows the
  // device it is given.
  void setDevicePixelRatio(double ratio);
  double devicePixelRatio() const;

  // Receives the region to repaint, in window coordinates (y down, points), as QWidget::update
  // takes it.
  void setUpdateHandler(std::function<void(const QRegion&)> handler);

  // Paints `region` of the current picture onto a device that shows the window (a widget during
  // its paint event, or an image of the window's size); clears the region first.
  void paint(QPaintDevice& device, const QRegion& region);

  // Brings `target`, an image of the window that holds the previous frame, up to date at the
  // media clock's time, painting only what changed; a target of the wrong size is made anew
  // (size × device pixel ratio pixels, premultiplied ARGB) and painted whole. Returns the region
  // painted, in window coordinates.
  QRegion renderFrame(QImage& target);
  // The whole picture at the media clock's time, in a new image.
  QImage renderImage();

 private:
  friend class Engine;
  struct Impl;

  void flush();

  Engine& engine_;
  std::unique_ptr<Impl> d_;
};

}  // namespace kibblet::layers
