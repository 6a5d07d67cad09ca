/*
 * Wraps Qt D-Bus for callers that want plain functions and values. A subscription ties a signal to
 * a receiver object for its own lifetime; a call blocks and turns every kind of failure into an
 * empty optional. Replies may hold values nested in variants or not yet demarshalled, so the
 * property and string readers first pass them through one unwrapping step and then look at the
 * type that is left.
 */
#include "platform/linux/DBus.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <utility>

namespace kibblet::platform {

DBusSignal::DBusSignal(QDBusConnection bus, const QString& service, const QString& path,
                       const QString& interface, const QString& name, Handler handler)
    : bus_(std::move(bus)),
      service_(service),
      path_(path),
      interface_(interface),
      name_(name),
      receiver_(std::make_unique<DBusSignalReceiver>(std::move(handler))) {
  // On a bus that is not connected no subscription is tried, then or later, and isConnected()
  // stays false.
  if (bus_.isConnected())
    connected_ = bus_.connect(service_, path_, interface_, name_, receiver_.get(),
                              SLOT(receive(QDBusMessage)));
}

// Disconnecting takes the same arguments as connecting, which is why they are kept as members. The
// body runs before the members are destroyed, so the receiver still exists here.
DBusSignal::~DBusSignal() {
  if (connected_)
    bus_.disconnect(service_, path_, interface_, name_, receiver_.get(),
                    SLOT(receive(QDBusMessage)));
}

std::optional<QList<QVariant>> dbusCall(QDBusConnection bus, const QString& service,
                                        const QString& path, const QString& interface,
                                        const QString& method, const QList<QVariant>& arguments,
                                        int timeoutMs) {
  if (!bus.isConnected()) return std::nullopt;
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
  call.setArguments(arguments);
  const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
  // Errors and timeouts come back as messages of another type. A method that succeeds without
  // returning anything gives an empty list, which is not the same as no result.
  if (reply.type() != QDBusMessage::ReplyMessage) return std::nullopt;
  return reply.arguments();
}

std::optional<QVariantMap> dbusProperties(QDBusConnection bus, const QString& service,
                                          const QString& path, const QString& interface) {
  const auto reply =
      dbusCall(std::move(bus), service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
               QStringLiteral("GetAll"), {interface});
  if (!reply || reply->isEmpty()) return std::nullopt;
  return dbusMap(reply->first());
}

QVariant dbusPlain(const QVariant& value) {
  QVariant v = value;
  // Each turn takes off one wrapper, eight at most, and the loop ends early at the first value
  // that is not a variant.
  for (int depth = 0; depth < 8; ++depth) {
    if (v.metaType() == QMetaType::fromType<QDBusVariant>()) {
      v = v.value<QDBusVariant>().variant();
    } else if (v.metaType() == QMetaType::fromType<QDBusArgument>()) {
      const auto arg = v.value<QDBusArgument>();
      // Arrays, maps and structures stay as a QDBusArgument, for dbusMap() and dbusStrings() to
      // read by their own type.
      if (arg.currentType() != QDBusArgument::VariantType) break;
      v = qdbus_cast<QDBusVariant>(arg).variant();
    } else {
      break;
    }
  }
  return v;
}

QVariantMap dbusMap(const QVariant& value) {
  const QVariant v = dbusPlain(value);
  if (v.metaType() == QMetaType::fromType<QVariantMap>()) return v.toMap();
  if (v.metaType() != QMetaType::fromType<QDBusArgument>()) return {};
  const auto arg = v.value<QDBusArgument>();
  if (arg.currentType() != QDBusArgument::MapType) return {};
  QVariantMap map = qdbus_cast<QVariantMap>(arg);
  // In an a{sv} map each value sits in its own variant, so they are unwrapped one by one.
  for (auto it = map.begin(); it != map.end(); ++it) it.value() = dbusPlain(it.value());
  return map;
}

QStringList dbusStrings(const QVariant& value) {
  const QVariant v = dbusPlain(value);
  if (v.metaType() == QMetaType::fromType<QDBusObjectPath>())
    return {v.value<QDBusObjectPath>().path()};
  if (v.metaType() == QMetaType::fromType<QString>()) return {v.toString()};
  if (v.metaType() == QMetaType::fromType<QStringList>()) return v.toStringList();
  if (v.metaType() == QMetaType::fromType<QList<QDBusObjectPath>>()) {
    QStringList out;
    for (const auto& p : v.value<QList<QDBusObjectPath>>()) out << p.path();
    return out;
  }
  if (v.metaType() == QMetaType::fromType<QDBusArgument>()) {
    const auto arg = v.value<QDBusArgument>();
    if (arg.currentType() != QDBusArgument::ArrayType) return {};
    QStringList out;
    arg.beginArray();
    while (!arg.atEnd()) {
      // asVariant() also moves on to the next element, which is what brings the loop to its end.
      QVariant item = arg.asVariant();
      // The recursion unwraps each element and flattens nested arrays: an array of the object
      // paths /a and /b gives the two strings "/a" and "/b", and an element that is not text adds
      // nothing.
      out << dbusStrings(item);
    }
    arg.endArray();
    return out;
  }
  return {};
}

}  // namespace kibblet::platform
