#include "platform/linux/X11WindowListSource.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdlib>

namespace kibblet::platform {

namespace {

constexpr uint32_t kAllDesktops = 0xFFFFFFFF;

bool contains(const std::optional<std::vector<uint32_t>>& list, uint32_t value) {
  return list && value && std::find(list->begin(), list->end(), value) != list->end();
}

}  // namespace

X11WindowListSource::X11WindowListSource() = default;
X11WindowListSource::~X11WindowListSource() { delete notifier_.data(); }

std::optional<std::vector<WindowInfo>> X11WindowListSource::windows() {
  if (!query_.connect()) return std::nullopt;
  xcb_connection_t* c = query_.connection();
  const uint32_t root = query_.root();
  const auto stacking =
      query_.property32(root, query_.atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
  if (!stacking) return std::nullopt;
  const auto current =
      query_.property32(root, query_.atom("_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
  const uint32_t hidden = query_.atom("_NET_WM_STATE_HIDDEN");
  const uint32_t fullScreen = query_.atom("_NET_WM_STATE_FULLSCREEN");
  // A window manager that does not know the full-screen state says nothing by its absence.
  const bool tellsFullScreen = contains(
      query_.property32(root, query_.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM), fullScreen);
  const uint32_t typeDesktop = query_.atom("_NET_WM_WINDOW_TYPE_DESKTOP");
  const uint32_t typeNormal = query_.atom("_NET_WM_WINDOW_TYPE_NORMAL");
  const uint32_t typeDialog = query_.atom("_NET_WM_WINDOW_TYPE_DIALOG");
  const uint32_t stateAtom = query_.atom("_NET_WM_STATE");
  const uint32_t typeAtom = query_.atom("_NET_WM_WINDOW_TYPE");
  const uint32_t desktopAtom = query_.atom("_NET_WM_DESKTOP");
  const uint32_t pidAtom = query_.atom("_NET_WM_PID");
  const uint32_t extentsAtom = query_.atom("_NET_FRAME_EXTENTS");

  std::vector<WindowInfo> result;
  // The stacking list runs bottom to top; the answer runs front to back.
  for (auto it = stacking->rbegin(); it != stacking->rend(); ++it) {
    const uint32_t w = *it;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable) continue;

    const auto state = query_.property32(w, stateAtom, XCB_ATOM_ATOM);
    if (contains(state, hidden)) continue;
    const auto desktop = query_.property32(w, desktopAtom, XCB_ATOM_CARDINAL);
    if (desktop && !desktop->empty() && current && !current->empty() &&
        desktop->front() != kAllDesktops && desktop->front() != current->front())
      continue;
    const auto type = query_.property32(w, typeAtom, XCB_ATOM_ATOM);
    if (contains(type, typeDesktop)) continue;

    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!geometry) continue;
    const double width = geometry->width;
    const double height = geometry->height;
    std::free(geometry);
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
    if (!origin) continue;
    double x = origin->dst_x;
    double y = origin->dst_y;
    std::free(origin);
    double frameWidth = width;
    double frameHeight = height;
    const auto extents = query_.property32(w, extentsAtom, XCB_ATOM_CARDINAL);
    if (extents && extents->size() == 4) {  // left, right, top, bottom
      x -= (*extents)[0];
      y -= (*extents)[2];
      frameWidth += (*extents)[0] + (*extents)[1];
      frameHeight += (*extents)[2] + (*extents)[3];
    }

    WindowInfo info;
    info.bounds = query_.toModel(x, y, frameWidth, frameHeight);
    // Ordinary application windows and their dialogs are the bottom layer; a window without a
    // type is an ordinary one.
    const bool ordinary =
        !type || type->empty() || contains(type, typeNormal) || contains(type, typeDialog);
    info.layer = ordinary ? 0 : 1;
    // A maximised window is as large as the work area, which is the whole screen when no panel
    // reserves room; only the full-screen state tells the two apart.
    if (tellsFullScreen) info.fullScreen = contains(state, fullScreen);
    const auto pid = query_.property32(w, pidAtom, XCB_ATOM_CARDINAL);
    if (pid && !pid->empty()) info.ownerPid = int64_t(pid->front());
    result.push_back(info);
  }
  query_.discardQueued();  // errors for windows that went away meanwhile
  return result;
}

WindowListSource::Token X11WindowListSource::watch(std::function<void(WindowListChange)> fn) {
  if (!startWatching()) return 0;
  watchers_[++last_] = std::move(fn);
  return last_;
}

void X11WindowListSource::unwatch(Token token) { watchers_.erase(token); }

bool X11WindowListSource::startWatching() {
  if (notifier_ && !xcb_connection_has_error(notices_.connection())) return true;
  delete notifier_.data();
  if (!QCoreApplication::instance() || !notices_.connect()) return false;
  xcb_connection_t* c = notices_.connection();
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(c, notices_.root(), XCB_CW_EVENT_MASK, &mask);
  // Intern the atoms the notices are told apart by before the first notice arrives.
  for (const char* name : {"_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING", "_NET_ACTIVE_WINDOW",
                           "_NET_CURRENT_DESKTOP", "_NET_WM_STATE"})
    notices_.atom(name);
  activeWindow_ = 0;
  followActiveWindow();
  xcb_flush(c);
  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read,
                                  QCoreApplication::instance());
  QObject::connect(notifier_.data(), &QSocketNotifier::activated, [this] { readNotices(); });
  // Notices that arrived while the active window was read wait in the connection's queue, where
  // the socket no longer shows them.
  QMetaObject::invokeMethod(
      notifier_.data(), [this] { readNotices(); }, Qt::QueuedConnection);
  return true;
}

void X11WindowListSource::followActiveWindow() {
  xcb_connection_t* c = notices_.connection();
  const auto active =
      notices_.property32(notices_.root(), notices_.atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
  const uint32_t window = active && !active->empty() ? active->front() : 0;
  // Asked again even for the same id: a window that closed and a new one that reuses its id
  // share nothing, the notices asked for included.
  if (activeWindow_ && activeWindow_ != window) {
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(c, activeWindow_, XCB_CW_EVENT_MASK, &none);
  }
  activeWindow_ = window;
  if (activeWindow_) {
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, activeWindow_, XCB_CW_EVENT_MASK, &mask);
  }
}

void X11WindowListSource::readNotices() {
  xcb_connection_t* c = notices_.connection();
  if (xcb_connection_has_error(c)) {
    notifier_->setEnabled(false);
    return;
  }
  while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
      const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      const uint32_t atom = notice->atom;
      if (notice->window == notices_.root()) {
        if (atom == notices_.atom("_NET_CLIENT_LIST")) {
          followActiveWindow();
          xcb_flush(c);
          announce(WindowListChange::clientList);
        } else if (atom == notices_.atom("_NET_ACTIVE_WINDOW")) {
          followActiveWindow();
          xcb_flush(c);
          announce(WindowListChange::activeWindow);
        } else if (atom == notices_.atom("_NET_CURRENT_DESKTOP")) {
          announce(WindowListChange::currentDesktop);
        }
      } else if (notice->window == activeWindow_ && atom == notices_.atom("_NET_WM_STATE")) {
        announce(WindowListChange::activeWindowState);
      }
    }
    std::free(event);
  }
}

void X11WindowListSource::announce(WindowListChange change) {
  auto copy = watchers_;
  for (auto& [token, fn] : copy)
    if (watchers_.count(token)) fn(change);
}

WindowListSource& WindowListSource::system() {
  static X11WindowListSource source;
  return source;
}

}  // namespace kibblet::platform
