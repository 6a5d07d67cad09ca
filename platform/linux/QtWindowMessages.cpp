/*
 * Finds Qt's X connection, looks up atoms and sends window messages to the root window. The last
 * two use the connection as given, so a null from qtXConnection() must be caught before calling
 * them.
 */
#include "platform/linux/QtWindowMessages.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace kibblet::platform {

xcb_connection_t* qtXConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// Waits for the server's reply. The 0 lets the server create an atom that does not exist yet.
xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  // The reply is the caller's to free, and free accepts null.
  std::free(r);
  return a;
}

void sendWindowMessage(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t a,
                       uint32_t b, uint32_t d) {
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

}  // namespace kibblet::platform
