#pragma once
// The pointer's position from the X server (xcb_query_pointer on the root window).
#include "platform/PointerSource.h"
#include "platform/linux/XcbDesktop.h"

namespace kibblet::platform {

class X11PointerSource final : public PointerSource {
 public:
  std::optional<layers::Point> location() override;
  std::optional<PointerState> state() override;

 private:
  XcbDesktop desktop_;
};

}  // namespace kibblet::platform
