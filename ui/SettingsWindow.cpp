/*
 * Owns the single Settings window, which is built from a services factory on the first show() and
 * then reused. The shared owner routes the Dock icon switch and the previews through replaceable
 * handlers kept in function statics, apart from any window. Showing fronts the window at once and
 * again through the scheduler, so the owner's lifetime is tracked for that later task.
 */
#include "ui/SettingsWindow.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/DockIconPolicy.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "platform/linux/GSettingsReduceMotion.h"
#include "platform/linux/IcsCalendarSource.h"
#include "platform/linux/QtScheduler.h"
#include "ui/CorgiAppIcon.h"

namespace kibblet {

namespace {

// Returned by reference so that setApplyDockIcon() can replace it. The shared window looks it up
// on each call, so a handler set after the window was built still takes effect.
GeneralSettingsTab::ApplyDockIcon& dockIconHandler() {
  static GeneralSettingsTab::ApplyDockIcon handler = &SettingsWindow::applyDockIconPolicy;
  return handler;
}

ReactionsSettingsTab::Preview& previewHandler() {
  static ReactionsSettingsTab::Preview handler = ReactionsSettingsTab::requestPreview();
  return handler;
}

// Reads the defaults on each call, so a folder chosen later is picked up without rebuilding the
// links.
QString calendarFolder() {
  return platform::UserDefaults::standard()
      .string(QString::fromLatin1(platform::IcsCalendarSource::kFolderKey))
      .value_or(platform::IcsCalendarSource::defaultFolder());
}

}  // namespace

SettingsWindow::SettingsWindow(std::function<SettingsServices()> services)
    : services_(std::move(services)), alive_(std::make_shared<SettingsWindow*>(this)) {}

// The window has no parent to delete it. If it is already gone, the guarded pointer is null and
// the delete does nothing.
SettingsWindow::~SettingsWindow() { delete window_.data(); }

SettingsWindow& SettingsWindow::shared() {
  // Only the factory is stored here; the services are gathered when show() first builds the
  // window.
  static SettingsWindow* owner = new SettingsWindow([] {
    // The window's own watch of the desktop's Reduce Motion, apart from the system monitor's.
    static platform::GSettingsReduceMotion reduceMotion;
    platform::DesktopOpener& desktop = platform::DesktopOpener::system();
    return SettingsServices{
        .settings = SettingsStore::shared(),
        .library = PetLibrary::shared(),
        .updates = Updates::shared(),
        .sounds = SoundPlayer::shared(),
        .focus = FocusMode::shared(),
        .reduceMotion = reduceMotion,
        .loginItem = platform::LoginItemService::application(),
        .desktop = desktop,
        .resources = platform::ResourceLocator::bundle(),
        .scheduler = platform::QtScheduler::instance(),
        .calendarStatus = [] { return platform::CalendarSource::user().authorization(); },
        .links = SettingsLinks::forDesktop(desktop, calendarFolder),
        .preview = [](Reaction r) {
          // An empty handler turns the preview off instead of throwing on the call.
          if (previewHandler()) previewHandler()(r);
        },
        .applyDockIcon = [](bool hide, bool activate) {
          if (dockIconHandler()) dockIconHandler()(hide, activate);
        },
        .runtimeFolder = platform::Paths::fromEnvironment().runtimeFolder,
    };
  });
  return *owner;  // never released, like its window
}

std::function<void()> SettingsWindow::showHook() {
  return [] { SettingsWindow::shared().show(); };
}

void SettingsWindow::setApplyDockIcon(GeneralSettingsTab::ApplyDockIcon apply) {
  dockIconHandler() = std::move(apply);
}

void SettingsWindow::setPreview(ReactionsSettingsTab::Preview preview) {
  previewHandler() = std::move(preview);
}

void SettingsWindow::applyDockIconPolicy(bool hide, bool activate) {
  using Policy = platform::DockIconPolicy::Policy;
  platform::DockIconPolicy& policy = platform::DockIconPolicy::application();
  const Policy wanted = hide ? Policy::accessory : Policy::regular;
  // Returning here also skips the activation, even when activate is true.
  if (policy.policy() == wanted) return;
  policy.setPolicy(wanted);
  if (!hide) {
    const QIcon icon = CorgiAppIcon::icon();
    // A null icon would wipe the application's present one, so it is passed over.
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
  }
  if (activate) policy.activate();
}

void SettingsWindow::show() {
  // The guarded pointer turns null if the widget is destroyed elsewhere, and the window is then
  // built afresh.
  if (!window_) {
    SettingsServices services = services_();
    // The member is a reference, so this is the address of the scheduler itself and stays valid
    // after the services are moved below.
    scheduler_ = &services.scheduler;
    // A titled, closable window that cannot be resized or minimised.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString::fromLatin1(kTitle));
    window->setWindowIcon(CorgiAppIcon::icon());
    window->setAttribute(Qt::WA_DeleteOnClose, false);  // closing only hides
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new SettingsView(std::move(services), window);
    layout->addWidget(view_);
    window->setFixedSize(SettingsView::kWidth, SettingsView::kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame(QPoint(), window->size());
      // On an available area of 1920 by 1040 at the origin, the 480 by 640 window lands at (720,
      // 200). Without a primary screen the placement is left to the desktop.
      frame.moveCenter(screen->availableGeometry().center());
      window->move(frame.topLeft());
    }
    window_ = window;
  }
  bringToFront();
  // The posted task may outlive this owner. It holds only a weak reference, which expires with
  // alive_, and then does nothing.
  std::weak_ptr<SettingsWindow*> weak = alive_;
  scheduler_->post([weak] {
    if (const auto owner = weak.lock()) (*owner)->bringToFront();
  });
}

void SettingsWindow::bringToFront() {
  // The widget may have been destroyed between show() and the posted call.
  if (!window_) return;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace kibblet
