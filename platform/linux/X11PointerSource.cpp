/*
 * Queries the server afresh on each call and converts the root-window position with XcbDesktop;
 * location() is the same query with the buttons dropped.
 */
#include "platform/linux/X11PointerSource.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace kibblet::platform {

std::optional<layers::Point> X11PointerSource::location() {
  auto s = state();
  if (!s) return std::nullopt;
  return s->location;
}

std::optional<PointerState> X11PointerSource::state() {
  if (!desktop_.connect()) return std::nullopt;
  xcb_connection_t* c = desktop_.connection();
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(c, xcb_query_pointer(c, desktop_.root()), nullptr);
  if (!reply) {
    desktop_.discardQueued();
    return std::nullopt;
  }
  const double x = reply->root_x;
  const double y = reply->root_y;
  // The key-and-button mask holds Button1Mask (1 << 8) up to Button5Mask (1 << 12).
  const unsigned buttons = (reply->mask >> 8) & 0x1fu;
  // Everything needed has been copied out by now; a mask of 0x500, for example, has become 0x5,
  // buttons 1 and 3.
  std::free(reply);
  return PointerState{desktop_.toModel(x, y), buttons};
}

PointerSource& PointerSource::system() {
  static X11PointerSource source;
  return source;
}

}  // namespace kibblet::platform
