/*
 * Turns periodic snapshots into hang events. Each poll gathers the unresponsive ids, counts those
 * absent from the previous poll's set, and then stores the new set. An application that recovers
 * leaves the set, so a later hang counts again.
 */
#include "monitors/HangMonitor.h"

#include "monitors/RunningSwitch.h"

#include <QStringList>
#include <algorithm>

namespace kibblet {

HangMonitor::HangMonitor(platform::HangSource& source, platform::Scheduler& scheduler,
                         QString ownBundleID)
    : source_(source),
      own_(std::move(ownBundleID)),
      loop_(scheduler, kPollInterval, [this] { poll(); }) {}

void HangMonitor::setIsRunning(bool v) {
  switchRunning(
      isRunning_, v, [this] { start(); }, [this] { stop(); });
}

void HangMonitor::start() { loop_.start(); }

void HangMonitor::stop() {
  loop_.stop();
  // Forgotten on purpose of the comparison in poll(): an application still hung after a restart of
  // the monitor counts anew.
  hungBundleIDs_.set({});
}

void HangMonitor::poll() {
  QSet<QString> hung;
  for (const platform::AppResponsiveness& app : source_.applications()) {
    if (!app.isRegular || app.bundleID.isEmpty() || app.bundleID == own_) continue;
    if (app.isUnresponsive) hung.insert(app.bundleID);
  }
  QStringList started;
  for (const QString& id : hung)
    if (!hungBundleIDs_.peek().contains(id)) started.append(id);
  // QSet has no defined order; sorting makes the last id predictable. If "b" and "a" hang
  // together, latestBundleID_ ends as "b".
  std::sort(started.begin(), started.end());
  for (const QString& id : started) {
    latestBundleID_.set(id);
    hangCount_.set(hangCount_.peek() + 1);
  }
  hungBundleIDs_.set(hung);
}

}  // namespace kibblet
