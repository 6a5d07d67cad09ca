#pragma once
// A connection of our own to the X server on $DISPLAY, with the few atoms and the coordinate
// conversion the desktop readers share. Without an X server it stays unconnected and every
// reader reports nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/layers/Geometry.h"

struct xcb_connection_t;

namespace kibblet::platform {

class XcbDesktop {
 public:
  XcbDesktop() = default;
  ~XcbDesktop();
  XcbDesktop(const XcbDesktop&) = delete;
  XcbDesktop& operator=(const XcbDesktop&) = delete;

  // Connects when not connected (or after the connection broke). False without an X server.
  bool connect();
  xcb_connection_t* connection() const { return connection_; }
  uint32_t root() const { return root_; }
  // The atom of `name`, interned once per connection; 0 when unknown.
  uint32_t atom(const char* name);

  // Throws away queued events and errors nobody reads on this connection.
  void discardQueued();

  // A rectangle (top-left corner and size) or a point in root-window pixels, in the model's
  // coordinates. The primary screen is Qt's when the application runs on X, else the whole root
  // window.
  layers::Rect toModel(double x, double y, double width, double height) const;
  layers::Point toModel(double x, double y) const;

  // A CARDINAL or ATOM or WINDOW list property of `window`; none when it is missing.
  std::optional<std::vector<uint32_t>> property32(uint32_t window, uint32_t property,
                                                  uint32_t type);

 private:
  void disconnect();

  xcb_connection_t* connection_ = nullptr;
  uint32_t root_ = 0;
  uint16_t rootWidth_ = 0;
  uint16_t rootHeight_ = 0;
  std::vector<std::pair<std::string, uint32_t>> atoms_;
};

}  // namespace kibblet::platform
