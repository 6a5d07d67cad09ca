#pragma once
// The network path from QNetworkInformation's reachability, on the first backend that reports it
// (NetworkManager, else GLib's network monitor). A path is usable when it reaches beyond the
// local link (site or online); a backend that does not know counts as usable, and without any
// backend no update ever comes.
#include <QNetworkInformation>
#include <memory>

#include "platform/NetworkPathSource.h"

class QObject;

namespace kibblet::platform {

class QtNetworkPathSource final : public NetworkPathSource {
 public:
  QtNetworkPathSource();
  ~QtNetworkPathSource() override;

  void watch(std::function<void(bool)> update) override;

  static bool isUsable(QNetworkInformation::Reachability reachability);

 private:
  std::unique_ptr<QObject> context_;  // owns the connections while watched
};

}  // namespace kibblet::platform
