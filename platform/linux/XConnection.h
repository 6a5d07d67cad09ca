#pragma once
// One connection of our own to the X server named by $DISPLAY, for the sources that read the
// session through X. Without a display (or on a broken connection) isOpen() is false and every
// user of it reports nothing.
#include <xcb/xcb.h>

#include <QByteArray>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace kibblet::platform {

class XConnection {
 public:
  XConnection();
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  bool isOpen() const;
  xcb_connection_t* get() const { return connection_; }
  xcb_window_t root() const { return root_; }

  // The atom of `name`, interned once; XCB_ATOM_NONE when the server does not answer.
  xcb_atom_t atom(const char* name);

  // Calls `handler` with every event that has arrived, then frees it.
  void drain(const std::function<void(const xcb_generic_event_t&)>& handler);
  // From now on drains into `handler` whenever the server sends something, while the Qt event
  // loop runs. Without a Qt application, events are handled only by explicit drain() calls.
  void listen(std::function<void(const xcb_generic_event_t&)> handler);

  // A window property as raw 32-bit items (atoms, windows, cardinals); empty when missing.
  std::vector<uint32_t> property32(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
  // A window property as bytes (strings); empty when missing.
  QByteArray propertyBytes(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  std::map<QByteArray, xcb_atom_t> atoms_;
  std::function<void(const xcb_generic_event_t&)> listener_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace kibblet::platform
