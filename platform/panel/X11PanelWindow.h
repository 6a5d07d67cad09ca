#pragma once
// The overlay panel on X11: an override-redirect, translucent top-level widget that never takes
// focus, hosting a layer renderer. Its input region is an X shape (SK_INPUT), so outside the
// rectangles it is given the pointer passes through to the windows below.
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/layers/Renderer.h"
#include "platform/panel/PanelWindow.h"

namespace kibblet::platform {

class X11PanelWindow;

class X11PanelWidget final : public QWidget {
 public:
  explicit X11PanelWidget(X11PanelWindow& owner);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void deliver(PanelMouseEvent::Kind kind, QMouseEvent* event);
  bool answerDrag(QDropEvent* event);

  X11PanelWindow& owner_;
};

class X11PanelWindow final : public PanelWindow {
 public:
  X11PanelWindow();
  ~X11PanelWindow() override;

  void setContent(std::shared_ptr<layers::Layer> root) override;
  void setFrame(const layers::Rect& frame) override;
  void orderFront() override;
  void orderOut() override;
  bool isVisible() const override;
  void setInputRegion(const std::vector<layers::Rect>& region) override;
  double backingScale() const override;

  layers::Renderer& renderer() { return renderer_; }
  QWidget& widget() { return *widget_; }
  // A point of the panel (y down, from its top left) in the panel's and the desktop's model
  // coordinates.
  layers::Point toPanel(const QPointF& local) const;
  layers::Point toDesktop(const QPointF& global) const;

 private:
  friend class X11PanelWidget;
  void applyInputRegion();

  layers::Renderer renderer_;
  std::unique_ptr<X11PanelWidget> widget_;
  layers::Rect frame_;
  std::vector<layers::Rect> region_;
  bool regionApplied_ = false;
};

}  // namespace kibblet::platform
