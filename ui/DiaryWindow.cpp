/*
 * Creates the Happiness Meter window on demand and brings it to the front. show() builds the
 * window and its DiaryView if there is none, fronts it at once and posts a second fronting through
 * the scheduler. showHook() wraps the same call for the process-wide owner from shared().
 */
#include "ui/DiaryWindow.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/linux/QtScheduler.h"

namespace kibblet {

DiaryWindow::DiaryWindow(PetDiary& diary, PetStatsStore& stats, SettingsStore& settings,
                         const platform::WallClock& clock, platform::Scheduler& scheduler)
    : diary_(diary),
      stats_(stats),
      settings_(settings),
      clock_(clock),
      scheduler_(scheduler),
      alive_(std::make_shared<DiaryWindow*>(this)) {}

// The view is a child of the window and goes with it. window_ is a QPointer, so it is null here if
// the window was destroyed earlier.
DiaryWindow::~DiaryWindow() { delete window_.data(); }

DiaryWindow& DiaryWindow::shared() {
  static DiaryWindow* owner =
      new DiaryWindow(PetDiary::shared(), PetStatsStore::shared(), SettingsStore::shared(),
                      platform::SystemWallClock::instance(), platform::QtScheduler::instance());
  return *owner;  // never released, like its window
}

std::function<void()> DiaryWindow::showHook() {
  return [] { DiaryWindow::shared().show(); };
}

void DiaryWindow::show() {
  if (!window_) {
    // A titled, closable, resizable window without a minimise button.
    auto* window =
        new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    window->setWindowTitle(QString::fromLatin1(kTitle));
    window->setAttribute(Qt::WA_DeleteOnClose, false);  // closing only hides
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new DiaryView(diary_, stats_, settings_, clock_, scheduler_, window);
    layout->addWidget(view_);
    // Uses the layout's wish, but at least 620 by 640 pixels.
    window->resize(window->sizeHint().expandedTo(
        QSize(DiaryView::kMinimumWidth, DiaryView::kMinimumHeight + 80)));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      // Centres within the available area, which leaves out space reserved by panels and docks.
      QRect frame(QPoint(), window->size());
      frame.moveCenter(screen->availableGeometry().center());
      window->move(frame.topLeft());
    }
    window_ = window;
  }
  bringToFront();
  std::weak_ptr<DiaryWindow*> weak = alive_;
  scheduler_.post([weak] {
    if (const auto owner = weak.lock()) (*owner)->bringToFront();
  });
}

void DiaryWindow::bringToFront() {
  // The posted call may find the window already destroyed.
  if (!window_) return;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace kibblet
