#pragma once
// New or grown badges on other applications' dock icons, and icons that start bouncing because
// their application asks for attention. Polls the running applications every two seconds while
// running. Lives on the main thread.
#include <QMap>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/PollLoop.h"
#include "platform/BadgeSource.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"

namespace kibblet {

class BadgeMonitor {
 public:
  static constexpr double kPollInterval = 2;

  // Polls `source` on `scheduler`; applications with the id `ownBundleID` are this one.
  BadgeMonitor(platform::BadgeSource& source, platform::Scheduler& scheduler, QString ownBundleID);
  BadgeMonitor(const BadgeMonitor&) = delete;
  BadgeMonitor& operator=(const BadgeMonitor&) = delete;

  // New badges so far; latestBundleID names the application of the last, written just before
  // each rise.
  int64_t newBadgeCount() const { return newBadgeCount_.get(); }
  const std::optional<QString>& latestBundleID() const { return latestBundleID_.get(); }
  // The applications asking for attention at the last poll.
  const QSet<QString>& bouncingBundleIDs() const { return bouncingBundleIDs_.get(); }
  // Bounces that started, one per application; latestBouncingBundleID as above.
  int64_t bounceCount() const { return bounceCount_.get(); }
  const std::optional<QString>& latestBouncingBundleID() const {
    return latestBouncingBundleID_.get();
  }

  // Writing always stores; only a change starts or stops the polling.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool v);

  // One poll.
  void poll();

  // Whether the badge text `now` is news after `before`: a count that grows, a text that changes,
  // a badge that appears; never a badge that goes or a count that falls or stays.
  static bool isNewBadge(const std::optional<QString>& before, const std::optional<QString>& now);

 private:
  void start();
  void stop();

  platform::BadgeSource& source_;
  QString own_;
  platform::Observable<int64_t> newBadgeCount_{0};
  platform::Observable<std::optional<QString>> latestBundleID_;
  platform::Observable<QSet<QString>> bouncingBundleIDs_;
  platform::Observable<int64_t> bounceCount_{0};
  platform::Observable<std::optional<QString>> latestBouncingBundleID_;
  platform::Observable<bool> isRunning_{false};
  PollLoop loop_;
  // The badge texts of the last poll, by application; none until the first poll after a start.
  std::optional<QMap<QString, QString>> labels_;
};

}  // namespace kibblet
