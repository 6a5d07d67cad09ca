/*
 * Builds one X11Client per listed window in two passes: the first sends all property requests, the
 * second reads the answers in the same order, so asked[i] always belongs to windows[i]. A
 * PropertyRequest holds each pending answer until it is read or discarded. Atoms are interned
 * before the first pass because an atom the connection has not cached costs a round trip of its
 * own. Application names set by other programs go through checkedAppID before the desktop-file
 * lookup sees them.
 */
#include "platform/linux/X11Clients.h"

#include <unistd.h>

#include <QList>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Paths.h"

namespace kibblet::platform {

namespace {
constexpr uint32_t kUrgencyHint = 1u << 8;  // XUrgencyHint in WM_HINTS' flags

// The XCB_ATOM_NONE test keeps an atom that could not be interned from matching a zero item in a
// window's list.
bool contains(const std::vector<uint32_t>& items, xcb_atom_t atom) {
  return atom != XCB_ATOM_NONE && std::find(items.begin(), items.end(), atom) != items.end();
}

// A property asked for now and read later, read as XConnection reads it: empty when missing or of
// another type or format. Each answer is read at most once.
class PropertyRequest {
 public:
  // Without a property atom nothing is sent, and both readers then return empty. The connection
  // must outlive this object, which keeps only the bare pointer.
  PropertyRequest(XConnection& x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
      : connection_(x.get()), type_(type), asked_(property != XCB_ATOM_NONE) {
    // The length counts 32-bit units, so at most 16384 bytes come back and a longer value is cut
    // there.
    if (asked_) cookie_ = xcb_get_property(connection_, 0, window, property, type, 0, 4096);
  }
  // Moving clears asked_ in the source, so exactly one object reads or discards the answer, even
  // when the vector of requests moves its elements.
  PropertyRequest(PropertyRequest&& other) noexcept
      : connection_(other.connection_),
        type_(other.type_),
        asked_(std::exchange(other.asked_, false)),
        cookie_(other.cookie_) {}
  PropertyRequest(const PropertyRequest&) = delete;
  PropertyRequest& operator=(const PropertyRequest&) = delete;
  PropertyRequest& operator=(PropertyRequest&&) = delete;
  ~PropertyRequest() {
    // An answer nobody reads would otherwise stay queued inside the connection.
    if (asked_) xcb_discard_reply(connection_, cookie_.sequence);
  }

  std::vector<uint32_t> items32() {
    std::vector<uint32_t> items;
    if (xcb_get_property_reply_t* reply = take()) {
      // A missing property is answered with format 0 and one of another type with its real type,
      // so both fail this test and leave the list empty.
      if (reply->format == 32 && reply->type == type_) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
      }
      free(reply);
    }
    return items;
  }

  QByteArray bytes() {
    QByteArray bytes;
    if (xcb_get_property_reply_t* reply = take()) {
      if (reply->format == 8 && reply->type == type_)
        bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
      free(reply);
    }
    return bytes;
  }

 private:
  xcb_get_property_reply_t* take() {
    // The flag drops before the wait, so a second read gets null and the destructor does not
    // discard a reply already taken.
    if (!std::exchange(asked_, false)) return nullptr;
    // Blocks until this answer arrives. A window that closed meanwhile gives an error, which xcb
    // frees because no error pointer is passed; the caller just sees null.
    return xcb_get_property_reply(connection_, cookie_, nullptr);
  }

  xcb_connection_t* connection_;
  xcb_atom_t type_;
  bool asked_;
  xcb_get_property_cookie_t cookie_{};
};
}  // namespace

QString checkedAppID(const QByteArray& raw) {
  QByteArray bytes = raw;
  while (bytes.endsWith('\0')) bytes.chop(1);
  // The limit counts UTF-8 bytes after the trailing zeros are gone: "editor" followed by two zero
  // bytes is measured as 6.
  if (bytes.isEmpty() || bytes.size() > 255) return {};
  const QString id = QString::fromUtf8(bytes);
  // The check runs per UTF-16 unit, and surrogates are not printable, so an id with a character
  // beyond U+FFFF is rejected too.
  for (const QChar c : id)
    if (!c.isPrint() || c == u'/' || c == u'\\') return {};
  // Both consist of permitted characters but would name a directory when used in a path.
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

  // Every property of every window is asked for at once and the answers read afterwards: one
  // round trip to the server instead of one per property.
  const std::vector<uint32_t> windows =
      x.property32(x.root(), x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
  struct Asked {
    PropertyRequest pid, wmClass, gtkAppID, state, types, hints, protocols;
  };
  std::vector<Asked> asked;
  asked.reserve(windows.size());
  for (const uint32_t window : windows) {
    asked.push_back({
        PropertyRequest(x, window, pid, XCB_ATOM_CARDINAL),
        PropertyRequest(x, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING),
        PropertyRequest(x, window, gtkAppID, utf8),
        PropertyRequest(x, window, netWmState, XCB_ATOM_ATOM),
        PropertyRequest(x, window, windowType, XCB_ATOM_ATOM),
        PropertyRequest(x, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS),
        PropertyRequest(x, window, protocols, XCB_ATOM_ATOM),
    });
  }
  for (std::size_t i = 0; i < windows.size(); ++i) {
    Asked& a = asked[i];
    X11Client client;
    client.window = windows[i];
    const std::vector<uint32_t> pids = a.pid.items32();
    client.isOwn = !pids.empty() && pids.front() == ownPid;
    // WM_CLASS holds the instance and the class, each ending in a zero byte.
    const QList<QByteArray> parts = a.wmClass.bytes().split('\0');
    // With both zero bytes present the split above yields three parts, the last one empty, so
    // parts[1] is the class. A missing property yields a single empty part.
    const QByteArray gtk = a.gtkAppID.bytes();
    if (client.isOwn) {
      client.appID = QString::fromLatin1(kApplicationId);
    } else {
      // Candidates are passed as GTK id, class, instance; a rejected one stays in its place as an
      // empty string.
      client.appID = ids.idFor({checkedAppID(gtk),
                                parts.size() >= 2 ? checkedAppID(parts[1]) : QString(),
                                checkedAppID(parts.value(0))});
    }
    const std::vector<uint32_t> state = a.state.items32();
    const std::vector<uint32_t> types = a.types.items32();
    // Only the first listed type decides, so a normal type further down the list does not make the
    // window ordinary.
    const bool ordinaryType =
        types.empty() || types.front() == typeNormal || types.front() == typeDialog;
    client.isRegular = ordinaryType && !contains(state, skipTaskbar);
    const std::vector<uint32_t> hints = a.hints.items32();
    // The first item of WM_HINTS is its flags word: 0x103 & 0x100 is nonzero, so such a window
    // demands attention.
    client.demandsAttention =
        contains(state, demands) || (!hints.empty() && (hints.front() & kUrgencyHint));
    client.answersPing = contains(a.protocols.items32(), ping);
    clients.push_back(std::move(client));
  }
  return clients;
}

}  // namespace kibblet::platform
