/*
 * Recomputes the dock's layout when the screens or the dock source report a change. Notices go
 * through scheduleRefresh(), which restarts the delay, so a burst ends in one refresh(). Callbacks
 * hold only a weak reference to self_, and one that outlives the monitor does nothing.
 */
#include "stage/DockGeometryMonitor.h"

namespace kibblet {

DockGeometryMonitor::DockGeometryMonitor(DockPreferencesReader& reader,
                                         platform::ScreenSource& screens,
                                         platform::Scheduler& scheduler)
    : reader_(reader),
      screens_(screens),
      scheduler_(scheduler),
      self_(std::make_shared<DockGeometryMonitor*>(this)) {
  // The first layout is computed before watching starts, so layout() is filled in when the
  // constructor returns.
  refresh();
  const std::weak_ptr<DockGeometryMonitor*> weak = self_;
  auto notice = [weak] {
    if (const auto self = weak.lock()) (*self)->scheduleRefresh();
  };
  screens_.watch(notice);
  reader_.source().watch(notice);
}

DockGeometryMonitor::~DockGeometryMonitor() {
  screens_.watch({});
  reader_.source().watch({});
  if (pendingRefresh_) scheduler_.cancel(*pendingRefresh_);
}

void DockGeometryMonitor::refresh() {
  const std::vector<ScreenFrames> screens = screens_.screens();
  layout_.set(DockLayout::compute(reader_.read(screens), screens));
}

void DockGeometryMonitor::scheduleRefresh() {
  // Notices at 0 and 0.3 seconds lead to one refresh at 0.8.
  if (pendingRefresh_) scheduler_.cancel(*pendingRefresh_);
  const std::weak_ptr<DockGeometryMonitor*> weak = self_;
  pendingRefresh_ = scheduler_.afterUnlessCancelled(kRefreshDelay, [weak] {
    if (const auto self = weak.lock()) (*self)->refresh();
  });
}

}  // namespace kibblet
