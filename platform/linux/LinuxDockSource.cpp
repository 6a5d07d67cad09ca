#include "platform/linux/LinuxDockSource.h"

#include <QFile>
#include <QRect>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/linux/X11Clients.h"
#include "platform/linux/XcbDesktop.h"

#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <xcb/xcb.h>

namespace kibblet::platform {

namespace {

constexpr const char* kPlankSchema = "net.launchpad.plank.dock.settings";
constexpr const char* kPlankPath = "/net/launchpad/plank/docks/dock1/";

// One key's value, or null when the schema lacks the key (reading it would abort).
GVariant* valueOf(GSettings* settings, const char* key) {
  GSettingsSchema* schema = nullptr;
  g_object_get(settings, "settings-schema", &schema, nullptr);
  const bool has = schema && g_settings_schema_has_key(schema, key);
  if (schema) g_settings_schema_unref(schema);
  return has ? g_settings_get_value(settings, key) : nullptr;
}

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
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_INT32)) out = g_variant_get_int32(v);
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_UINT32)) out = g_variant_get_uint32(v);
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_DOUBLE)) out = g_variant_get_double(v);
  g_variant_unref(v);
  return out;
}

std::vector<QString> stringsOf(GSettings* settings, const char* key) {
  std::vector<QString> out;
  GVariant* v = valueOf(settings, key);
  if (!v) return out;
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_STRING_ARRAY)) {
    gsize n = 0;
    const gchar** items = g_variant_get_strv(v, &n);
    for (gsize i = 0; i < n; ++i) out.push_back(QString::fromUtf8(items[i]));
    g_free(items);
  }
  g_variant_unref(v);
  return out;
}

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

QString LinuxDockSource::applicationId(const QString& instance, const QString& windowClass) {
  if (!appsByClass_) {
    appsByClass_.emplace();
    GList* all = g_app_info_get_all();
    for (GList* i = all; i; i = i->next) {
      auto* info = static_cast<GAppInfo*>(i->data);
      QString id = QString::fromUtf8(g_app_info_get_id(info));
      if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
      if (!id.isEmpty()) {
        appsByClass_->try_emplace(id.toLower(), id);
        if (G_IS_DESKTOP_APP_INFO(info))
          if (const char* wm = g_desktop_app_info_get_startup_wm_class(G_DESKTOP_APP_INFO(info)))
            (*appsByClass_)[QString::fromUtf8(wm).toLower()] = id;
      }
      g_object_unref(info);
    }
    g_list_free(all);
  }
  for (const QString& name : {windowClass, instance}) {
    const auto found = appsByClass_->find(name.toLower());
    if (found != appsByClass_->end()) return found->second;
  }
  return instance.isEmpty() ? windowClass : instance;
}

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

// The X connection and the atoms it uses.
struct LinuxDockSource::X {
  XcbDesktop desktop;
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;
  xcb_atom_t clientList = 0, windowType = 0, typeDock = 0, strutPartial = 0, strut = 0,
             workArea = 0;

  // A property as 32-bit values (atoms, windows, cardinals); empty when missing.
  std::vector<uint32_t> values(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    std::vector<uint32_t> out;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), nullptr);
    if (r && r->format == 32) {
      const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(r));
      out.assign(data, data + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return out;
  }

  // The halves of WM_CLASS: instance, then class.
  std::pair<QString, QString> windowClass(xcb_window_t w) const {
    std::pair<QString, QString> out;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024), nullptr);
    if (r && r->format == 8) {
      const char* data = static_cast<const char*>(xcb_get_property_value(r));
      const int n = xcb_get_property_value_length(r);
      const QByteArray all(data, n);
      const QList<QByteArray> parts = all.split('\0');
      if (!parts.isEmpty()) out.first = QString::fromUtf8(parts.value(0));
      if (parts.size() > 1) out.second = QString::fromUtf8(parts.value(1));
    }
    std::free(r);
    return out;
  }

  // The window's rectangle in root coordinates (y down); empty when it is gone.
  std::optional<QRect> rootRect(xcb_window_t w) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g) return std::nullopt;
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
    std::optional<QRect> out;
    if (t) out = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(t);
    std::free(g);
    return out;
  }
};

LinuxDockSource::LinuxDockSource(QString launchers) : launchers_(std::move(launchers)) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  GSettingsSchema* schema =
      source ? g_settings_schema_source_lookup(source, kPlankSchema, TRUE) : nullptr;
  if (schema) {
    settings_ = g_settings_new_full(schema, nullptr, kPlankPath);
    g_settings_schema_unref(schema);
  }
}

LinuxDockSource::~LinuxDockSource() {
  notifier_.reset();
  if (settings_) {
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
  for (const QString& name : stringsOf(settings_, "dock-items"))
    out.items.push_back(itemFromLauncher(launcherOf(launchers_ + QLatin1Char('/') + name)));
  return out;
}

bool LinuxDockSource::connectX() {
  if (x_ && !xcb_connection_has_error(x_->c)) return true;
  notifier_.reset();
  x_.reset();
  auto x = std::make_unique<X>();
  if (!x->desktop.connect()) return false;
  x->c = x->desktop.connection();
  x->root = x->desktop.root();
  x->clientList = x->desktop.atom("_NET_CLIENT_LIST");
  x->windowType = x->desktop.atom("_NET_WM_WINDOW_TYPE");
  x->typeDock = x->desktop.atom("_NET_WM_WINDOW_TYPE_DOCK");
  x->strutPartial = x->desktop.atom("_NET_WM_STRUT_PARTIAL");
  x->strut = x->desktop.atom("_NET_WM_STRUT");
  x->workArea = x->desktop.atom("_NET_WORKAREA");
  x_ = std::move(x);
  if (changed_) armX();
  return true;
}

void LinuxDockSource::armX() {
  // The window list and the work area (which follows the docks' struts) live on the root.
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(x_->c, x_->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x_->c);
  notifier_ =
      std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x_->c), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { readX(); });
}

std::vector<DockWindow> LinuxDockSource::dockWindows() {
  std::vector<DockWindow> out;
  if (!connectX()) return out;
  for (xcb_window_t w : x_->values(x_->root, x_->clientList, XCB_ATOM_WINDOW)) {
    const std::vector<uint32_t> types = x_->values(w, x_->windowType, XCB_ATOM_ATOM);
    if (std::find(types.begin(), types.end(), x_->typeDock) == types.end()) continue;
    const std::optional<QRect> rect = x_->rootRect(w);
    if (!rect) continue;
    DockWindow d;
    d.windowClass = x_->windowClass(w).second;
    d.frame = x_->desktop.toModel(rect->x(), rect->y(), rect->width(), rect->height());
    std::vector<uint32_t> strut = x_->values(w, x_->strutPartial, XCB_ATOM_CARDINAL);
    if (strut.size() < 4) strut = x_->values(w, x_->strut, XCB_ATOM_CARDINAL);
    if (strut.size() >= 4) {
      // left, right, top, bottom
      const StrutSide sides[] = {StrutSide::left, StrutSide::right, StrutSide::top,
                                 StrutSide::bottom};
      for (int i = 0; i < 4; ++i)
        if (strut[i] > d.strut) {
          d.strut = strut[i];
          d.strutSide = sides[i];
        }
    }
    out.push_back(d);
  }
  return out;
}

std::vector<QString> LinuxDockSource::runningApplications() {
  std::vector<QString> out;
  if (!clients_) clients_ = std::make_unique<XConnection>();
  for (const X11Client& client : listX11Clients(*clients_)) {
    if (!client.isRegular || client.appID.isEmpty()) continue;
    const QString id = applicationId(client.appID, client.appID);
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  }
  return out;
}

std::optional<QString> LinuxDockSource::fileManager() {
  GAppInfo* info = g_app_info_get_default_for_type("inode/directory", FALSE);
  if (!info) return std::nullopt;
  QString id = QString::fromUtf8(g_app_info_get_id(info));
  g_object_unref(info);
  if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
  if (id.isEmpty()) return std::nullopt;
  return id;
}

void LinuxDockSource::notify() {
  if (changed_) changed_();
}

void LinuxDockSource::settingsChanged(_GSettings*, char*, void* self) {
  static_cast<LinuxDockSource*>(self)->notify();
}

void LinuxDockSource::readX() {
  if (xcb_connection_has_error(x_->c)) {
    // The server went away; the next reading connects again.
    notifier_->setEnabled(false);
    notify();
    return;
  }
  bool changed = false;
  while (xcb_generic_event_t* e = xcb_poll_for_event(x_->c)) {
    if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
      const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
      if (p->atom == x_->clientList || p->atom == x_->workArea) changed = true;
    }
    std::free(e);
  }
  if (changed) notify();
}

void LinuxDockSource::watch(std::function<void()> changed) {
  changed_ = std::move(changed);
  if (!changed_) return;
  if (settings_ && !handler_) {
    handler_ =
        g_signal_connect(settings_, "changed", G_CALLBACK(&LinuxDockSource::settingsChanged), this);
    (void)plank();  // GSettings reports changes only of keys read since
  }
  if (!notifier_ && connectX() && !notifier_) armX();
}

DockSource& DockSource::system() {
  static LinuxDockSource source(
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
      QStringLiteral("/plank/dock1/launchers"));
  return source;
}

}  // namespace kibblet::platform
