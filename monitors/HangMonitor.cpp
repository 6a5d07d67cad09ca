#include "monitors/HangMonitor.h"

#include <QStringList>
#include <algorithm>

namespace kibblet {

HangMonitor::HangMonitor(platform::HangSource& source, platform::Scheduler& scheduler,
                         QString ownBundleID)
    : source_(source), scheduler_(scheduler), own_(std::move(ownBundleID)) {}

HangMonitor::~HangMonitor() { scheduler_.cancel(loop_); }

void HangMonitor::setIsRunning(bool v) {
  const bool was = isRunning_.peek();
  isRunning_.set(v);
  if (v == was) return;
  if (v)
    start();
  else
    stop();
}

void HangMonitor::start() { runLoop(); }

void HangMonitor::runLoop() {
  std::weak_ptr<HangMonitor*> weak = self_;
  loop_ = scheduler_.afterUnlessCancelled(0, [weak] {
    const auto self = weak.lock();
    if (!self) return;
    HangMonitor& m = **self;
    m.poll();
    m.loop_ = m.scheduler_.afterUnlessCancelled(kPollInterval, [weak] {
      if (const auto again = weak.lock()) (*again)->runLoop();
    });
  });
}

void HangMonitor::stop() {
  scheduler_.cancel(loop_);
  loop_ = {};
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
  std::sort(started.begin(), started.end());
  for (const QString& id : started) {
    latestBundleID_.set(id);
    hangCount_.set(hangCount_.peek() + 1);
  }
  hungBundleIDs_.set(hung);
}

}  // namespace kibblet
