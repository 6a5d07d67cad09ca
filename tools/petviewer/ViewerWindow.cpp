// Keys: b, l, r put the dock at the bottom, left or right; t treat, a ball, h bath, f butterfly,
// j jump, d dig, e leash, w wave, c celebrate, k trick, i bird, o cat, x fireworks, y confetti,
// s sleep, z bedtime, q squint, m reduce motion, g headphones, p writes a PNG of the window.
#include "tools/petviewer/ViewerWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <cstdio>

#include "pet/view/PetViewDrops.h"
#include "platform/ScreenCoordinates.h"

namespace kibblet::viewer {

namespace {
// Global geometry of the primary screen, with y growing downward. With no screen it is an empty
// rectangle at the origin, and the flip in location() then only negates y.
QRectF primaryGeometry() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? QRectF(screen->geometry()) : QRectF();
}
}  // namespace

// Moves the origin to the lower left corner of the primary screen and turns y upward. On a 1920 by
// 1080 primary screen at 0, 0 a cursor at (100, 200) becomes (100, 880). A screen above the
// primary one gives y values beyond its height.
std::optional<layers::Point> QtPointer::location() {
  const QRectF primary = primaryGeometry();
  const QPointF p = QCursor::pos();
  return layers::Point{p.x() - primary.left(), primary.top() + primary.height() - p.y()};
}

// Packs the buttons into bits, left 1, middle 2 and right 4, so left and right held together give
// 5.
std::optional<platform::PointerState> QtPointer::state() {
  const auto p = location();
  if (!p) return std::nullopt;
  unsigned buttons = 0;
  const Qt::MouseButtons b = QGuiApplication::mouseButtons();
  if (b & Qt::LeftButton) buttons |= 1;
  if (b & Qt::MiddleButton) buttons |= 2;
  if (b & Qt::RightButton) buttons |= 4;
  return platform::PointerState{*p, buttons};
}

// The order matters here: the layer tree and renderer are joined first, then the size and walkway
// are set, and only then is the view activated and given a state or actions. pointer_ is declared
// before view_, so it is still alive when the view is destroyed.
ViewerWindow::ViewerWindow(Options options, PetPack pack)
    : options_(std::move(options)), root_(std::make_shared<layers::Layer>()) {
  setWindowTitle(QStringLiteral("petviewer"));
  setMouseTracking(true);
  setAcceptDrops(true);
  // Qt does not clear the widget before a paint with this set, so the root's background has to
  // fill the area behind the pet.
  setAttribute(Qt::WA_OpaquePaintEvent);
  root_->setAnchorPoint({0, 0});
  root_->setBackgroundColor(QColor(92, 110, 140));

  // The view runs on the system services except for the pointer, which is replaced by this
  // window's own.
  const PetViewServices system = PetViewServices::system();
  view_ = std::make_unique<PetView>(
      std::move(pack), 0.5,
      PetViewServices{system.scheduler, system.clock, system.random, pointer_, system.symbols});
  root_->addSublayer(view_->layer());
  view_->setOutfit(options_.outfit);
  view_->setHoliday(options_.holiday);
  view_->setBirthday(options_.birthday);
  renderer_.setRootLayer(root_);
  // Changed regions go through update(), so Qt gathers them into a later paintEvent instead of
  // painting inside the renderer's callback.
  renderer_.setUpdateHandler([this](const QRegion& region) { update(region); });

  const layers::Size size = windowSize(options_.edge);
  resize(static_cast<int>(size.width), static_cast<int>(size.height));
  view_->setSizeScale(options_.sizeScale);
  setEdge(options_.edge);
  view_->setPetSignals(options_.petSignals);
  view_->setActive(true);
  // The state goes straight into the brain, around the view, so the view is stepped before it,
  // drawn after it, and its loop is started by hand.
  if (options_.state) {
    view_->step();
    view_->brain().enter(*options_.state, options_.stateSeconds);
    view_->render();
    view_->startLoop();
  }
  // The result is ignored, so an unknown action is skipped and the window still opens.
  for (const QString& action : options_.actions) runAction(*view_, action);
}

// Runs while all members still exist, so the view is stopped before its layers and pointer go
// away.
ViewerWindow::~ViewerWindow() { view_->setActive(false); }

// Widget y grows downward and view y upward: in a window 200 high, y 30 becomes 170.
layers::Point ViewerWindow::toView(QPointF p) const { return {p.x(), height() - p.y()}; }

// Tells the view where its window and screen lie, in the same upward coordinates that QtPointer
// reports. Both resizing and moving need it; if the widget has no screen, the last screen frame
// stays.
void ViewerWindow::followWindow() {
  const QRectF primary = primaryGeometry();
  const QRect g(mapToGlobal(QPoint(0, 0)), size());
  view_->setWindowFrame(platform::toModelRect(QRectF(g), primary));
  if (const QScreen* s = screen()) {
    view_->setScreenFrame(platform::toModelRect(QRectF(s->geometry()), primary));
  }
  // Moving to another screen can change the pixel ratio, so it is passed on here as well.
  view_->backingPropertiesChanged(devicePixelRatioF());
}

// The edge is stored before the resize because a visible widget gets its resizeEvent inside
// resize(), and that handler reads options_.edge.
void ViewerWindow::setEdge(DockEdge edge) {
  options_.edge = edge;
  const layers::Size size = windowSize(edge);
  if (width() != size.width || height() != size.height) {
    resize(static_cast<int>(size.width), static_cast<int>(size.height));
  }
  // Needed even after a resize was skipped: two edges with the same window size cause no
  // resizeEvent that would set the walkway.
  view_->setWalkway(edge, false, walkwayFor(edge));
}

// Root, renderer and view must agree on the size before the frames and walkway follow. The walkway
// depends on the edge alone, not on the new size.
void ViewerWindow::resizeEvent(QResizeEvent*) {
  const layers::Size size{double(width()), double(height())};
  root_->setBounds({0, 0, size.width, size.height});
  renderer_.setSize(size);
  view_->setSize(size);
  followWindow();
  view_->setWalkway(options_.edge, false, walkwayFor(options_.edge));
}

void ViewerWindow::moveEvent(QMoveEvent*) { followWindow(); }

void ViewerWindow::paintEvent(QPaintEvent* event) { renderer_.paint(*this, event->region()); }

void ViewerWindow::mousePressEvent(QMouseEvent* event) {
  const layers::Point p = toView(event->position());
  if (event->button() == Qt::RightButton) {
    view_->rightMouseDown(p);
  } else if (event->button() == Qt::LeftButton) {
    view_->mouseDown(p, event->modifiers() & Qt::ControlModifier);
  }
}

void ViewerWindow::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    view_->mouseDragged(toView(event->position()));
  } else {
    // pointerMoved() takes the desktop position from QtPointer, while the hover tests below use
    // view coordinates.
    const auto at = pointer_.location();
    if (at) view_->pointerMoved(*at);
    // The negative inset adds 6 on each side, so a frame 40 wide reacts over a width of 52.
    view_->setShowsTasks(view_->interactiveFrame().insetBy(-6, -6).contains(
        toView(event->position())));
    view_->setHoveredTask(view_->taskBar().taskAt(toView(event->position())));
  }
}

void ViewerWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) view_->mouseUp(toView(event->position()));
}

void ViewerWindow::dragEnterEvent(QDragEnterEvent* event) {
  answerDrag(*view_, *event, height());
}
void ViewerWindow::dragMoveEvent(QDragMoveEvent* event) { answerDrag(*view_, *event, height()); }
void ViewerWindow::dropEvent(QDropEvent* event) { takeDrop(*view_, *event, height()); }

void ViewerWindow::keyPressEvent(QKeyEvent* event) {
  PetSignals s = view_->petSignals();
  // The name and the member must mean the same signal: the member gives the present value and the
  // name selects what is written. If they differed, the key would stop toggling.
  auto toggle = [&](const char* name, bool PetSignals::*field) {
    setSignal(s, QLatin1String(name), !(s.*field));
    view_->setPetSignals(s);
  };
  auto enter = [&](PetState state, double seconds) {
    view_->step();
    view_->brain().enter(state, seconds);
    view_->render();
    view_->startLoop();
  };
  switch (event->key()) {
    case Qt::Key_B: setEdge(DockEdge::bottom); break;
    case Qt::Key_L: setEdge(DockEdge::left); break;
    case Qt::Key_R: setEdge(DockEdge::right); break;
    case Qt::Key_T: runAction(*view_, "treat"); break;
    case Qt::Key_A: runAction(*view_, "ball"); break;
    case Qt::Key_H: runAction(*view_, "bath"); break;
    case Qt::Key_F: runAction(*view_, "butterfly"); break;
    case Qt::Key_J: runAction(*view_, "jump"); break;
    case Qt::Key_D: runAction(*view_, "dig"); break;
    case Qt::Key_E: runAction(*view_, "leash"); break;
    case Qt::Key_W: runAction(*view_, "wave"); break;
    case Qt::Key_C: runAction(*view_, "celebrate"); break;
    case Qt::Key_K: runAction(*view_, "trick:highFive"); break;
    case Qt::Key_I: runAction(*view_, "bird"); break;
    case Qt::Key_O: runAction(*view_, "cat"); break;
    case Qt::Key_X: runAction(*view_, "fireworks"); break;
    case Qt::Key_Y: runAction(*view_, "confetti"); break;
    case Qt::Key_Q: runAction(*view_, "squint"); break;
    case Qt::Key_Z: runAction(*view_, "bedtime"); break;
    case Qt::Key_S: enter(PetState::sleep, 30); break;
    case Qt::Key_M: toggle("reduceMotion", &PetSignals::reducesMotion); break;
    case Qt::Key_G: toggle("headphones", &PetSignals::isWearingHeadphones); break;
    case Qt::Key_P: savePicture(); break;
    // Unhandled keys go back to QWidget so that Qt can pass them on.
    default: QWidget::keyPressEvent(event); return;
  }
}

// Files go to the working directory, and the count starts at 1 in each run. The pixel ratio is
// read again so that the picture matches the window's current screen.
void ViewerWindow::savePicture() {
  renderer_.setDevicePixelRatio(devicePixelRatioF());
  const QString name = QStringLiteral("petviewer-%1.png").arg(++pictures_);
  renderer_.renderImage().save(name);
  std::fprintf(stderr, "petviewer: wrote %s\n", qPrintable(name));
}

}  // namespace kibblet::viewer
