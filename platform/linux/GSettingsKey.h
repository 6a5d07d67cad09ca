#pragma once
// One key of a GSettings schema, read through GIO. A schema or key that is not installed gives
// an unavailable key instead of the abort GIO would give. Change notices arrive on the main
// thread through GLib's main context, which Qt's event loop runs.
#include <QString>
#include <functional>
#include <optional>

struct _GSettings;

namespace kibblet::platform {

class GSettingsKey {
 public:
  GSettingsKey(const char* schema, const char* key);
  ~GSettingsKey();
  GSettingsKey(const GSettingsKey&) = delete;
  GSettingsKey& operator=(const GSettingsKey&) = delete;

  bool isAvailable() const { return settings_ != nullptr; }
  // None when unavailable or of another type.
  std::optional<bool> boolean() const;
  std::optional<QString> string() const;

  // Calls `changed` whenever the key changes; an empty function stops the calls.
  void onChanged(std::function<void()> changed);

 private:
  static void notify(_GSettings*, char*, void* self);

  _GSettings* settings_ = nullptr;
  QString key_;
  unsigned long handler_ = 0;
  std::function<void()> changed_;
};

}  // namespace kibblet::platform
