#pragma once
// A receiver for QDBusConnection::connect, which delivers signals only to slots: it hands each
// signal's message to a function. Connect with SLOT(receive(QDBusMessage)).
#include <QDBusMessage>
#include <QObject>
#include <functional>

namespace kibblet::platform {

class DBusSignalReceiver final : public QObject {
  Q_OBJECT

 public:
  explicit DBusSignalReceiver(std::function<void(const QDBusMessage&)> onSignal,
                              QObject* parent = nullptr)
      : QObject(parent), onSignal_(std::move(onSignal)) {}

 public Q_SLOTS:
  void receive(const QDBusMessage& message) {
    if (onSignal_) onSignal_(message);
  }

 private:
  std::function<void(const QDBusMessage&)> onSignal_;
};

}  // namespace kibblet::platform
