#pragma once
// Keeps the Dock's layout current: computes it at once, and again half a second after the last
// of a burst of changes to the screens, the Dock's settings or the running applications.
#include <memory>
#include <optional>

#include "platform/DockSource.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/ScreenSource.h"
#include "stage/DockLayout.h"
#include "stage/DockPreferencesReader.h"

namespace kibblet {

class DockGeometryMonitor {
 public:
  DockGeometryMonitor(DockPreferencesReader& reader, platform::ScreenSource& screens,
                      platform::Scheduler& scheduler);
  ~DockGeometryMonitor();
  DockGeometryMonitor(const DockGeometryMonitor&) = delete;
  DockGeometryMonitor& operator=(const DockGeometryMonitor&) = delete;

  // None only while there is no screen. Reading it inside platform::track records the read.
  const std::optional<DockLayout>& layout() const { return layout_.get(); }

  // Recomputes and stores the layout now; observers hear of it only when it changed.
  void refresh();
  // Recomputes half a second from now, replacing any refresh already pending.
  void scheduleRefresh();

  bool hasPendingRefresh() const { return pendingRefresh_ && pendingRefresh_->isPending(); }

  static constexpr double kRefreshDelay = 0.5;

 private:
  DockPreferencesReader& reader_;
  platform::ScreenSource& screens_;
  platform::Scheduler& scheduler_;
  platform::Observable<std::optional<DockLayout>> layout_;
  std::optional<platform::TaskHandle> pendingRefresh_;
  std::shared_ptr<DockGeometryMonitor*> self_;  // held weakly by the notices and the task
};

}  // namespace kibblet
