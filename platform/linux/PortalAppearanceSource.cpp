/*
 * Answers whether the desktop prefers a dark scheme and reports changes to it. isDark and watch
 * both go through decide, which settles once whether the portal or GSettings is asked; that choice
 * then holds for the life of the object. Readings are not cached, so each isDark asks the chosen
 * source again.
 */
#include "platform/linux/PortalAppearanceSource.h"

#include "platform/linux/DBus.h"
#include "platform/linux/GSettingsKey.h"

namespace kibblet::platform {

namespace {
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
constexpr uint kPreferDark = 1;
}  // namespace

PortalAppearanceSource::PortalAppearanceSource() = default;
PortalAppearanceSource::~PortalAppearanceSource() = default;

bool PortalAppearanceSource::portalSchemeIsDark(const QVariant& value) {
  const QVariant v = dbusPlain(value);
  bool ok = false;
  const uint scheme = v.toUInt(&ok);
  return ok && scheme == kPreferDark;
}

bool PortalAppearanceSource::gsettingsSchemeIsDark(const QString& value) {
  return value == QLatin1String("prefer-dark");
}

std::optional<bool> PortalAppearanceSource::readPortal() {
  const auto reply = dbusCall(QDBusConnection::sessionBus(), kPortal, kPortalPath, kSettings,
                              QStringLiteral("Read"), {kNamespace, kKey});
  // No reply, or an empty one, gives none, which decide takes as no portal. A reply that is not a
  // number still counts as an answer and means not dark.
  if (!reply || reply->isEmpty()) return std::nullopt;
  return portalSchemeIsDark(reply->first());
}

void PortalAppearanceSource::decide() {
  if (decided_) return;
  decided_ = true;
  // gsettings_ is created only here and only without a portal, so it may be dereferenced only
  // after decide and with usePortal_ false.
  usePortal_ = readPortal().has_value();
  if (!usePortal_)
    gsettings_ = std::make_unique<GSettingsKey>("org.gnome.desktop.interface", "color-scheme");
}

bool PortalAppearanceSource::isDark() {
  decide();
  // A portal that stops answering later reads as not dark; there is no switch to GSettings.
  if (usePortal_) return readPortal().value_or(false);
  return gsettingsSchemeIsDark(gsettings_->string().value_or(QString()));
}

void PortalAppearanceSource::watch(std::function<void()> changed) {
  decide();
  changed_ = std::move(changed);
  if (!usePortal_) {
    gsettings_->onChanged(changed_);
    return;
  }
  if (!changed_) {
    signal_.reset();
    return;
  }
  // The handler calls whatever changed_ holds when the signal arrives, so a new callback needs no
  // second subscription.
  if (signal_) return;
  signal_ = std::make_unique<DBusSignal>(
      QDBusConnection::sessionBus(), kPortal, kPortalPath, kSettings,
      QStringLiteral("SettingChanged"), [this](const QDBusMessage& m) {
        const auto args = m.arguments();
        if (args.size() < 2 || !changed_) return;
        if (dbusPlain(args[0]).toString() == kNamespace && dbusPlain(args[1]).toString() == kKey)
          changed_();
      });
}

AppearanceSource& AppearanceSource::system() {
  // Never destroyed: it holds D-Bus and GLib objects that must not outlive the application.
  static auto* source = new PortalAppearanceSource();
  return *source;
}

}  // namespace kibblet::platform
