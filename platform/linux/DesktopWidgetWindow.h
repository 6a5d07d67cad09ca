#pragma once
// A top-level window as a desktop widget under an EWMH window manager: below other windows, on
// every desktop, and in neither the taskbar nor the pager. Without X nothing happens.
class QWindow;

namespace kibblet::platform {

// Sets the window's states before it is first shown (the window manager reads them at the
// map; Qt keeps states it does not manage itself) and asks for them again once it is mapped.
void makeDesktopWidgetWindow(QWindow* window);

}  // namespace kibblet::platform
