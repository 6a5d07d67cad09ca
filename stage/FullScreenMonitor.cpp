/*
 * Publishes whether another process's window covers the Dock screen, by comparing the window list
 * with the frame held here. A changed frame refreshes at once; a notice from the window list,
 * unless it is about the client list, refreshes at once and again after a delay. Without a frame
 * or any listed screen the answer is false.
 */
#include "stage/FullScreenMonitor.h"

#include <cmath>

namespace kibblet {

FullScreenMonitor::FullScreenMonitor(platform::WindowListSource& windows,
                                     platform::Scheduler& scheduler, ScreenLister screens,
                                     int64_t ownPid)
    : windows_(windows),
      scheduler_(scheduler),
      screens_(std::move(screens)),
      ownPid_(ownPid),
      self_(std::make_shared<FullScreenMonitor*>(this)) {
  std::weak_ptr<FullScreenMonitor*> weak = self_;
  observer_ = windows_.watch([weak](platform::WindowListChange change) {
    // Windows coming and going do not change which one is in front; activation does.
    if (change == platform::WindowListChange::clientList) return;
    if (auto self = weak.lock()) (*self)->scheduleRefresh();
  });
}

FullScreenMonitor::~FullScreenMonitor() {
  // Expires the weak pointers first, so a notice or task that still runs finds nothing to lock and
  // leaves the object alone.
  self_.reset();
  if (observer_) windows_.unwatch(observer_);
  scheduler_.cancel(pendingRefresh_);
}

FullScreenMonitor::ScreenLister FullScreenMonitor::screensOf(platform::ScreenSource& source) {
  return [&source] {
    std::vector<ListedScreen> screens;
    for (const platform::ScreenFrames& s : source.screens()) screens.push_back({s.frame, 0});
    return screens;
  };
}

void FullScreenMonitor::setScreenFrame(std::optional<layers::Rect> frame) {
  if (frame == screenFrame_.peek()) return;
  screenFrame_.set(std::move(frame));
  refresh();
}

// For a screen from y 0 to 1080 and a topInset of 25, the window's top must reach at least 1054
// and its bottom lie at 1 or lower.
bool FullScreenMonitor::covers(const layers::Rect& screen, double topInset,
                               const std::vector<platform::WindowInfo>& windows, int64_t ownPid) {
  for (const platform::WindowInfo& w : windows) {
    if (w.layer != 0) continue;
    if (w.ownerPid && *w.ownerPid == ownPid) continue;
    // Only a known false rules a window out; one whose state is unknown is judged by its bounds.
    if (w.fullScreen == false) continue;
    const layers::Rect& b = w.bounds;
    if (!std::isfinite(b.minX()) || !std::isfinite(b.minY()) || !std::isfinite(b.width()) ||
        !std::isfinite(b.height()) || b.width() < 0 || b.height() < 0)
      continue;
    // y grows upwards, so the screen's top is its maxY.
    if (b.minX() <= screen.minX() + 1 && b.maxX() >= screen.maxX() - 1 &&
        b.maxY() >= screen.maxY() - topInset - 1 && b.minY() <= screen.minY() + 1)
      return true;
  }
  return false;
}

void FullScreenMonitor::refresh() {
  const std::optional<layers::Rect>& frame = screenFrame_.peek();
  const std::vector<ListedScreen> screens = screens_ ? screens_() : std::vector<ListedScreen>{};
  if (!frame || screens.empty()) {
    isFullScreen_.set(false);
    return;
  }
  // A frame that matches no listed screen keeps 0, the strictest test of the window's top.
  double inset = 0;
  for (const ListedScreen& s : screens) {
    if (s.frame == *frame) {
      inset = s.topInset;
      break;
    }
  }
  const std::optional<std::vector<platform::WindowInfo>> list = windows_.windows();
  // A window list that cannot be had counts as no full-screen window.
  isFullScreen_.set(list && covers(*frame, inset, *list, ownPid_));
}

void FullScreenMonitor::scheduleRefresh() {
  refresh();
  // Each notice restarts the delay, so a burst of them ends in a single late refresh.
  scheduler_.cancel(pendingRefresh_);
  std::weak_ptr<FullScreenMonitor*> weak = self_;
  pendingRefresh_ = scheduler_.afterUnlessCancelled(0.4, [weak] {
    if (auto self = weak.lock()) (*self)->refresh();
  });
}

}  // namespace kibblet
