/*
 * Tells from the X server how long ago a key was pressed, how long the user has been idle and
 * whether Caps Lock is on. The constructor subscribes to raw key presses and keyboard indicator
 * changes where the server has the extensions; handle() turns those events into lastKeyDown_ and a
 * cleared Caps Lock cache. The queries that rely on either drain the waiting events first. Where a
 * subscription is not available, they fall back to a fixed answer or a fresh request.
 */
#include "platform/linux/X11ActivitySource.h"

#include <xcb/screensaver.h>
#include <xcb/xinput.h>
// xkb.h names a member "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <limits>

#include "platform/MonotonicClock.h"

namespace kibblet::platform {

X11ActivitySource::X11ActivitySource() {
  if (!x_.isOpen()) return;
  xcb_connection_t* c = x_.get();

  if (const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_input_id);
      ext && ext->present) {
    // The client must announce its XInput 2 version before it selects events.
    auto* version =
        xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 0), nullptr);
    if (version && version->major_version >= 2) {
      // The request reads the mask words right behind the head, hence one struct holding both.
      struct {
        xcb_input_event_mask_t head;
        uint32_t bits;
      } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS};
      xcb_generic_error_t* error =
          xcb_request_check(c, xcb_input_xi_select_events_checked(c, x_.root(), 1, &mask.head));
      if (!error)
        xinputOpcode_ = ext->major_opcode;
      else
        free(error);
    }
    free(version);
  }

  if (const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_screensaver_id);
      ext && ext->present)
    hasScreenSaver_ = true;

  if (const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_xkb_id);
      ext && ext->present) {
    // XKB requests are refused until the client has announced its version.
    auto* use = xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    if (use && use->supported) {
      hasXkb_ = true;
      capsLockName_ = x_.atom("Caps Lock");
      constexpr uint16_t kIndicators = XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY |
                                       XCB_XKB_EVENT_TYPE_INDICATOR_MAP_NOTIFY |
                                       XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY;
      xcb_generic_error_t* error = xcb_request_check(
          c, xcb_xkb_select_events_checked(c, XCB_XKB_ID_USE_CORE_KBD, kIndicators, 0,
                                           kIndicators, 0, 0, nullptr));
      if (!error)
        xkbEvent_ = ext->first_event;
      else
        free(error);
    }
    free(use);
  }

  x_.listen([this](const xcb_generic_event_t& e) { handle(e); });
}

void X11ActivitySource::handle(const xcb_generic_event_t& event) {
  // The mask drops the bit that marks events sent by other clients.
  if (xkbEvent_ && (event.response_type & 0x7f) == xkbEvent_) {
    capsLockOn_.reset();  // an indicator, its map or the keyboard changed
    return;
  }
  if ((event.response_type & 0x7f) != XCB_GE_GENERIC) return;
  const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
  // Extensions share the generic event type, so the opcode tells whose event it is.
  if (xinputOpcode_ && generic.extension == xinputOpcode_ &&
      generic.event_type == XCB_INPUT_RAW_KEY_PRESS)
    lastKeyDown_ = SystemMonotonicClock::instance().now();
}

double X11ActivitySource::secondsSinceKeyDown() {
  // Events still queued would otherwise be missed. A press is timed when it is handled, not by the
  // event's own time stamp.
  x_.drain([this](const xcb_generic_event_t& e) { handle(e); });
  if (!lastKeyDown_) return std::numeric_limits<double>::max();
  return SystemMonotonicClock::instance().now() - *lastKeyDown_;
}

double X11ActivitySource::secondsSinceAnyInput() {
  // Idle time that cannot be read counts as 0, as if the user were active just now.
  if (!hasScreenSaver_ || !x_.isOpen()) return 0;
  xcb_connection_t* c = x_.get();
  auto* info =
      xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, x_.root()), nullptr);
  if (!info) return 0;
  const double seconds = info->ms_since_user_input / 1000.0;
  free(info);
  return seconds;
}

bool X11ActivitySource::isCapsLockOn() {
  if (!hasXkb_ || capsLockName_ == XCB_ATOM_NONE || !x_.isOpen()) return false;
  if (xkbEvent_) {
    // A queued indicator change must clear the cache before it is trusted.
    x_.drain([this](const xcb_generic_event_t& e) { handle(e); });
    if (capsLockOn_) return *capsLockOn_;
  }
  xcb_connection_t* c = x_.get();
  auto* reply = xcb_xkb_get_named_indicator_reply(
      c,
      xcb_xkb_get_named_indicator(c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_LED_CLASS_DFLT_XI_CLASS,
                                  XCB_XKB_ID_DFLT_XI_ID, capsLockName_),
      nullptr);
  if (!reply) return false;
  const bool on = reply->found && reply->on;
  free(reply);
  // Without change events nothing would clear the cache, so each call then asks the server.
  if (xkbEvent_) capsLockOn_ = on;
  return on;
}

ActivitySource& ActivitySource::session() {
  static X11ActivitySource source;
  return source;
}

}  // namespace kibblet::platform
