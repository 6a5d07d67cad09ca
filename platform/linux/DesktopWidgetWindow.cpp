#include "platform/linux/DesktopWidgetWindow.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kibblet::platform {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(r);
  return a;
}

void send(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t a, uint32_t b,
          uint32_t d) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_client_message_event_t e = {};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = window;
  e.type = type;
  e.data.data32[0] = a;
  e.data.data32[1] = b;
  e.data.data32[2] = d;
  e.data.data32[3] = 1;  // from an application
  xcb_send_event(c, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&e));
}

}  // namespace

void makeDesktopWidgetWindow(QWindow* window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c || !window) return;
  const auto id = xcb_window_t(window->winId());
  const xcb_atom_t state = atom(c, "_NET_WM_STATE");
  const xcb_atom_t desktop = atom(c, "_NET_WM_DESKTOP");
  const std::vector<xcb_atom_t> states{
      atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER"),
      atom(c, "_NET_WM_STATE_STICKY"), atom(c, "_NET_WM_STATE_BELOW")};
  constexpr uint32_t kEveryDesktop = 0xFFFFFFFF;
  if (!window->isVisible()) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1,
                        &kEveryDesktop);
  } else {
    send(c, id, state, 1, states[0], states[1]);
    send(c, id, state, 1, states[2], states[3]);
    send(c, id, desktop, kEveryDesktop, 0, 0);
  }
  xcb_flush(c);
}

}  // namespace kibblet::platform
