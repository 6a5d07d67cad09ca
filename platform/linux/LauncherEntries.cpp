// GLib first: Qt's keyword macros clash with its headers.
#include <gio/gio.h>

#include <cstring>

#include "platform/linux/LauncherEntries.h"

namespace kibblet::platform {

namespace {
constexpr const char* kInterface = "com.canonical.Unity.LauncherEntry";
constexpr const char* kScheme = "application://";
constexpr const char* kSuffix = ".desktop";
}  // namespace

// Shared ownership lets the pending bus reply hold a weak pointer and notice that the
// LauncherEntries it was meant for is gone.
struct LauncherEntries::State {
  std::map<QString, Entry> entries;
  GDBusConnection* bus = nullptr;
  GCancellable* connecting = nullptr;
  guint updates = 0;
  guint owners = 0;

  ~State() {
    // Still connecting: onBus runs later all the same, finds the weak pointer expired and frees
    // its Pending.
    if (connecting) {
      g_cancellable_cancel(connecting);
      g_object_unref(connecting);
    }
    if (bus) {
      // The session connection is shared within the process and can outlive this state, so
      // subscriptions holding the raw owner pointer must end before the reference is dropped.
      if (updates) g_dbus_connection_signal_unsubscribe(bus, updates);
      if (owners) g_dbus_connection_signal_unsubscribe(bus, owners);
      g_object_unref(bus);
    }
  }

  static void onUpdate(GDBusConnection*, const char* sender, const char*, const char*, const char*,
                       GVariant* parameters, gpointer data) {
    static_cast<LauncherEntries*>(data)->apply(QString::fromUtf8(sender ? sender : ""), parameters);
  }
  static void onOwnerChanged(GDBusConnection*, const char*, const char*, const char*, const char*,
                             GVariant* parameters, gpointer data) {
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sss)"))) return;
    const char *name = nullptr, *oldOwner = nullptr, *newOwner = nullptr;
    // The "&s" formats borrow the strings from `parameters`, so nothing is freed here.
    g_variant_get(parameters, "(&s&s&s)", &name, &oldOwner, &newOwner);
    // An empty new owner means the name left the bus: (":1.42", ":1.42", "") removes the entries
    // sent by ":1.42", while a name that merely gained an owner changes nothing.
    if (*newOwner == '\0') static_cast<LauncherEntries*>(data)->senderGone(QString::fromUtf8(name));
  }
};

namespace {
// `owner` may be used only after `state` has been locked, which shows that the owner still exists.
struct Pending {
  std::weak_ptr<LauncherEntries::State> state;
  LauncherEntries* owner;
};

void onBus(GObject*, GAsyncResult* result, gpointer data) {
  // Takes over the object allocated in the constructor, so each return below frees it.
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_finish(result, &error);
  if (error) g_error_free(error);
  const auto state = pending->state.lock();
  if (!state) {
    // The finish call handed over a reference, and no State is left to release it.
    if (bus) g_object_unref(bus);
    return;
  }
  g_clear_object(&state->connecting);
  if (!bus) return;  // no session bus: no badges
  state->bus = bus;
  // The null sender and object path accept the signal from any application on the bus.
  state->updates = g_dbus_connection_signal_subscribe(
      bus, nullptr, kInterface, "Update", nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
      &LauncherEntries::State::onUpdate, pending->owner, nullptr);
  state->owners = g_dbus_connection_signal_subscribe(
      bus, "org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged",
      "/org/freedesktop/DBus", nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
      &LauncherEntries::State::onOwnerChanged, pending->owner, nullptr);
}
}  // namespace

std::optional<QString> LauncherEntries::Entry::label() const {
  // A visible count of 0 gives the label "0"; only a hidden or never sent count gives none.
  if (!countVisible || !count) return std::nullopt;
  return QString::number(*count);
}

LauncherEntries::LauncherEntries(bool listen) : state_(std::make_shared<State>()) {
  if (!listen) return;
  state_->connecting = g_cancellable_new();
  g_bus_get(G_BUS_TYPE_SESSION, state_->connecting, &onBus, new Pending{state_, this});
}

LauncherEntries::~LauncherEntries() = default;

const std::map<QString, LauncherEntries::Entry>& LauncherEntries::entries() const {
  return state_->entries;
}

QString LauncherEntries::desktopID(const QString& appURI) {
  if (!appURI.startsWith(QLatin1String(kScheme)) || !appURI.endsWith(QLatin1String(kSuffix)))
    return {};
  const QString id =
      appURI.mid(qsizetype(std::strlen(kScheme)),
                 appURI.size() - qsizetype(std::strlen(kScheme) + std::strlen(kSuffix)));
  if (id.isEmpty() || id.size() > 255 || id.startsWith(u'.')) return {};
  for (const QChar c : id) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                       (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
    if (!plain) return {};
  }
  return id;
}

void LauncherEntries::apply(const QString& sender, GVariant* parameters) {
  if (!parameters || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sa{sv})"))) return;
  const char* uri = nullptr;
  GVariantIter* properties = nullptr;
  g_variant_get(parameters, "(&sa{sv})", &uri, &properties);
  const QString id = desktopID(QString::fromUtf8(uri));
  if (id.isEmpty()) {
    g_variant_iter_free(properties);
    return;
  }
  // An entry is created at its first update and then merged into: after count 3 with count-visible
  // true, an update holding only count 5 keeps the count visible, and the label becomes "5".
  Entry& entry = state_->entries[id];
  // The last sender owns the entry, so an earlier sender leaving the bus does not remove it.
  entry.sender = sender;
  const char* key = nullptr;
  GVariant* value = nullptr;
  // The key is borrowed, but each value comes with its own reference, which is released at the end
  // of the round.
  while (g_variant_iter_next(properties, "{&sv}", &key, &value)) {
    const QLatin1String name(key);
    if (name == QLatin1String("count") && g_variant_is_of_type(value, G_VARIANT_TYPE_INT64))
      entry.count = g_variant_get_int64(value);
    else if (name == QLatin1String("count-visible") &&
             g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
      entry.countVisible = g_variant_get_boolean(value);
    else if (name == QLatin1String("urgent") && g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
      entry.urgent = g_variant_get_boolean(value);
    g_variant_unref(value);
  }
  g_variant_iter_free(properties);
}

void LauncherEntries::senderGone(const QString& name) {
  std::erase_if(state_->entries, [&](const auto& item) { return item.second.sender == name; });
}

}  // namespace kibblet::platform
