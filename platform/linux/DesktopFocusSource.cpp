/*
 * Tells whether notifications are being held back, from two independent places: a desktop setting
 * and a property of the notification server. The setting is opened at once, while the D-Bus proxy
 * is made in the background, so a reading taken early may lack the server's part. Changes in
 * either place, and the arrival of the proxy, reach the one watcher through notify(). The shared
 * state is referred to weakly by the pending connection, which may finish after the source is
 * gone.
 */
#include "platform/linux/DesktopFocusSource.h"

#include <gio/gio.h>

namespace kibblet::platform {

namespace {
constexpr const char* kSchema = "org.gnome.desktop.notifications";
constexpr const char* kBannersKey = "show-banners";
constexpr const char* kNotificationsName = "org.freedesktop.Notifications";
constexpr const char* kNotificationsPath = "/org/freedesktop/Notifications";
constexpr const char* kInhibitedProperty = "Inhibited";

// The notifications settings when this desktop has the schema with a Boolean show-banners key.
GSettings* openNotificationSettings() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();  // not owned
  if (!source) return nullptr;
  // GSettings ends the process when a schema or key it is asked for does not exist, so both are
  // looked up before the settings are opened. TRUE searches the parent schema sources as well.
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
  if (!schema) return nullptr;
  GSettings* settings = nullptr;
  if (g_settings_schema_has_key(schema, kBannersKey)) {
    GSettingsSchemaKey* key = g_settings_schema_get_key(schema, kBannersKey);
    // The key is later read with g_settings_get_boolean(), which needs exactly this type.
    if (g_variant_type_equal(g_settings_schema_key_get_value_type(key), G_VARIANT_TYPE_BOOLEAN))
      settings = g_settings_new_full(schema, nullptr, nullptr);
    g_settings_schema_key_unref(key);
  }
  g_settings_schema_unref(schema);
  return settings;
}
}  // namespace

struct DesktopFocusSource::State {
  GSettings* settings = nullptr;
  GDBusProxy* notifications = nullptr;  // once connected
  GCancellable* connecting = nullptr;   // while the proxy is being made
  std::function<void()> changed;

  ~State() {
    // Cancelling does not drop the callback: onConnected() still runs later, finds the state gone
    // and only cleans up.
    if (connecting) {
      g_cancellable_cancel(connecting);
      g_object_unref(connecting);
    }
    if (notifications) {
      // The handlers carry a bare pointer to this state. They are disconnected before the
      // reference is given up because the object may live on if something else holds it.
      g_signal_handlers_disconnect_by_data(notifications, this);
      g_object_unref(notifications);
    }
    if (settings) {
      g_signal_handlers_disconnect_by_data(settings, this);
      g_object_unref(settings);
    }
  }

  void notify() {
    if (changed) changed();
  }

  static void onSettingChanged(GSettings*, const char*, gpointer self) {
    static_cast<State*>(self)->notify();
  }
  static void onPropertiesChanged(GDBusProxy*, GVariant*, const char* const*, gpointer self) {
    static_cast<State*>(self)->notify();
  }
  // Called when the notification server appears, leaves or is replaced, as what is known of its
  // property may change with it.
  static void onOwnerChanged(GObject*, GParamSpec*, gpointer self) {
    static_cast<State*>(self)->notify();
  }

  // The end of the background connection to the notification server; `data` is a weak reference
  // to the state, which may be gone by now.
  static void onConnected(GObject*, GAsyncResult* result, gpointer data) {
    auto* weak = static_cast<std::weak_ptr<State>*>(data);
    // The strong reference keeps the state alive to the end of this function, even if the watcher
    // called below destroys the source.
    std::shared_ptr<State> self = weak->lock();
    delete weak;
    GError* error = nullptr;
    // The finish call is made even when the state is gone, since it hands over a proxy or an error
    // that has to be released.
    GDBusProxy* proxy = g_dbus_proxy_new_for_bus_finish(result, &error);
    if (error) g_error_free(error);
    if (!self) {
      if (proxy) g_object_unref(proxy);
      return;
    }
    // Cleared on failure too, so that watch() no longer counts on a connection that will not come.
    g_clear_object(&self->connecting);
    if (!proxy) return;  // no session bus: the property stays unknown
    self->notifications = proxy;
    g_signal_connect(proxy, "g-properties-changed", G_CALLBACK(onPropertiesChanged), self.get());
    g_signal_connect(proxy, "notify::g-name-owner", G_CALLBACK(onOwnerChanged), self.get());
    self->notify();  // the property may be known now
  }
};

DesktopFocusSource::DesktopFocusSource() : state_(std::make_shared<State>()) {
  state_->settings = openNotificationSettings();
  if (state_->settings) {
    g_signal_connect(state_->settings, "changed::show-banners", G_CALLBACK(State::onSettingChanged),
                     state_.get());
    // GSettings reports changes only of keys read since the handler was connected.
    (void)g_settings_get_boolean(state_->settings, kBannersKey);
  }
  state_->connecting = g_cancellable_new();
  // The server is not started just to be asked. Its ordinary signals are not wanted, only property
  // changes, and a property announced as invalidated without its new value is fetched again.
  const auto flags = GDBusProxyFlags(G_DBUS_PROXY_FLAGS_DO_NOT_AUTO_START |
                                     G_DBUS_PROXY_FLAGS_DO_NOT_CONNECT_SIGNALS |
                                     G_DBUS_PROXY_FLAGS_GET_INVALIDATED_PROPERTIES);
  g_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, flags, nullptr, kNotificationsName,
                           kNotificationsPath, kNotificationsName, state_->connecting,
                           &State::onConnected, new std::weak_ptr<State>(state_));
}

DesktopFocusSource::~DesktopFocusSource() = default;

// Each part is filled in only when its source is there and, for the property, Boolean. The setting
// is inverted: show-banners false gives bannersHidden true. The property comes from the proxy's
// cache, so no call waits on the bus.
FocusReading DesktopFocusSource::read() {
  FocusReading reading;
  if (state_->settings)
    reading.bannersHidden = !g_settings_get_boolean(state_->settings, kBannersKey);
  if (state_->notifications) {
    if (GVariant* value =
            g_dbus_proxy_get_cached_property(state_->notifications, kInhibitedProperty)) {
      if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
        reading.notificationsInhibited = g_variant_get_boolean(value) != FALSE;
      g_variant_unref(value);
    }
  }
  return reading;
}

bool DesktopFocusSource::watch(std::function<void()> changed) {
  // A connection still being made is enough to accept the watcher, which is notified once it
  // succeeds.
  if (!state_->settings && !state_->notifications && !state_->connecting) return false;
  state_->changed = std::move(changed);
  return true;
}

// The GLib handlers stay connected; without a function to call, notify() does nothing.
void DesktopFocusSource::unwatch() { state_->changed = nullptr; }

FocusSource& FocusSource::desktop() {
  static DesktopFocusSource source;
  return source;
}

}  // namespace kibblet::platform
