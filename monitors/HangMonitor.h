#pragma once
// Applications that stop responding. Polls the running applications every two seconds while
// running and counts each application that newly stops answering. Lives on the main thread.
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/PollLoop.h"
#include "platform/HangSource.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"

namespace kibblet {

class HangMonitor {
 public:
  static constexpr double kPollInterval = 2;

  // Polls `source` on `scheduler`; applications with the id `ownBundleID` are this one.
  HangMonitor(platform::HangSource& source, platform::Scheduler& scheduler, QString ownBundleID);
  HangMonitor(const HangMonitor&) = delete;
  HangMonitor& operator=(const HangMonitor&) = delete;

  // Hangs that started, one per application; latestBundleID names the last, written just before
  // each rise.
  int64_t hangCount() const { return hangCount_.get(); }
  const std::optional<QString>& latestBundleID() const { return latestBundleID_.get(); }
  // The applications found unresponsive at the last poll.
  const QSet<QString>& hungBundleIDs() const { return hungBundleIDs_.get(); }

  // Writing always stores; only a change starts or stops the polling.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool v);

  // One poll.
  void poll();

 private:
  void start();
  void stop();

  platform::HangSource& source_;
  QString own_;
  platform::Observable<int64_t> hangCount_{0};
  platform::Observable<std::optional<QString>> latestBundleID_;
  platform::Observable<QSet<QString>> hungBundleIDs_;
  platform::Observable<bool> isRunning_{false};
  PollLoop loop_;
};

}  // namespace kibblet
