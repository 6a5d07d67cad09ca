#pragma once
// What the desktop tells about its dock: Plank's settings, the dock and panel windows with the
// room they reserve and the part of them that takes the pointer, and the running applications.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/layers/Geometry.h"

namespace kibblet::platform {

// One of Plank's items, from its launcher file.
struct PlankItem {
  enum class Kind { application, trash, other };
  Kind kind = Kind::other;
  QString applicationId;  // the desktop file's id without ".desktop", for applications only

  friend bool operator==(const PlankItem&, const PlankItem&) = default;
};

// Plank's settings of its first dock. A key the installed schema does not have is empty.
struct PlankSettings {
  std::optional<QString> position;    // "bottom", "left", "right", "top"
  std::optional<QString> hideMode;    // "none", "intelligent", "auto", "dodge-maximized", ...
  std::optional<int> iconSize;        // points
  std::optional<double> unhideDelay;  // milliseconds
  std::vector<PlankItem> items;       // in the dock's order
  std::optional<bool> showDockItem;   // Plank's own tile, first on the dock
  std::optional<bool> pinnedOnly;     // running applications without an item get no tile
};

// The side of the screen a window reserves room on.
enum class StrutSide { bottom, left, right, top };

// A window of type _NET_WM_WINDOW_TYPE_DOCK.
struct DockWindow {
  QString windowClass;                 // the class half of WM_CLASS
  layers::Rect frame;                  // in the model's coordinates
  std::optional<StrutSide> strutSide;  // the side of its widest strut; none without a strut
  double strut = 0;                    // the room it reserves on that side
  // The bounding box of the part of the window that takes the pointer (its X input shape), in
  // the model's coordinates; none where the server has no shape extension.
  std::optional<layers::Rect> inputShape;

  friend bool operator==(const DockWindow&, const DockWindow&) = default;
};

class DockSource {
 public:
  virtual ~DockSource() = default;

  // None when Plank's settings schema is not installed.
  virtual std::optional<PlankSettings> plank() = 0;

  // The dock windows in the window manager's order; empty without an X display.
  virtual std::vector<DockWindow> dockWindows() = 0;

  // The applications with windows in the task bar, in the window manager's order, by their
  // desktop file ids where one is known (else their window class); empty without an X display.
  virtual std::vector<QString> runningApplications() = 0;

  // Calls `changed` on the main thread whenever any of the above may have changed, a dock
  // window's frame or input shape included; an empty function stops the calls. There is one
  // watcher at a time: watching again replaces it.
  virtual void watch(std::function<void()> changed) = 0;

  // GSettings for Plank's settings, X11 (EWMH and the shape extension) for the windows.
  static DockSource& system();
};

}  // namespace kibblet::platform
