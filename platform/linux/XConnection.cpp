/*
 * Owns one xcb connection and offers blocking requests and event delivery on it. Requests check
 * isOpen() first, so a failed connection yields empty results instead of errors. Events that
 * arrive while a request waits for its reply stay in xcb's queue until drain() takes them, called
 * directly or by the notifier that listen() installs.
 */
#include "platform/linux/XConnection.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdlib>
#include <cstring>

namespace kibblet::platform {

XConnection::XConnection() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return;
  int screenNumber = 0;
  connection_ = xcb_connect(display, &screenNumber);
  // xcb_connect returns an object even on failure, and it must still be disconnected, so
  // connection_ keeps it for the destructor.
  if (xcb_connection_has_error(connection_)) return;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // DISPLAY ":0.1" gives screen number 1, so the iterator steps once. If the screens run out,
  // root_ stays unset and isOpen() is false.
  for (int i = 0; it.rem && i < screenNumber; ++i) xcb_screen_next(&it);
  if (it.rem) root_ = it.data->root;
}

XConnection::~XConnection() {
  // The notifier watches the connection's descriptor, so it has to go before the disconnect closes
  // it.
  notifier_.reset();
  if (connection_) xcb_disconnect(connection_);
}

bool XConnection::isOpen() const {
  return connection_ && !xcb_connection_has_error(connection_) && root_ != XCB_WINDOW_NONE;
}

xcb_atom_t XConnection::atom(const char* name) {
  if (!isOpen()) return XCB_ATOM_NONE;
  const QByteArray key(name);
  if (const auto found = atoms_.find(key); found != atoms_.end()) return found->second;
  xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr)) {
    atom = reply->atom;
    free(reply);
  }
  // Failures are not cached, so a later call asks the server again.
  if (atom != XCB_ATOM_NONE) atoms_[key] = atom;
  return atom;
}

void XConnection::drain(const std::function<void(const xcb_generic_event_t&)>& handler) {
  if (!isOpen()) return;
  // Polling does not block. The event is freed right after the handler returns, so a handler must
  // copy whatever it wants to keep.
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    if (handler) handler(*event);
    free(event);
  }
}

void XConnection::listen(std::function<void(const xcb_generic_event_t&)> handler) {
  // A later call replaces the handler but keeps the existing notifier, which reads listener_ anew
  // at each activation.
  listener_ = std::move(handler);
  if (!isOpen() || notifier_ || !QCoreApplication::instance()) return;
  notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
    drain(listener_);
    // A closed socket stays readable and would otherwise wake the event loop endlessly.
    if (!isOpen()) notifier_->setEnabled(false);  // the server went away
  });
}

namespace {
xcb_get_property_reply_t* getProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type) {
  xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, property, type, 0, 4096);
  return xcb_get_property_reply(c, cookie, nullptr);
}
}  // namespace

std::vector<uint32_t> XConnection::property32(xcb_window_t window, xcb_atom_t property,
                                              xcb_atom_t type) {
  std::vector<uint32_t> items;
  if (!isOpen() || property == XCB_ATOM_NONE) return items;
  if (xcb_get_property_reply_t* reply = getProperty(connection_, window, property, type)) {
    if (reply->format == 32 && reply->type == type) {
      const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
      // The value length is in bytes: 12 bytes make 3 items.
      const int length = xcb_get_property_value_length(reply) / 4;
      items.assign(data, data + length);
    }
    free(reply);
  }
  return items;
}

QByteArray XConnection::propertyBytes(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  QByteArray bytes;
  if (!isOpen() || property == XCB_ATOM_NONE) return bytes;
  if (xcb_get_property_reply_t* reply = getProperty(connection_, window, property, type)) {
    if (reply->format == 8 && reply->type == type)
      bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                         xcb_get_property_value_length(reply));
    free(reply);
  }
  return bytes;
}

}  // namespace kibblet::platform
