#pragma once
// Unresponsive applications under X: every client window that takes part in the EWMH ping
// protocol is sent _NET_WM_PING; a window whose ping stays unanswered for kNoReplyAfter seconds
// is unresponsive until it answers. Answers come back to the root window, where this source
// listens for them. A window is pinged again once it has answered, at most once per call.
#include <map>

#include "platform/HangSource.h"
#include "platform/linux/XConnection.h"

namespace kibblet::platform {

class X11HangSource final : public HangSource {
 public:
  static constexpr double kNoReplyAfter = 5;

  X11HangSource();
  std::vector<AppResponsiveness> applications() override;

 private:
  void handle(const xcb_generic_event_t& event);
  void ping(xcb_window_t window);

  XConnection x_;
  xcb_atom_t protocols_ = XCB_ATOM_NONE;
  xcb_atom_t ping_ = XCB_ATOM_NONE;
  // Windows with a ping under way, and when it was sent (monotonic seconds).
  std::map<xcb_window_t, double> waiting_;
};

}  // namespace kibblet::platform
