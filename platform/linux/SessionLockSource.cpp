/*
 * Reports locking and unlocking of the session through one callback. watch() stores it and, when
 * nothing is connected yet, connectSignals() subscribes to logind's property changes, or to two
 * screen-saver signals if that fails. A non-empty signals_ means this has been done. Only changes
 * are reported, not the state at the start of a watch.
 */
#include "platform/linux/SessionLockSource.h"

#include "platform/linux/DBus.h"

namespace kibblet::platform {

namespace {
const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
}  // namespace

SessionLockSource::SessionLockSource() = default;
SessionLockSource::~SessionLockSource() = default;

void SessionLockSource::watch(std::function<void(bool)> changed) {
  // The handlers read changed_ at each call, so a new callback takes over on the existing
  // connections.
  changed_ = std::move(changed);
  if (!changed_)
    signals_.clear();
  else if (signals_.empty())
    connectSignals();
}

void SessionLockSource::connectSignals() {
  const QDBusConnection system = QDBusConnection::systemBus();
  QString id = qEnvironmentVariable("XDG_SESSION_ID");
  if (id.isEmpty()) id = QStringLiteral("auto");
  const auto reply = dbusCall(system, kLogind, QStringLiteral("/org/freedesktop/login1"),
                              QStringLiteral("org.freedesktop.login1.Manager"),
                              QStringLiteral("GetSession"), {id});
  const QStringList path = reply && !reply->isEmpty() ? dbusStrings(reply->first()) : QStringList();
  if (!path.isEmpty() && !path.first().isEmpty()) {
    // Kept for the Get call in onSessionProperties().
    sessionPath_ = path.first();
    auto s = std::make_unique<DBusSignal>(
        system, kLogind, sessionPath_, kProperties, QStringLiteral("PropertiesChanged"),
        [this](const QDBusMessage& m) { onSessionProperties(m); });
    // A signal that did not connect is dropped here, and control goes on to the screen savers.
    if (s->isConnected()) {
      signals_.push_back(std::move(s));
      return;
    }
  }

  const QDBusConnection session = QDBusConnection::sessionBus();
  auto active = [this](const QDBusMessage& m) {
    const auto args = m.arguments();
    if (args.isEmpty() || !changed_) return;
    const QVariant v = dbusPlain(args.first());
    // A value of another type is ignored, not converted.
    if (v.metaType() == QMetaType::fromType<bool>()) changed_(v.toBool());
  };
  for (const char* name : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"}) {
    const QString service = QString::fromLatin1(name);
    signals_.push_back(std::make_unique<DBusSignal>(session, service, QString(), service,
                                                    QStringLiteral("ActiveChanged"), active));
  }
}

void SessionLockSource::onSessionProperties(const QDBusMessage& message) {
  // PropertiesChanged carries the interface name, a map of new values and a list of names changed
  // without a value.
  const auto args = message.arguments();
  if (args.size() < 2 || !changed_) return;
  if (dbusPlain(args[0]).toString() != kSessionInterface) return;
  const QVariantMap changedProperties = dbusMap(args[1]);
  // Stays empty when the message is about other properties or Get fails, and then nobody is
  // notified; a map with LockedHint true calls changed_(true).
  std::optional<bool> locked;
  if (changedProperties.contains("LockedHint")) {
    locked = changedProperties.value("LockedHint").toBool();
  } else if (args.size() >= 3 && dbusStrings(args[2]).contains("LockedHint")) {
    // Announced without its value: ask for it.
    const auto reply =
        dbusCall(QDBusConnection::systemBus(), kLogind, sessionPath_, kProperties,
                 QStringLiteral("Get"), {kSessionInterface, QStringLiteral("LockedHint")});
    if (reply && !reply->isEmpty()) locked = dbusPlain(reply->first()).toBool();
  }
  if (locked) changed_(*locked);
}

ScreenLockSource& ScreenLockSource::system() {
  // Never destroyed: it holds D-Bus objects that must not outlive the application.
  static auto* source = new SessionLockSource();
  return *source;
}

}  // namespace kibblet::platform
