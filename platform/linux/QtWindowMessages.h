#pragma once
// Small EWMH helpers over the X connection Qt's own windows live on.
#include <xcb/xcb.h>

#include <cstdint>

namespace kibblet::platform {

// Qt's X connection; null when the application does not run on X11.
xcb_connection_t* qtXConnection();

// The atom of `name`; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t internAtom(xcb_connection_t* c, const char* name);

// Sends a 32-bit client message about `window` to the root window, as an application (source
// indication 1) asks the window manager to change a window's state or desktop.
void sendWindowMessage(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t a,
                       uint32_t b, uint32_t d);

}  // namespace kibblet::platform
