#include "platform/linux/X11PointerSource.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace kibblet::platform {

std::optional<layers::Point> X11PointerSource::location() {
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
  std::free(reply);
  return desktop_.toModel(x, y);
}

PointerSource& PointerSource::system() {
  static X11PointerSource source;
  return source;
}

}  // namespace kibblet::platform
