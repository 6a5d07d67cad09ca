/*
 * Keeps one X connection with cached atoms and gives the desktop readers typed property lists and
 * coordinates in the model's system. connect() must succeed before atom() is used, since atom()
 * does not check the connection. The root window, its size and the atoms belong to the current
 * connection, so a reconnect drops the old one before filling them in again.
 */
#include "platform/linux/XcbDesktop.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <cstring>
#include "platform/ScreenCoordinates.h"

namespace kibblet::platform {

XcbDesktop::~XcbDesktop() { disconnect(); }

bool XcbDesktop::connect() {
  if (connection_ && !xcb_connection_has_error(connection_)) return true;
  disconnect();
  if (!std::getenv("DISPLAY")) return false;
  int screenNumber = 0;
  // xcb_connect returns an object even when it fails, so the error check replaces a null check and
  // disconnect() still has to release it.
  connection_ = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection_)) {
    disconnect();
    return false;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // The screen number comes from DISPLAY: ":0.1" gives 1, so the iterator advances once. A number
  // past the last root leaves rem at 0 and the connection is given up.
  for (int i = 0; it.rem && i < screenNumber; ++i) xcb_screen_next(&it);
  if (!it.rem) {
    disconnect();
    return false;
  }
  root_ = it.data->root;
  rootWidth_ = it.data->width_in_pixels;
  rootHeight_ = it.data->height_in_pixels;
  return true;
}

void XcbDesktop::disconnect() {
  if (connection_) xcb_disconnect(connection_);
  connection_ = nullptr;
  root_ = 0;
  atoms_.clear();
}

uint32_t XcbDesktop::atom(const char* name) {
  for (const auto& [n, a] : atoms_)
    if (n == name) return a;
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
  // A failed request yields 0, which is not cached, so the next call asks the server again.
  const uint32_t a = reply ? reply->atom : 0;
  std::free(reply);
  if (a) atoms_.emplace_back(name, a);
  return a;
}

void XcbDesktop::discardQueued() {
  if (!connection_) return;
  while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection_)) std::free(event);
}

layers::Rect XcbDesktop::toModel(double x, double y, double width, double height) const {
  // Qt's screen geometry is in device-independent pixels; the X server's is in device pixels.
  QRectF primary(0, 0, rootWidth_, rootHeight_);
  double pixelsPerPoint = 1;
  // Without a GUI application on xcb, Qt's screens need not describe this X server, so the root
  // window's size and a ratio of 1 stay in force.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
      QGuiApplication::platformName() == QLatin1String("xcb")) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      primary = screen->geometry();
      pixelsPerPoint = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1;
    }
  }
  // At a ratio of 2, a window at x 200 and 100 wide becomes x 100 and 50 wide.
  return toModelRect(QRectF(x / pixelsPerPoint, y / pixelsPerPoint, width / pixelsPerPoint,
                            height / pixelsPerPoint),
                     primary);
}

// With zero size the rectangle's corners coincide, so its origin is the converted point.
layers::Point XcbDesktop::toModel(double x, double y) const { return toModel(x, y, 0, 0).origin; }

std::optional<std::vector<uint32_t>> XcbDesktop::property32(uint32_t window, uint32_t property,
                                                            uint32_t type) {
  if (!connection_ || !property) return std::nullopt;
  // The length limit counts 32-bit units, so at most 65536 values are read.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1 << 16), nullptr);
  if (!reply) return std::nullopt;
  std::optional<std::vector<uint32_t>> values;
  if (reply->type == type && reply->format == 32) {
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    // The length is in bytes: 12 bytes make 3 values. A property that exists but is empty gives an
    // empty list, not none.
    values.emplace(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return values;
}

}  // namespace kibblet::platform
