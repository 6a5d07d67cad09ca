#pragma once
// Notices screenshots: a selection starts when a screenshot tool starts, and ends as taken when
// a new screenshot file appears, or as cancelled when the tool quits without one. A screenshot
// file that appears with no selection under way (a desktop's built-in screenshot, or a second
// shot from a tool that stays open) starts and ends a selection at once. Switched by isRunning;
// lives on the main thread.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "platform/PollLoop.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/ScreenshotSource.h"

namespace kibblet {

class ScreenshotMonitor final {
 public:
  using Folder = platform::ScreenshotSource::Folder;

  // Seconds between two looks at the running programs.
  static constexpr double kPollInterval = 0.5;

  // The programs that are screenshot tools: while one runs, a selection may be under way.
  static const QStringList& toolPrograms();

  // Whether a new file named `name` in `folder` is a screenshot: an image file that is not
  // hidden, in the screenshots folder, or in the pictures folder while a selection is under way
  // or with a name that begins with "Screenshot" (in any letter case).
  static bool isScreenshotFile(Folder folder, const QString& name, bool duringSelection);

  ScreenshotMonitor(platform::ScreenshotSource& source, platform::Scheduler& scheduler);
  ~ScreenshotMonitor();
  ScreenshotMonitor(const ScreenshotMonitor&) = delete;
  ScreenshotMonitor& operator=(const ScreenshotMonitor&) = delete;

  // Selections begun, taken and cancelled. Each notifies on every increment.
  int64_t startedCount() const { return startedCount_.get(); }
  int64_t takenCount() const { return takenCount_.get(); }
  int64_t cancelledCount() const { return cancelledCount_.get(); }

  // The switch. Every write stores the value; only a change starts or stops the monitor.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool running);

 private:
  void start();
  void stop();
  void poll();
  void toolChanged(bool running);
  void fileSaved(Folder folder, const QString& name);
  void beginSelection();
  void markTaken();
  void markCancelled();
  bool isToolRunning();

  platform::ScreenshotSource& source_;
  platform::Observable<int64_t> startedCount_{0};
  platform::Observable<int64_t> takenCount_{0};
  platform::Observable<int64_t> cancelledCount_{0};
  platform::Observable<bool> isRunning_{false};
  bool toolRunning_ = false;
  bool sawShot_ = false;                            // the current selection has ended
  std::set<std::pair<Folder, QString>> shotFiles_;  // screenshot files counted since the start
  std::shared_ptr<ScreenshotMonitor*> alive_;
  PollLoop loop_;
};

}  // namespace kibblet
