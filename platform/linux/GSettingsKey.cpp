/*
 * Wraps one GSettings key so that the schema and key are checked before GIO is asked to open them.
 * The constructor leaves settings_ null if either check fails, and every other method tests for
 * that first. Reads fetch the current value each time; a change travels from the GLib signal
 * through the static notify() to the stored function.
 */
#include "platform/linux/GSettingsKey.h"

// GIO's headers use the word Qt defines as a macro for its signal sections.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace kibblet::platform {

GSettingsKey::GSettingsKey(const char* schema, const char* key) : key_(QString::fromUtf8(key)) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  // GIO returns null here when no schemas are installed; the default source is borrowed, so it is
  // not released.
  if (!source) return;
  GSettingsSchema* found = g_settings_schema_source_lookup(source, schema, TRUE);
  if (!found) return;
  if (g_settings_schema_has_key(found, key))
    settings_ = g_settings_new_full(found, nullptr, nullptr);
  // The settings object keeps its own reference to the schema.
  g_settings_schema_unref(found);
}

GSettingsKey::~GSettingsKey() {
  if (!settings_) return;
  // The handler holds a raw pointer to this object, and others may still hold a reference to the
  // settings, so it is disconnected before the unref.
  if (handler_) g_signal_handler_disconnect(settings_, handler_);
  g_object_unref(settings_);
}

std::optional<bool> GSettingsKey::boolean() const {
  if (!settings_) return std::nullopt;
  GVariant* v = g_settings_get_value(settings_, key_.toUtf8().constData());
  std::optional<bool> out;
  // The value is read as a boolean only after the type check; another type leaves the result
  // empty.
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_BOOLEAN)) out = g_variant_get_boolean(v) != FALSE;
  g_variant_unref(v);
  return out;
}

std::optional<QString> GSettingsKey::string() const {
  if (!settings_) return std::nullopt;
  GVariant* v = g_settings_get_value(settings_, key_.toUtf8().constData());
  std::optional<QString> out;
  if (g_variant_is_of_type(v, G_VARIANT_TYPE_STRING))
    out = QString::fromUtf8(g_variant_get_string(v, nullptr));
  g_variant_unref(v);
  return out;
}

void GSettingsKey::onChanged(std::function<void()> changed) {
  changed_ = std::move(changed);
  // One handler serves every later call, which just swaps the function; with an empty one the
  // signal still arrives and notify() ignores it.
  if (!settings_ || !changed_ || handler_) return;
  const QByteArray signal = "changed::" + key_.toUtf8();
  handler_ =
      g_signal_connect(settings_, signal.constData(), G_CALLBACK(&GSettingsKey::notify), this);
  // GSettings reports changes only of keys read since the handler was connected.
  GVariant* v = g_settings_get_value(settings_, key_.toUtf8().constData());
  g_variant_unref(v);
}

void GSettingsKey::notify(_GSettings*, char*, void* self) {
  auto* key = static_cast<GSettingsKey*>(self);
  if (key->changed_) key->changed_();
}

}  // namespace kibblet::platform
