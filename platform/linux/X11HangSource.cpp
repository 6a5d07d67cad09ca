/*
 * Tracks at most one outstanding ping per window in waiting_: ping() enters the send time,
 * handle() removes it when the answer comes, and applications() compares its age with the limit.
 * handle() is reached both from the Qt notifier behind listen() and from the drain at the start of
 * applications(), so the source also works without an event loop.
 */
#include "platform/linux/X11HangSource.h"

#include <cstdlib>
#include <set>

#include "platform/MonotonicClock.h"
#include "platform/linux/X11Clients.h"

namespace kibblet::platform {

X11HangSource::X11HangSource() {
  if (!x_.isOpen()) return;
  protocols_ = x_.atom("WM_PROTOCOLS");
  ping_ = x_.atom("_NET_WM_PING");
  // Answers are sent to the root window for the clients that select structure or substructure
  // notifications there (toolkits differ in which of the two they name).
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x_.get(), x_.root(), XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x_.get());
  x_.listen([this](const xcb_generic_event_t& e) { handle(e); });
}

void X11HangSource::handle(const xcb_generic_event_t& event) {
  // The high bit marks events sent with SendEvent, as ping answers are, so it is masked off before
  // comparing.
  if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return;
  const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
  if (message.format != 32 || message.type != protocols_ || message.data.data32[0] != ping_) return;
  // The answer names the pinged window in its third item.
  waiting_.erase(message.data.data32[2]);
}

void X11HangSource::ping(xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = protocols_;
  message.data.data32[0] = ping_;
  message.data.data32[1] = XCB_CURRENT_TIME;
  message.data.data32[2] = window;
  // With an empty event mask the server delivers the message to the client that created the
  // window.
  xcb_send_event(x_.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  waiting_[window] = SystemMonotonicClock::instance().now();
}

std::vector<AppResponsiveness> X11HangSource::applications() {
  std::vector<AppResponsiveness> apps;
  if (!x_.isOpen() || ping_ == XCB_ATOM_NONE) return apps;
  // Answers already queued must count before ages are judged, including those xcb read in while
  // waiting for another reply, for which the socket no longer signals.
  x_.drain([this](const xcb_generic_event_t& e) { handle(e); });
  const double now = SystemMonotonicClock::instance().now();
  std::set<xcb_window_t> present;
  for (const X11Client& client : listX11Clients(x_)) {
    present.insert(client.window);
    bool hung = false;
    if (client.answersPing && !client.isOwn) {
      // A pending ping is not repeated, so its age keeps growing: sent at 10.0, it is still fine
      // at 14.9 and hung from 15.0 on.
      if (const auto sent = waiting_.find(client.window); sent != waiting_.end())
        hung = now - sent->second >= kNoReplyAfter;
      else
        ping(client.window);
    }
    apps.push_back({client.appID, client.isRegular, hung});
  }
  // A closed window will not answer, and a new window reusing its id would inherit the old send
  // time.
  std::erase_if(waiting_, [&](const auto& item) { return !present.contains(item.first); });
  xcb_flush(x_.get());
  return apps;
}

HangSource& HangSource::session() {
  static X11HangSource source;
  return source;
}

}  // namespace kibblet::platform
