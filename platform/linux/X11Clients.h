#pragma once
// The window manager's list of client windows (EWMH _NET_CLIENT_LIST) with what the monitors ask
// of each: whose it is, whether it is an ordinary taskbar window, whether it demands attention
// and whether it answers pings.
#include <QString>
#include <vector>

#include "platform/linux/DesktopFileIds.h"
#include "platform/linux/XConnection.h"

namespace kibblet::platform {

struct X11Client {
  xcb_window_t window = XCB_WINDOW_NONE;
  // The application's desktop-file id, found from its GTK application id and WM_CLASS (see
  // DesktopFileIds); empty when none of them is set or usable. kApplicationId for this process's
  // own windows.
  QString appID;
  bool isOwn = false;      // _NET_WM_PID is this process
  bool isRegular = false;  // a normal or dialog window (or untyped), not kept off the taskbar
  bool demandsAttention = false;  // _NET_WM_STATE_DEMANDS_ATTENTION or the urgency hint
  bool answersPing = false;       // WM_PROTOCOLS lists _NET_WM_PING
};

// The clients in the window manager's order; empty without a window manager or a display.
std::vector<X11Client> listX11Clients(XConnection& x,
                                      const DesktopFileIds& ids = DesktopFileIds::installed());

// An application id taken from a window property: printable, at most 255 characters, no path
// separators; empty otherwise.
QString checkedAppID(const QByteArray& raw);

}  // namespace kibblet::platform
