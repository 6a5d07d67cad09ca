#pragma once
// Whether the machine has a usable network path.
#include <functional>

namespace kibblet::platform {

class NetworkPathSource {
 public:
  virtual ~NetworkPathSource() = default;

  // Starts calling `update` on the main thread with whether a usable path exists: once soon
  // after this call with the current state, then at every change. An empty function stops the
  // calls.
  virtual void watch(std::function<void(bool usable)> update) = 0;

  // Qt's network information (NetworkManager or GLib's network monitor).
  static NetworkPathSource& system();
};

}  // namespace kibblet::platform
