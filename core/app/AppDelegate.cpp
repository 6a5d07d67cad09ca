/*
 * Runs the application between main and the windows: it starts the parts in order, then acts on
 * commands from its own command line and from later launches. Those arrive through handle,
 * possibly before the overlay exists; they are parsed there and either queued in pending_ or
 * passed to carryOut, so overlay_ doubles as the sign that commands can run.
 * applicationDidFinishLaunching builds the overlay and the tray, runs this launch's own command
 * and then works through the queue. Milestones go to trace_, which is null unless tracing is on,
 * so each use tests it first.
 */
#include "core/app/AppDelegate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <variant>

#include "monitors/LinkCommandHandler.h"
#include "core/PetDiary.h"
#include "core/PetLibrary.h"
#include "core/PetStatsStore.h"
#include "core/SettingsStore.h"
#include "core/app/TraceLog.h"
#include "monitors/FocusMode.h"
#include "monitors/FocusTimer.h"
#include "platform/LoginItemService.h"
#include "platform/WallClock.h"
#include "platform/linux/QtScheduler.h"
#include "pet/view/PetView.h"
#include "stage/PetOverlayController.h"
#include "ui/DiaryWindow.h"
#include "ui/MenuBarContent.h"
#include "ui/PetIntents.h"
#include "ui/QtContextMenuPresenter.h"
#include "ui/SettingsWindow.h"
#include "ui/TrayMenu.h"
#include "ui/Updates.h"

namespace kibblet {

namespace {
constexpr const char* kDidSetUpLaunchAtLoginKey = "didSetUpLaunchAtLogin";
}  // namespace

AppDelegate::AppDelegate(platform::SingleInstance& instance, CommandLine launch)
    : instance_(instance), launch_(std::move(launch)), trace_(TraceLog::fromEnvironment()) {
  if (trace_) trace_->write("locked");
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
AppDelegate::~AppDelegate() = default;

bool AppDelegate::listen() {
  return instance_.listen([this](const platform::InstanceMessage& m) { return handle(m); });
}

platform::InstanceReply AppDelegate::handle(const platform::InstanceMessage& message) {
  if (message.quit) {
    if (trace_) trace_->write("quit-requested");
    // Quitting waits for a turn of the event loop, so the reply below is returned first. This also
    // covers a message handled before exec, when a direct quit would have no effect.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    return {};
  }
  const CommandLine command = parseCommandLine(message.arguments);
  switch (command.kind) {
    case CommandLine::Kind::error:
      // main in the launching process prints this error and exits with 1.
      return {false, command.error};
    case CommandLine::Kind::help:
    case CommandLine::Kind::replace:
      return {false, QStringLiteral("That is not a command for the running Kibblet.")};
    default:
      break;
  }
  if (trace_) trace_->write("handover " + message.arguments.join(' '));
  // Until the overlay exists the command waits, so nothing that arrives early is lost.
  if (!overlay_) {
    pending_.push_back(command);
  } else {
    carryOut(command);
  }
  return {};
}

void AppDelegate::carryOut(const CommandLine& command) {
  switch (command.kind) {
    case CommandLine::Kind::reopen:
      applicationShouldHandleReopen();
      break;
    case CommandLine::Kind::links:
      openLinks(command.links);
      break;
    case CommandLine::Kind::intent:
      if (command.intent) {
        IntentTargets targets = IntentTargets::shared();
        perform(*command.intent, targets);
      }
      break;
    default:
      break;
  }
}

void AppDelegate::applicationDidFinishLaunching() {
  // 1. Other instances: a later launch hands over to this one, and a takeover has already
  //    waited for the previous instance to end (main), so nothing is left to do here.
  // 2. The Dock-icon policy.
  SettingsStore& settings = SettingsStore::shared();
  SettingsWindow::setApplyDockIcon(&AppDelegate::applyDockIcon);
  applyDockIcon(settings.hideDockIcon(), false);
  // 3. The first launch's login item.
  setUpLaunchAtLogin();
  // 4. The update checker (without a backend: Debian packages update Kibblet).
  if (!qEnvironmentVariableIsSet("XCTestConfigurationFilePath")) (void)Updates::shared();
  // 5. The Focus filter, read after the launch goes on.
  platform::QtScheduler::instance().post([] { FocusMode::shared().syncWithCurrentFilter(); });
  // 6. The overlay, then what arrived before it and this launch's own command.
  LinkCommandHandler::shared().showHappinessMeter = [] { DiaryWindow::shared().show(); };
  makeOverlay();
  makeTray();
  if (trace_) trace_->write("launched");
  std::deque<CommandLine> waiting;
  // pending_ is emptied before any command runs. One that arrives from here on finds overlay_ set
  // and is carried out directly, so the local list does not change under the loop below.
  waiting.swap(pending_);
  // This launch's command runs ahead of the ones that waited. A reopen or replace launch is passed
  // over, so starting that way does not open the settings window.
  if (launch_.kind == CommandLine::Kind::links || launch_.kind == CommandLine::Kind::intent)
    carryOut(launch_);
  for (const CommandLine& c : waiting) carryOut(c);
}

void AppDelegate::setUpLaunchAtLogin() {
  platform::UserDefaults& defaults = SettingsStore::shared().defaults();
  // A missing marker counts as not set up. Once it is set, a login item that the user has removed
  // is not registered again here.
  if (defaults.boolean(kDidSetUpLaunchAtLoginKey).value_or(false)) return;
  // The marker first: a registration that fails is not tried again at the next launch.
  defaults.setBool(kDidSetUpLaunchAtLoginKey, true);
  if (auto error = platform::LoginItemService::application().setRegistered(true))
    qInfo("Kibblet: the login item was not set up: %s", qPrintable(*error));
}

// main calls this when the application quits and also when the session asks for data to be saved,
// so it can run more than once and must leave the application usable.
void AppDelegate::applicationWillTerminate() {
  PetDiary::shared().save();
  if (trace_) trace_->write("terminated");
}

void AppDelegate::applicationShouldHandleReopen() {
  if (trace_) trace_->write("reopen");
  SettingsWindow::shared().show();
}

void AppDelegate::openLinks(const QStringList& links) {
  LinkCommandHandler& handler = LinkCommandHandler::shared();
  for (const QString& link : links) handler.open(link);
}

void AppDelegate::applyDockIcon(bool hidden, bool activate) {
  SettingsWindow::applyDockIconPolicy(hidden, activate);
}

void AppDelegate::makeOverlay() {
  if (overlay_) return;
  SettingsStore& settings = SettingsStore::shared();
  FocusTimer& focusTimer = FocusTimer::shared();
  PetStatsStore& stats = PetStatsStore::shared();
  PetLibrary& library = PetLibrary::shared();
  OverlayServices services = OverlayServices::desktop();
  // Static because services keeps a bare pointer to it: the presenter has to outlive the overlay,
  // which ends with the delegate.
  static QtContextMenuPresenter menus;
  services.menus = &menus;
  services.showDiary = [] { DiaryWindow::shared().show(); };
  services.showSettings = SettingsWindow::showHook();
  services.quit = [] { QCoreApplication::quit(); };
  TraceLog* trace = trace_.get();
  if (trace) services.trace = [trace](const QString& line) { trace->write(line); };
  overlay_ = std::make_unique<PetOverlayController>(settings, focusTimer, stats, library,
                                                    std::move(services));
  // For the benchmark only: every pet falls asleep at once and sleeps on, as it does while the
  // user is away.
  if (qEnvironmentVariableIsSet("KIBBLET_NAP")) {
    for (const std::shared_ptr<PetView>& view : overlay_->views()) {
      // Changed on a copy, so the other signals keep their values.
      PetSignals away = view->petSignals();
      away.isAway = true;
      view->setPetSignals(away);
      view->step();
      view->brain().enter(PetState::sleep, 24 * 3600);
      view->render();
      if (view->isActive()) view->startLoop();
    }
  }
  if (trace) {
    // Copies of the callback share this flag, so the line is written once. Paints while the
    // overlay has no pet do not count and leave the flag set for a later one.
    auto first = std::make_shared<bool>(true);
    overlay_->panel().window().onPainted = [trace, first, this] {
      if (!*first || !overlay_ || overlay_->views().empty()) return;
      *first = false;
      trace->write(QString::asprintf("first-frame %.3f", TraceLog::sinceProcessStart()));
    };
  }
}

void AppDelegate::makeTray() {
  MenuBarActions actions;
  // The diary and update hooks look up their shared object only when called, so filling in this
  // list creates neither.
  actions.showHappinessMeter = [] { DiaryWindow::shared().show(); };
  actions.showSettings = SettingsWindow::showHook();
  actions.canCheckForUpdates = [] { return Updates::shared().canCheckForUpdates(); };
  actions.checkForUpdates = [] { Updates::shared().checkForUpdates(); };
  actions.quit = [] { QCoreApplication::quit(); };
  menuContent_ = std::make_unique<MenuBarContent>(SettingsStore::shared(), FocusTimer::shared(),
                                                  platform::SystemWallClock::instance(),
                                                  std::move(actions));
  // The tray menu is given a reference to menuContent_, so the content is made first; as the later
  // member, tray_ is also destroyed first.
  tray_ = std::make_unique<TrayMenu>(*menuContent_, platform::QtScheduler::instance());
}

}  // namespace kibblet
