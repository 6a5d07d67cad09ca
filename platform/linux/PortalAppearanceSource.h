#pragma once
// The colour scheme from the desktop portal's setting org.freedesktop.appearance color-scheme
// (1 = prefer dark, 2 = prefer light, 0 = no preference), with its SettingChanged signal. Where
// no portal answers for it, GSettings org.gnome.desktop.interface color-scheme ("prefer-dark")
// stands in. Which of the two is decided at the first use.
#include <QString>
#include <memory>
#include <optional>

#include "platform/AppearanceSource.h"

class QVariant;

namespace kibblet::platform {

class DBusSignal;
class GSettingsKey;

class PortalAppearanceSource final : public AppearanceSource {
 public:
  PortalAppearanceSource();
  ~PortalAppearanceSource() override;

  bool isDark() override;
  void watch(std::function<void()> changed) override;

  // A portal color-scheme value as dark or not.
  static bool portalSchemeIsDark(const QVariant& value);
  // A GSettings color-scheme value as dark or not.
  static bool gsettingsSchemeIsDark(const QString& value);

 private:
  std::optional<bool> readPortal();
  void decide();

  bool decided_ = false;
  bool usePortal_ = false;
  std::unique_ptr<GSettingsKey> gsettings_;
  std::unique_ptr<DBusSignal> signal_;
  std::function<void()> changed_;
};

}  // namespace kibblet::platform
