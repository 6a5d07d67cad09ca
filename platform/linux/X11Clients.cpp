#include "platform/linux/X11Clients.h"

#include <unistd.h>

#include <QList>
#include <algorithm>

#include "platform/Paths.h"

namespace kibblet::platform {

namespace {
constexpr uint32_t kUrgencyHint = 1u << 8;  // XUrgencyHint in WM_HINTS' flags

bool contains(const std::vector<uint32_t>& items, xcb_atom_t atom) {
  return atom != XCB_ATOM_NONE && std::find(items.begin(), items.end(), atom) != items.end();
}
}  // namespace

QString checkedAppID(const QByteArray& raw) {
  QByteArray bytes = raw;
  while (bytes.endsWith('\0')) bytes.chop(1);
  if (bytes.isEmpty() || bytes.size() > 255) return {};
  const QString id = QString::fromUtf8(bytes);
  for (const QChar c : id)
    if (!c.isPrint() || c == u'/' || c == u'\\') return {};
  if (id == u"." || id == u"..") return {};
  return id;
}

std::vector<X11Client> listX11Clients(XConnection& x, const DesktopFileIds& ids) {
  std::vector<X11Client> clients;
  if (!x.isOpen()) return clients;
  const xcb_atom_t utf8 = x.atom("UTF8_STRING");
  const xcb_atom_t netWmState = x.atom("_NET_WM_STATE");
  const xcb_atom_t demands = x.atom("_NET_WM_STATE_DEMANDS_ATTENTION");
  const xcb_atom_t skipTaskbar = x.atom("_NET_WM_STATE_SKIP_TASKBAR");
  const xcb_atom_t windowType = x.atom("_NET_WM_WINDOW_TYPE");
  const xcb_atom_t typeNormal = x.atom("_NET_WM_WINDOW_TYPE_NORMAL");
  const xcb_atom_t typeDialog = x.atom("_NET_WM_WINDOW_TYPE_DIALOG");
  const xcb_atom_t protocols = x.atom("WM_PROTOCOLS");
  const xcb_atom_t ping = x.atom("_NET_WM_PING");
  const xcb_atom_t gtkAppID = x.atom("_GTK_APPLICATION_ID");
  const xcb_atom_t pid = x.atom("_NET_WM_PID");
  const uint32_t ownPid = uint32_t(getpid());

  for (const uint32_t window :
       x.property32(x.root(), x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
    X11Client client;
    client.window = window;
    const std::vector<uint32_t> pids = x.property32(window, pid, XCB_ATOM_CARDINAL);
    client.isOwn = !pids.empty() && pids.front() == ownPid;
    if (client.isOwn) {
      client.appID = QString::fromLatin1(kApplicationId);
    } else {
      // WM_CLASS holds the instance and the class, each ending in a zero byte.
      const QList<QByteArray> parts =
          x.propertyBytes(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
      client.appID = ids.idFor({checkedAppID(x.propertyBytes(window, gtkAppID, utf8)),
                                parts.size() >= 2 ? checkedAppID(parts[1]) : QString(),
                                checkedAppID(parts.value(0))});
    }
    const std::vector<uint32_t> state = x.property32(window, netWmState, XCB_ATOM_ATOM);
    const std::vector<uint32_t> types = x.property32(window, windowType, XCB_ATOM_ATOM);
    const bool ordinaryType =
        types.empty() || types.front() == typeNormal || types.front() == typeDialog;
    client.isRegular = ordinaryType && !contains(state, skipTaskbar);
    const std::vector<uint32_t> hints = x.property32(window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    client.demandsAttention =
        contains(state, demands) || (!hints.empty() && (hints.front() & kUrgencyHint));
    client.answersPing = contains(x.property32(window, protocols, XCB_ATOM_ATOM), ping);
    clients.push_back(std::move(client));
  }
  return clients;
}

}  // namespace kibblet::platform
