/*
 * Reads a dock's state from two places: GSettings keys and launcher files give its configuration,
 * the X server its windows, with their frames, struts and input areas. Changes from both reach the
 * one callback set through watch(). Questions go over query_ and notices arrive over notices_, a
 * separate connection, so waiting for a reply does not pull notices into a queue where the socket
 * notifier would miss them. When the notice connection breaks, the callback runs as well, and the
 * next dockWindows() call connects again.
 */
#include "platform/linux/LinuxDockSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QRect>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/linux/X11Clients.h"
#include "platform/linux/XConnection.h"

#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace kibblet::platform {

namespace {

constexpr const char* kPlankSchema = "net.launchpad.plank.dock.settings";
constexpr const char* kPlankPath = "/net/launchpad/plank/docks/dock1/";

// One key's value, or null when the schema lacks the key (reading it would abort).
GVariant* valueOf(GSettings* settings, const char* key) {
  // The property read returns a new reference to the schema, hence the unref below. The value
  // returned at the end belongs to the caller, who must unref it.
  GSettingsSchema* schema = nullptr;
  g_object_get(settings, "settings-schema", &schema, nullptr);
  const bool has = schema && g_settings_schema_has_key(schema, key);
  if (schema) g_settings_schema_unref(schema);
  return has ? g_settings_get_value(settings, key) : nullptr;
}

// A value of another type gives none, just as a missing key does; the readers below keep the same
// rule.
std::optional<QString> stringOf(GSettings* settings, const char* key) {
  GVariant* v = valueOf(settings, key);
  if (!v) return std::nullopt;
  std::optional<QString> out;
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_STRING))
    out = QString::fromUtf8(g_variant_get_string(v, nullptr));
  g_variant_unref(v);
  return out;
}

std::optional<double> numberOf(GSettings* settings, const char* key) {
  GVariant* v = valueOf(settings, key);
  if (!v) return std::nullopt;
  std::optional<double> out;
  // A value has exactly one type, so at most one of these three tests sets the result.
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_INT32)) out = g_variant_get_int32(v);
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_UINT32)) out = g_variant_get_uint32(v);
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_DOUBLE)) out = g_variant_get_double(v);
  g_variant_unref(v);
  return out;
}

// A missing key, a value of another type and an empty list all give an empty vector.
std::vector<QString> stringsOf(GSettings* settings, const char* key) {
  std::vector<QString> out;
  GVariant* v = valueOf(settings, key);
  if (!v) return out;
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_STRING_ARRAY)) {
    gsize n = 0;
    // Only the array is allocated; the strings still belong to `v`. They are therefore copied
    // before `v` is released, and g_free() frees the array alone.
    const gchar** items = g_variant_get_strv(v, &n);
    for (gsize i = 0; i < n; ++i) out.push_back(QString::fromUtf8(items[i]));
    g_free(items);
  }
  g_variant_unref(v);
  return out;
}

std::optional<bool> flagOf(GSettings* settings, const char* key) {
  GVariant* v = valueOf(settings, key);
  if (!v) return std::nullopt;
  std::optional<bool> out;
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_BOOLEAN)) out = g_variant_get_boolean(v);
  g_variant_unref(v);
  return out;
}

// The class half of WM_CLASS (after the instance).
QString windowClassOf(xcb_connection_t* c, xcb_window_t w) {
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024), nullptr);
  QString out;
  if (r && r->format == 8) {
    const QByteArray all(static_cast<const char*>(xcb_get_property_value(r)),
                         xcb_get_property_value_length(r));
    // The property holds two null-terminated strings: "dock\0Dock\0" splits into "dock", "Dock"
    // and "", and value(1) picks "Dock". With fewer parts, value(1) is empty rather than out of
    // range.
    out = QString::fromUtf8(all.split('\0').value(1));
  }
  std::free(r);
  return out;
}

// The first "Launcher=" line wins. A file that cannot be opened or has no such line gives an empty
// string, which itemFromLauncher() turns into an item of kind `other`.
QString launcherOf(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  while (!f.atEnd()) {
    const QString line = QString::fromUtf8(f.readLine()).trimmed();
    if (line.startsWith(QLatin1String("Launcher="))) return line.mid(9);
  }
  return {};
}

}  // namespace

PlankItem LinuxDockSource::itemFromLauncher(const QString& launcher) {
  if (launcher == QLatin1String("docklet://trash")) return {PlankItem::Kind::trash, {}};
  const QUrl url(launcher);
  const QString file = url.isLocalFile() ? url.toLocalFile() : QString();
  if (!file.endsWith(QLatin1String(".desktop"))) return {PlankItem::Kind::other, {}};
  QString id = file.section(QLatin1Char('/'), -1);
  id.chop(8);
  if (id.isEmpty()) return {PlankItem::Kind::other, {}};
  return {PlankItem::Kind::application, id};
}

LinuxDockSource::LinuxDockSource(QString launchers) : launchers_(std::move(launchers)) {
  // The schema is looked up first because creating a GSettings object for one that is not
  // installed aborts the process. Without it settings_ stays null, and plank() returns none.
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  GSettingsSchema* schema =
      source ? g_settings_schema_source_lookup(source, kPlankSchema, TRUE) : nullptr;
  if (schema) {
    settings_ = g_settings_new_full(schema, nullptr, kPlankPath);
    g_settings_schema_unref(schema);
  }
}

LinuxDockSource::~LinuxDockSource() {
  // The notifier's parent is the application object and its slot captures `this`, so left alive it
  // could call readNotices() on a destroyed source.
  delete notifier_.data();
  if (settings_) {
    // The handler carries a raw `this`, so it is disconnected before the reference goes, in case
    // something else still holds the settings object.
    if (handler_) g_signal_handler_disconnect(settings_, handler_);
    g_object_unref(settings_);
  }
}

std::optional<PlankSettings> LinuxDockSource::plank() {
  if (!settings_) return std::nullopt;
  PlankSettings out;
  out.position = stringOf(settings_, "position");
  out.hideMode = stringOf(settings_, "hide-mode");
  if (const auto size = numberOf(settings_, "icon-size")) out.iconSize = int(*size);
  out.unhideDelay = numberOf(settings_, "unhide-delay");
  out.showDockItem = flagOf(settings_, "show-dock-item");
  out.pinnedOnly = flagOf(settings_, "pinned-only");
  // Each name is a file in the launchers folder. One that cannot be read still adds an item of
  // kind `other`, so the list keeps the dock's length and order.
  for (const QString& name : stringsOf(settings_, "dock-items"))
    out.items.push_back(itemFromLauncher(launcherOf(launchers_ + QLatin1Char('/') + name)));
  return out;
}

// Having no X connection gives the same empty list as having no dock windows.
std::vector<uint32_t> LinuxDockSource::dockWindowIds() {
  std::vector<uint32_t> out;
  if (!query_.connect()) return out;
  const uint32_t typeDock = query_.atom("_NET_WM_WINDOW_TYPE_DOCK");
  const uint32_t windowType = query_.atom("_NET_WM_WINDOW_TYPE");
  for (uint32_t w : query_.property32(query_.root(), query_.atom("_NET_CLIENT_LIST"),
                                      XCB_ATOM_WINDOW)
                        .value_or(std::vector<uint32_t>{})) {
    const auto types = query_.property32(w, windowType, XCB_ATOM_ATOM);
    if (types && std::find(types->begin(), types->end(), typeDock) != types->end())
      out.push_back(w);
  }
  return out;
}

std::vector<DockWindow> LinuxDockSource::dockWindows() {
  std::vector<DockWindow> out;
  // Notices are set up again here after the X connection was lost, but only while a callback is
  // set.
  if (changed_ && !noticesArmed()) armNotices();
  const std::vector<uint32_t> ids = dockWindowIds();
  if (ids.empty()) return out;
  xcb_connection_t* c = query_.connection();
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
  const bool hasShape = shape && shape->present;
  const uint32_t strutPartial = query_.atom("_NET_WM_STRUT_PARTIAL");
  const uint32_t strutAtom = query_.atom("_NET_WM_STRUT");
  for (uint32_t w : ids) {
    // A window can close between the listing and these requests. Its replies are then null, and it
    // is skipped.
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    // The geometry's own position is relative to the parent window, which may be a window
    // manager's frame, so the window's origin is translated to root coordinates instead.
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, w, query_.root(), 0, 0), nullptr);
    const bool present = g && t;
    const QRect rect = present ? QRect(t->dst_x, t->dst_y, g->width, g->height) : QRect();
    std::free(g);
    std::free(t);
    if (!present) continue;

    DockWindow d;
    d.windowClass = windowClassOf(c, w);
    d.frame = query_.toModel(rect.x(), rect.y(), rect.width(), rect.height());
    std::vector<uint32_t> strut =
        query_.property32(w, strutPartial, XCB_ATOM_CARDINAL).value_or(std::vector<uint32_t>{});
    // The first four values of the partial strut mean the same as those of the older property, so
    // either one serves the code below.
    if (strut.size() < 4)
      strut = query_.property32(w, strutAtom, XCB_ATOM_CARDINAL).value_or(std::vector<uint32_t>{});
    if (strut.size() >= 4) {
      // left, right, top, bottom
      const StrutSide sides[] = {StrutSide::left, StrutSide::right, StrutSide::top,
                                 StrutSide::bottom};
      // The widest strut decides the side: with {0, 0, 48, 64} the bottom's 64 replaces the top's
      // 48. The comparison is strict, so equal values keep the earlier side.
      for (int i = 0; i < 4; ++i)
        if (strut[i] > d.strut) {
          d.strut = strut[i];
          d.strutSide = sides[i];
        }
    }
    if (hasShape) {
      xcb_shape_get_rectangles_reply_t* r = xcb_shape_get_rectangles_reply(
          c, xcb_shape_get_rectangles(c, w, XCB_SHAPE_SK_INPUT), nullptr);
      if (r) {
        // The rectangles are relative to the window's origin.
        QRect box;
        const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(r);
        // The union starts from a null rectangle, which adds nothing, and ends as the bounding box
        // of the whole input area; gaps between rectangles are lost.
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(r); ++i)
          box |= QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
        // In a window at (100, 900), a rectangle at (10, 20) moves to (110, 920) on the root.
        box.translate(rect.topLeft());
        // An empty input area is recorded as a zero-sized rectangle at the window's corner, so it
        // still differs from the case where no shape could be read and inputShape is not set.
        if (box.isEmpty()) box = QRect(rect.topLeft(), QSize(0, 0));
        d.inputShape = query_.toModel(box.x(), box.y(), box.width(), box.height());
      }
      std::free(r);
    }
    out.push_back(d);
  }
  query_.discardQueued();  // errors for windows that went away meanwhile
  follow(ids);
  return out;
}

std::vector<QString> LinuxDockSource::runningApplications() {
  std::vector<QString> out;
  if (!clients_) clients_ = std::make_unique<XConnection>();
  for (const X11Client& client : listX11Clients(*clients_)) {
    if (!client.isRegular || client.appID.isEmpty()) continue;
    // Several windows of one application give one entry, placed where its first window was listed.
    if (std::find(out.begin(), out.end(), client.appID) == out.end()) out.push_back(client.appID);
  }
  return out;
}

void LinuxDockSource::notify() {
  if (changed_) changed_();
}

void LinuxDockSource::settingsChanged(_GSettings*, char*, void* self) {
  static_cast<LinuxDockSource*>(self)->notify();
}

bool LinuxDockSource::noticesArmed() const {
  // An xcb connection never recovers from an error, so once this turns false it stays so until
  // armNotices() connects again.
  return notifier_ && notices_.connection() && !xcb_connection_has_error(notices_.connection());
}

void LinuxDockSource::armNotices() {
  delete notifier_.data();
  // Event selections belong to one connection, so a new one has to ask again for each window.
  followed_.clear();
  shapeNotice_ = 0;
  if (!QCoreApplication::instance() || !notices_.connect()) return;
  xcb_connection_t* c = notices_.connection();
  // Everything that waits for a reply comes before the first notice is asked for.
  for (const char* name : {"_NET_CLIENT_LIST", "_NET_WORKAREA"}) notices_.atom(name);
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
  // The server assigns event numbers to extensions, so this one is worked out for each connection.
  // Zero stands for "no shape extension" in follow() and readNotices().
  if (shape && shape->present) shapeNotice_ = shape->first_event + XCB_SHAPE_NOTIFY;
  // The window list and the work area (which follows the docks' struts) live on the root.
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(c, notices_.root(), XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read,
                                  QCoreApplication::instance());
  QObject::connect(notifier_.data(), &QSocketNotifier::activated, [this] { readNotices(); });
  // The ids are asked for over query_, so no reply is awaited on the notice connection now that
  // its events are flowing.
  follow(dockWindowIds());
}

void LinuxDockSource::follow(const std::vector<uint32_t>& windows) {
  if (!noticesArmed()) return;
  xcb_connection_t* c = notices_.connection();
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  bool asked = false;
  for (uint32_t w : windows) {
    // The insertion fails for a window already followed, so each one is asked about once.
    if (!followed_.insert(w).second) continue;
    // Neither request has a reply; a window that is gone by now gives an error notice.
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
    if (shapeNotice_) xcb_shape_select_input(c, w, 1);
    asked = true;
  }
  // Windows no longer listed are forgotten, so an id that the server hands out again later is
  // asked about anew.
  std::erase_if(followed_, [&](uint32_t w) {
    return std::find(windows.begin(), windows.end(), w) == windows.end();
  });
  if (asked) xcb_flush(c);
}

void LinuxDockSource::readNotices() {
  xcb_connection_t* c = notices_.connection();
  // The socket of a broken connection stays readable, and an enabled notifier would fire without
  // end.
  if (!c || xcb_connection_has_error(c)) {
    // The server went away; the next reading connects again.
    if (notifier_) notifier_->setEnabled(false);
    notify();
    return;
  }
  bool changed = false;
  // The whole queue is drained before the callback runs, so a burst of notices, such as a dock
  // sliding into view, leads to one call.
  while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
    // The top bit marks events sent by another client: a configure notice of type 22 arrives as
    // 150 when a window manager sends it, and the mask makes both 22.
    const uint8_t type = e->response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY) {
      const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
      if (p->atom == notices_.atom("_NET_CLIENT_LIST") || p->atom == notices_.atom("_NET_WORKAREA"))
        changed = true;
    } else if (type == XCB_CONFIGURE_NOTIFY || (shapeNotice_ && type == shapeNotice_)) {
      changed = true;
    }
    std::free(e);
  }
  if (changed) notify();
}

// An empty function silences the source: the subscriptions stay, but notify() then does nothing. A
// later call replaces the callback without connecting the settings handler twice.
void LinuxDockSource::watch(std::function<void()> changed) {
  changed_ = std::move(changed);
  if (!changed_) return;
  if (settings_ && !handler_) {
    handler_ =
        g_signal_connect(settings_, "changed", G_CALLBACK(&LinuxDockSource::settingsChanged), this);
    (void)plank();  // GSettings reports changes only of keys read since
  }
  if (!noticesArmed()) armNotices();
}

DockSource& DockSource::system() {
  static LinuxDockSource source(
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
      QStringLiteral("/plank/dock1/launchers"));
  return source;
}

}  // namespace kibblet::platform
