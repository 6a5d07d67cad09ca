/*
 * Marks a window through X properties while it is hidden and through messages once it is visible,
 * with the same four states and desktop value either way. A null window or a missing X connection
 * leaves everything untouched.
 */
#include "platform/linux/DesktopWidgetWindow.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <vector>

#include "platform/linux/QtWindowMessages.h"

namespace kibblet::platform {

void makeDesktopWidgetWindow(QWindow* window) {
  xcb_connection_t* c = qtXConnection();
  if (!c || !window) return;
  // winId() creates the native window if there is none yet, so a window never shown already has an
  // id to carry the properties.
  const auto id = xcb_window_t(window->winId());
  const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
  const xcb_atom_t desktop = internAtom(c, "_NET_WM_DESKTOP");
  // The visible case below sends these by index, in pairs.
  const std::vector<xcb_atom_t> states{
      internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"), internAtom(c, "_NET_WM_STATE_SKIP_PAGER"),
      internAtom(c, "_NET_WM_STATE_STICKY"), internAtom(c, "_NET_WM_STATE_BELOW")};
  constexpr uint32_t kEveryDesktop = 0xFFFFFFFF;
  if (!window->isVisible()) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1,
                        &kEveryDesktop);
  } else {
    // An EWMH state message holds at most two atoms, so four states take two messages.
    sendWindowMessage(c, id, state, 1, states[0], states[1]);
    sendWindowMessage(c, id, state, 1, states[2], states[3]);
    sendWindowMessage(c, id, desktop, kEveryDesktop, 0, 0);
  }
  // xcb buffers requests, which could otherwise wait unsent.
  xcb_flush(c);
}

}  // namespace kibblet::platform
