#include "platform/DockIconPolicy.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace kibblet::platform {

namespace {

constexpr const char* kAppliedProperty = "kibbletTaskbarPolicy";

xcb_connection_t* connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(r);
  return a;
}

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
  xcb_connection_t* c = connection();
  if (!c || !w->handle()) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_client_message_event_t e = {};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = xcb_window_t(w->winId());
  e.type = atom(c, "_NET_WM_STATE");
  e.data.data32[0] = skip ? 1 : 0;  // add or remove
  e.data.data32[1] = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  e.data.data32[2] = atom(c, "_NET_WM_STATE_SKIP_PAGER");
  e.data.data32[3] = 1;  // from an application
  xcb_send_event(c, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&e));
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
