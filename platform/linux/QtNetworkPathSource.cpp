/*
 * Reports to one callback whether the network is usable, using Qt's reachability. watch ties the
 * change signal and a queued first report to context_, so replacing that object ends the earlier
 * watch.
 */
#include "platform/linux/QtNetworkPathSource.h"

#include <QMetaObject>
#include <QObject>

namespace kibblet::platform {

QtNetworkPathSource::QtNetworkPathSource() = default;
QtNetworkPathSource::~QtNetworkPathSource() = default;

bool QtNetworkPathSource::isUsable(QNetworkInformation::Reachability reachability) {
  switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
      return false;
    // An unknown state counts as usable, so a backend that can't tell does not make the network
    // look down.
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
      return true;
  }
  return true;
}

void QtNetworkPathSource::watch(std::function<void(bool)> update) {
  // Destroying the old context disconnects its signal and drops a first report still in the queue.
  // An empty update therefore just stops watching.
  context_.reset();
  if (!update) return;
  // Without a backend for reachability, update is never called.
  if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return;
  QNetworkInformation* info = QNetworkInformation::instance();
  if (!info) return;
  context_ = std::make_unique<QObject>();
  QObject::connect(info, &QNetworkInformation::reachabilityChanged, context_.get(),
                   [update](QNetworkInformation::Reachability r) { update(isUsable(r)); });
  // The current path, delivered from the event loop as later changes are.
  QMetaObject::invokeMethod(
      context_.get(), [update, info] { update(isUsable(info->reachability())); },
      Qt::QueuedConnection);
}

NetworkPathSource& NetworkPathSource::system() {
  // Never destroyed: it holds Qt objects that must not outlive the application.
  static auto* source = new QtNetworkPathSource();
  return *source;
}

}  // namespace kibblet::platform
