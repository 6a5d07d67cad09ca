#include "platform/DockIconPolicy.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

#include "platform/linux/QtWindowMessages.h"

namespace kibblet::platform {

namespace {

constexpr const char* kAppliedProperty = "kibbletTaskbarPolicy";

// Windows the policy is for: the application's own frames and dialogs, not menus, tooltips or
// windows the window manager never sees (the overlay panel).
bool follows(const QWindow* w) {
  if (!w || w->parent()) return false;
  const Qt::WindowFlags f = w->flags();
  if (f.testFlag(Qt::X11BypassWindowManagerHint)) return false;
  const Qt::WindowType type = w->type();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// Asks the window manager to add or remove the skip-taskbar and skip-pager states of a mapped
// window (EWMH _NET_WM_STATE client message).
void applyTo(QWindow* w, bool skip) {
  xcb_connection_t* c = qtXConnection();
  if (!c || !w->handle()) return;
  sendWindowMessage(c, xcb_window_t(w->winId()), internAtom(c, "_NET_WM_STATE"),
                    skip ? 1 : 0,  // add or remove
                    internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                    internAtom(c, "_NET_WM_STATE_SKIP_PAGER"));
  xcb_flush(c);
  w->setProperty(kAppliedProperty, skip);
}

// Follows each window to its first exposure (it is mapped by then) and applies the policy.
class Follower final : public QObject {
 public:
  explicit Follower(const DockIconPolicy& policy) : policy_(policy) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      auto* w = qobject_cast<QWindow*>(object);
      const bool skip = policy_.policy() == DockIconPolicy::Policy::accessory;
      if (follows(w) && w->isExposed() && w->property(kAppliedProperty) != QVariant(skip))
        applyTo(w, skip);
    }
    return false;
  }

 private:
  const DockIconPolicy& policy_;
};

}  // namespace

DockIconPolicy::DockIconPolicy() {
  if (qGuiApp) qGuiApp->installEventFilter(new Follower(*this));
}

DockIconPolicy& DockIconPolicy::application() {
  static DockIconPolicy* policy = new DockIconPolicy();
  return *policy;
}

void DockIconPolicy::setPolicy(Policy policy) {
  policy_ = policy;
  const bool skip = policy == Policy::accessory;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (follows(w) && w->isVisible()) applyTo(w, skip);
}

void DockIconPolicy::activate() {
  QWindow* front = QGuiApplication::focusWindow();
  if (!front) {
    for (QWindow* w : QGuiApplication::topLevelWindows())
      if (follows(w) && w->isVisible()) front = w;
  }
  if (!front) return;
  front->raise();
  front->requestActivate();
}

}  // namespace kibblet::platform
