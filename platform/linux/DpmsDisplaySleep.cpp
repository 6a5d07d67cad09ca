/*
 * Answers each query over one X connection, opened on first use and kept for later calls.
 * isAsleep() goes through connect() every time, so a connection found broken is closed and
 * replaced before the next query.
 */
#include "platform/linux/DpmsDisplaySleep.h"

#include <xcb/dpms.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace kibblet::platform {

DpmsDisplaySleep::~DpmsDisplaySleep() { disconnect(); }

bool DpmsDisplaySleep::connect() {
  if (connection_ && !xcb_connection_has_error(connection_)) return true;
  disconnect();
  if (!std::getenv("DISPLAY")) return false;
  connection_ = xcb_connect(nullptr, nullptr);
  // xcb_connect returns an object even on failure, and that too has to be released with
  // xcb_disconnect.
  if (xcb_connection_has_error(connection_)) {
    disconnect();
    return false;
  }
  return true;
}

void DpmsDisplaySleep::disconnect() {
  if (connection_) xcb_disconnect(connection_);
  connection_ = nullptr;
}

std::optional<bool> DpmsDisplaySleep::isAsleep() {
  if (!connect()) return std::nullopt;
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection_, &xcb_dpms_id);
  if (!ext || !ext->present) return std::nullopt;
  xcb_dpms_info_reply_t* info =
      xcb_dpms_info_reply(connection_, xcb_dpms_info(connection_), nullptr);
  if (!info) return std::nullopt;
  // While DPMS is disabled the level is ignored: state 0 gives false whatever power_level says.
  const bool asleep = info->state && info->power_level != XCB_DPMS_DPMS_MODE_ON;
  // The caller owns the reply, whereas ext points into xcb's own cache and must not be freed.
  std::free(info);
  return asleep;
}

DisplaySleepSource& DisplaySleepSource::system() {
  static DpmsDisplaySleep source;
  return source;
}

}  // namespace kibblet::platform
