/*
 * Shows a layer renderer in an X11 overlay and turns Qt's mouse and drag events into the panel's
 * callbacks. Layer changes arrive as update regions, the widget's paint event calls back into the
 * renderer, and onPainted follows. Qt's y-down positions are flipped before a callback sees them.
 * The X input shape depends on the region, the widget's height and its pixel ratio, so it is sent
 * again when the region, frame or size changes.
 */
#include "platform/panel/X11PanelWindow.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <cmath>

#include "platform/ScreenCoordinates.h"

namespace kibblet::platform {

namespace {

QRectF primaryGeometry() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen the result is an empty rectangle at the origin, so callers need no null check.
  return screen ? QRectF(screen->geometry()) : QRectF();
}

xcb_connection_t* xcbConnection() {
  // The native interface is null on platforms other than xcb, and callers must expect a null
  // connection.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

X11PanelWidget::X11PanelWidget(X11PanelWindow& owner)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::Tool |
                           Qt::X11BypassWindowManagerHint),
      owner_(owner) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, Qt reports moves only while a button is down, and plain hovering would never
  // reach onMouse.
  setMouseTracking(true);
  setAcceptDrops(true);
}

void X11PanelWidget::paintEvent(QPaintEvent* event) {
  owner_.renderer_.paint(*this, event->region());
  if (owner_.onPainted) owner_.onPainted();
}

void X11PanelWidget::resizeEvent(QResizeEvent*) {
  owner_.renderer_.setDevicePixelRatio(devicePixelRatioF());
  // The shape is in pixels of the window as it now is.
  owner_.applyInputRegion();
}

void X11PanelWidget::deliver(PanelMouseEvent::Kind kind, QMouseEvent* event) {
  if (!owner_.onMouse) return;
  PanelMouseEvent e;
  e.kind = kind;
  e.location = owner_.toPanel(event->position());
  e.screenLocation = owner_.toDesktop(event->globalPosition());
  e.control = event->modifiers().testFlag(Qt::ControlModifier);
  owner_.onMouse(e);
}

void X11PanelWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    deliver(PanelMouseEvent::Kind::rightPress, event);
  } else if (event->button() == Qt::LeftButton) {
    deliver(PanelMouseEvent::Kind::press, event);
  }
}

void X11PanelWidget::mouseMoveEvent(QMouseEvent* event) {
  // A move event has no button of its own, so the held buttons decide: left held makes a drag,
  // while a move with only the right button held stays a plain move.
  deliver(event->buttons().testFlag(Qt::LeftButton) ? PanelMouseEvent::Kind::drag
                                                    : PanelMouseEvent::Kind::move,
          event);
}

void X11PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) deliver(PanelMouseEvent::Kind::release, event);
}

bool X11PanelWidget::answerDrag(QDropEvent* event) {
  const bool files = event->mimeData() && event->mimeData()->hasUrls();
  // Without a handler the drag is refused, and onDragMove is asked only when the drag carries
  // URLs.
  const bool take =
      files && owner_.onDragMove &&
      owner_.onDragMove(owner_.toPanel(event->position()), event->mimeData()->urls());
  if (take) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
  return take;
}

void X11PanelWidget::dragEnterEvent(QDragEnterEvent* event) {
  // Entering is accepted for files so that moves keep coming; each move answers for its point.
  if (event->mimeData() && event->mimeData()->hasUrls()) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void X11PanelWidget::dragMoveEvent(QDragMoveEvent* event) {
  // Answered point by point (no accepted rectangle), so the answer follows the pet.
  answerDrag(event);
}

void X11PanelWidget::dropEvent(QDropEvent* event) {
  // The drop is decided afresh by onDrop at the final point; an earlier yes from onDragMove does
  // not count.
  const bool taken = event->mimeData() && event->mimeData()->hasUrls() && owner_.onDrop &&
                     owner_.onDrop(owner_.toPanel(event->position()), event->mimeData()->urls());
  if (taken) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

X11PanelWindow::X11PanelWindow() : widget_(std::make_unique<X11PanelWidget>(*this)) {
  renderer_.setUpdateHandler([this](const QRegion& r) { widget_->update(r); });
  widget_->setWindowTitle(QStringLiteral("Kibblet"));
  widget_->setGeometry(0, 0, 1, 1);
  // Asking for the id forces Qt to create the window while it is still hidden.
  widget_->winId();  // the native window exists from now on, so its shape can be set
  applyInputRegion();
}

// Members go in reverse order, so widget_ dies before renderer_. Clearing the handler first keeps
// the renderer from updating a widget that is gone.
X11PanelWindow::~X11PanelWindow() { renderer_.setUpdateHandler({}); }

void X11PanelWindow::setContent(std::shared_ptr<layers::Layer> root) {
  renderer_.setRootLayer(std::move(root));
}

void X11PanelWindow::setFrame(const layers::Rect& frame) {
  if (frame == frame_) return;
  frame_ = frame;
  const QRectF q = fromModelRect(frame, primaryGeometry());
  // Position and size are rounded to whole units, and the size is kept at 1 or more, so a frame
  // 0.3 high still gives a window 1 high.
  const QRect geometry(int(std::lround(q.x())), int(std::lround(q.y())),
                       std::max(1, int(std::lround(q.width()))),
                       std::max(1, int(std::lround(q.height()))));
  renderer_.setSize({double(geometry.width()), double(geometry.height())});
  widget_->setGeometry(geometry);
  // The region is measured from the panel's bottom but the shape from its top, so a new height
  // moves the rectangles even when region_ is the same.
  applyInputRegion();
}

void X11PanelWindow::orderFront() {
  if (!widget_->isVisible()) {
    widget_->show();
    applyInputRegion();
  }
  // The window manager does not stack a window that bypasses it, so the panel is raised on each
  // call, also when it is already visible.
  widget_->raise();
}

void X11PanelWindow::orderOut() { widget_->hide(); }

bool X11PanelWindow::isVisible() const { return widget_->isVisible(); }

void X11PanelWindow::setInputRegion(const std::vector<layers::Rect>& region) {
  // An equal region is skipped only once a shape has been sent. While no X connection was
  // available, regionApplied_ stays false and the same region is tried again.
  if (regionApplied_ && region == region_) return;
  region_ = region;
  applyInputRegion();
}

double X11PanelWindow::backingScale() const { return widget_->devicePixelRatioF(); }

layers::Point X11PanelWindow::toPanel(const QPointF& local) const {
  return flipInWindow(local, widget_->height());
}

layers::Point X11PanelWindow::toDesktop(const QPointF& global) const {
  const QRectF primary = primaryGeometry();
  // On a primary screen of 1920 by 1080 at the origin, the global point (100, 200) becomes (100,
  // 880).
  return {global.x() - primary.x(), primary.y() + primary.height() - global.y()};
}

void X11PanelWindow::applyInputRegion() {
  xcb_connection_t* c = xcbConnection();
  if (!c) return;
  const double ratio = widget_->devicePixelRatioF();
  const double height = widget_->height();
  std::vector<xcb_rectangle_t> rects;
  rects.reserve(region_.size());
  for (const layers::Rect& r : region_) {
    if (r.isEmpty()) continue;
    // y up inside the panel becomes y down in window pixels; whole pixels that cover the rectangle.
    const double top = height - r.maxY();
    // Rounding outward keeps partly covered pixels clickable. With height 100 and ratio 2, a
    // rectangle with x 5 to 15.25 and y 10 to 30 has top 70 and becomes x 10, y 140, width 21,
    // height 40.
    const double x0 = std::floor(r.minX() * ratio), y0 = std::floor(top * ratio);
    const double x1 = std::ceil(r.maxX() * ratio), y1 = std::ceil((top + r.height()) * ratio);
    // The protocol's fields are 16 bits wide; converting a value outside their range would be
    // undefined, so each is clamped first.
    rects.push_back({int16_t(std::clamp(x0, -32768.0, 32767.0)),
                     int16_t(std::clamp(y0, -32768.0, 32767.0)),
                     uint16_t(std::clamp(x1 - x0, 0.0, 65535.0)),
                     uint16_t(std::clamp(y1 - y0, 0.0, 65535.0))});
  }
  // SET replaces the whole input shape. With no rectangles the shape is empty and the panel takes
  // the pointer nowhere.
  xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                       xcb_window_t(widget_->winId()), 0, 0, uint32_t(rects.size()),
                       rects.data());
  // xcb buffers requests, so without the flush the new shape could wait until something else is
  // sent.
  xcb_flush(c);
  regionApplied_ = true;
}

std::unique_ptr<PanelWindow> PanelWindow::create() { return std::make_unique<X11PanelWindow>(); }

}  // namespace kibblet::platform
