/*
 * Follows screenshot selections from two inputs: a half-second poll of the running programs and a
 * notification for each saved file. Both meet in toolChanged, because a saved file polls first, so
 * the tool state is current before the file is judged. toolRunning_ and sawShot_ together describe
 * the selection: it is under way while the first is set and the second is not.
 */
#include "monitors/ScreenshotMonitor.h"

#include "monitors/RunningSwitch.h"

namespace kibblet {

const QStringList& ScreenshotMonitor::toolPrograms() {
  static const QStringList tools = {
      QStringLiteral("gnome-screenshot"),
      QStringLiteral("mate-screenshot"),
      QStringLiteral("spectacle"),
      QStringLiteral("xfce4-screenshooter"),
  };
  return tools;
}

bool ScreenshotMonitor::isScreenshotFile(Folder folder, const QString& name, bool duringSelection) {
  static const QStringList imageExtensions = {
      QStringLiteral("png"),  QStringLiteral("jpg"), QStringLiteral("jpeg"),
      QStringLiteral("webp"), QStringLiteral("bmp"),
  };
  if (name.startsWith(QLatin1Char('.'))) return false;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // With no dot the index is -1, so a bare name is refused; the extension is compared in lower
  // case, so Shot.PNG passes this check.
  if (dot <= 0 || !imageExtensions.contains(name.mid(dot + 1).toLower())) return false;
  return folder == Folder::screenshots || duringSelection ||
         name.startsWith(QLatin1String("screenshot"), Qt::CaseInsensitive);
}

ScreenshotMonitor::ScreenshotMonitor(platform::ScreenshotSource& source,
                                     platform::Scheduler& scheduler)
    : source_(source),
      alive_(std::make_shared<ScreenshotMonitor*>(this)),
      loop_(scheduler, kPollInterval, [this] { poll(); }) {}

ScreenshotMonitor::~ScreenshotMonitor() {
  // Dropping the token first makes the weak pointer in the watch callback fail to lock, so a late
  // notification finds nothing to call.
  alive_.reset();
  if (isRunning_.peek()) source_.unwatch();
}

void ScreenshotMonitor::setIsRunning(bool running) {
  switchRunning(
      isRunning_, running, [this] { start(); }, [this] { stop(); });
}

bool ScreenshotMonitor::isToolRunning() {
  const auto programs = source_.runningPrograms();
  for (const QString& tool : toolPrograms())
    if (programs.count(tool)) return true;
  return false;
}

void ScreenshotMonitor::start() {
  // A tool that is already open counts as a selection that has already ended.
  if (isToolRunning()) {
    // With both flags set, the next poll sees no change while the tool stays open, and its exit
    // counts no cancellation.
    toolRunning_ = true;
    sawShot_ = true;
  }
  std::weak_ptr<ScreenshotMonitor*> weak = alive_;
  source_.watch([weak](Folder folder, const QString& name) {
    if (auto self = weak.lock()) (*self)->fileSaved(folder, name);
  });
  loop_.start(kPollInterval);  // just looked
}

void ScreenshotMonitor::stop() {
  loop_.stop();
  source_.unwatch();
  // A selection still under way ends here, so every start has its end.
  if (toolRunning_ && !sawShot_) markCancelled();
  toolRunning_ = false;
  // Forgetting the names lets a file with the same name count again after a restart.
  shotFiles_.clear();
}

void ScreenshotMonitor::poll() { toolChanged(isToolRunning()); }

void ScreenshotMonitor::toolChanged(bool running) {
  if (running == toolRunning_) return;
  toolRunning_ = running;
  if (running) {
    beginSelection();
  } else if (!sawShot_) {
    // The tool quit before the selection ended.
    cancelledCount_.set(cancelledCount_.peek() + 1);
  }
}

void ScreenshotMonitor::fileSaved(Folder folder, const QString& name) {
  // The tool may have started and saved since the last look.
  poll();
  const bool duringSelection = toolRunning_ && !sawShot_;
  if (!isScreenshotFile(folder, name, duringSelection)) return;
  if (!shotFiles_.insert({folder, name}).second) return;  // the same file finished again
  // Outside a selection, say for a second shot from an open tool, this clears sawShot_; otherwise
  // markTaken would return early and count nothing. Started and taken then both rise by one.
  if (!duringSelection) beginSelection();
  markTaken();
}

void ScreenshotMonitor::beginSelection() {
  sawShot_ = false;
  startedCount_.set(startedCount_.peek() + 1);
}

void ScreenshotMonitor::markTaken() {
  if (sawShot_) return;
  sawShot_ = true;
  takenCount_.set(takenCount_.peek() + 1);
}

void ScreenshotMonitor::markCancelled() {
  if (sawShot_) return;
  sawShot_ = true;
  cancelledCount_.set(cancelledCount_.peek() + 1);
}

}  // namespace kibblet
