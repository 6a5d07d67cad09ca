#pragma once
// The desktop's application windows, front to back, and notices of the changes that can make one
// cover a screen.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/layers/Geometry.h"

namespace kibblet::platform {

// One window that is on screen now: mapped, on the current workspace, not minimised. Desktop
// backgrounds are never listed.
struct WindowInfo {
  layers::Rect bounds;  // the window with its frame, in model coordinates
  int layer = 0;  // 0 for ordinary application windows; docks, panels, menus and the like above
  std::optional<int64_t> ownerPid;  // none when the window names no process
  // Whether the window manager shows it full screen; none where the desktop does not say. A
  // window that is not full screen never counts as covering a screen, however large.
  std::optional<bool> fullScreen;

  friend bool operator==(const WindowInfo&, const WindowInfo&) = default;
};

enum class WindowListChange {
  clientList,         // windows came or went
  activeWindow,       // another window became active
  currentDesktop,     // another workspace is shown
  activeWindowState,  // the active window's state changed (it went full screen or back)
};

class WindowListSource {
 public:
  using Token = int;

  virtual ~WindowListSource() = default;

  // The on-screen windows, front to back; none when the list cannot be read.
  virtual std::optional<std::vector<WindowInfo>> windows() = 0;

  // Calls fn on the main thread for each change until unwatch(token). Returns 0 when changes
  // cannot be watched (no X server).
  virtual Token watch(std::function<void(WindowListChange)> fn) = 0;
  virtual void unwatch(Token token) = 0;

  // The X server's window list, through the window manager's EWMH properties.
  static WindowListSource& system();
};

}  // namespace kibblet::platform
