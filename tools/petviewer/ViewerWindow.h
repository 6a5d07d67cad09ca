#pragma once
// A plain window that hosts one pet view: it draws the view's layers, feeds it the real mouse
// (presses, drags, hover, right clicks, file drops) and takes keys for signals and actions.
#include <QWidget>
#include <memory>

#include "pet/view/PetView.h"
#include "platform/PointerSource.h"
#include "platform/layers/Renderer.h"
#include "tools/petviewer/ViewerOptions.h"

namespace kibblet::viewer {

// The desktop's pointer as Qt sees it, in model coordinates: the tool's window is the only one
// whose buttons matter.
class QtPointer final : public platform::PointerSource {
 public:
  std::optional<layers::Point> location() override;
  std::optional<platform::PointerState> state() override;
};

class ViewerWindow final : public QWidget {
 public:
  ViewerWindow(Options options, PetPack pack);
  ~ViewerWindow() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  layers::Point toView(QPointF p) const;
  void followWindow();
  void setEdge(DockEdge edge);
  void savePicture();

  Options options_;
  QtPointer pointer_;
  std::unique_ptr<PetView> view_;
  std::shared_ptr<layers::Layer> root_;
  layers::Renderer renderer_;
  int pictures_ = 0;
};

}  // namespace kibblet::viewer
