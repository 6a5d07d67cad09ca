#pragma once
// Small helpers over Qt D-Bus: a signal subscription that calls a function, blocking calls with a
// short timeout, and plain values out of D-Bus's variant wrappers.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "platform/linux/DBusSignalReceiver.h"

namespace kibblet::platform {

// Calls `handler` on the main thread with every matching signal while it exists. The service is
// a well-known name, so only that name's current owner is heard.
class DBusSignal final {
 public:
  using Handler = std::function<void(const QDBusMessage&)>;

  // An empty path matches every object of the service.
  DBusSignal(QDBusConnection bus, const QString& service, const QString& path,
             const QString& interface, const QString& name, Handler handler);
  ~DBusSignal();
  DBusSignal(const DBusSignal&) = delete;
  DBusSignal& operator=(const DBusSignal&) = delete;

  bool isConnected() const { return connected_; }

 private:
  QDBusConnection bus_;
  QString service_, path_, interface_, name_;
  std::unique_ptr<DBusSignalReceiver> receiver_;
  bool connected_ = false;
};

inline constexpr int kDBusTimeoutMs = 2000;

// Calls a method and waits for the reply; none when the bus, the service or the call fails.
std::optional<QList<QVariant>> dbusCall(QDBusConnection bus, const QString& service,
                                        const QString& path, const QString& interface,
                                        const QString& method,
                                        const QList<QVariant>& arguments = {},
                                        int timeoutMs = kDBusTimeoutMs);

// Every property of an object's interface (org.freedesktop.DBus.Properties.GetAll).
std::optional<QVariantMap> dbusProperties(QDBusConnection bus, const QString& service,
                                          const QString& path, const QString& interface);

// The value inside any number of variant wrappers.
QVariant dbusPlain(const QVariant& value);
// An a{sv} value as a map of plain values (empty when it is something else).
QVariantMap dbusMap(const QVariant& value);
// An object path, string or array of either as text.
QStringList dbusStrings(const QVariant& value);

}  // namespace kibblet::platform
