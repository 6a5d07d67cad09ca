#pragma once
// The displays' power state from the X server's DPMS extension, over a connection of its own to
// $DISPLAY. Asleep is any level below "on" (standby, suspend, off) while DPMS is enabled.
#include "platform/DisplaySleepSource.h"

struct xcb_connection_t;

namespace kibblet::platform {

class DpmsDisplaySleep final : public DisplaySleepSource {
 public:
  DpmsDisplaySleep() = default;
  ~DpmsDisplaySleep() override;
  DpmsDisplaySleep(const DpmsDisplaySleep&) = delete;
  DpmsDisplaySleep& operator=(const DpmsDisplaySleep&) = delete;

  // None without an X server or without DPMS on it.
  std::optional<bool> isAsleep() override;

 private:
  bool connect();
  void disconnect();

  xcb_connection_t* connection_ = nullptr;
};

}  // namespace kibblet::platform
