#pragma once
// Tells whether a window of another application covers the whole Dock screen, so the pets leave
// full-screen applications alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/ScreenSource.h"
#include "platform/WindowListSource.h"
#include "platform/layers/Geometry.h"

namespace kibblet {

class FullScreenMonitor {
 public:
  // A screen as the full-screen test needs it: its frame and the part of its top that
  // applications cannot draw under.
  struct ListedScreen {
    layers::Rect frame;
    double topInset = 0;
  };
  using ScreenLister = std::function<std::vector<ListedScreen>()>;

  // The screens of `source`; no Linux screen keeps a strip of its top from applications.
  static ScreenLister screensOf(platform::ScreenSource& source);

  // `screens` lists the screens, primary first; windows of process `ownPid` never count.
  FullScreenMonitor(platform::WindowListSource& windows, platform::Scheduler& scheduler,
                    ScreenLister screens, int64_t ownPid);
  ~FullScreenMonitor();
  FullScreenMonitor(const FullScreenMonitor&) = delete;
  FullScreenMonitor& operator=(const FullScreenMonitor&) = delete;

  bool isFullScreen() const { return isFullScreen_.get(); }
  const platform::Observable<bool>& isFullScreenObservable() const { return isFullScreen_; }

  const std::optional<layers::Rect>& screenFrame() const { return screenFrame_.get(); }
  // Stores the Dock screen's frame and, when it differs from the one held, refreshes at once.
  void setScreenFrame(std::optional<layers::Rect> frame);

  // Recomputes isFullScreen now.
  void refresh();
  // Refreshes now and again 0.4 s later, once a workspace switch has settled.
  void scheduleRefresh();

  // Whether one of `windows` (of another process, at the ordinary layer, with a proper size, not
  // known to be anything but full screen) covers `screen` within a point, its top allowed to stop
  // `topInset` points lower.
  static bool covers(const layers::Rect& screen, double topInset,
                     const std::vector<platform::WindowInfo>& windows, int64_t ownPid);

 private:
  platform::WindowListSource& windows_;
  platform::Scheduler& scheduler_;
  ScreenLister screens_;
  int64_t ownPid_;

  platform::Observable<std::optional<layers::Rect>> screenFrame_;
  platform::Observable<bool> isFullScreen_{false};
  platform::WindowListSource::Token observer_ = 0;
  platform::TaskHandle pendingRefresh_;
  std::shared_ptr<FullScreenMonitor*> self_;  // tasks and notices hold it weakly
};

}  // namespace kibblet
