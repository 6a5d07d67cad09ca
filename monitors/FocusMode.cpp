/*
 * Publishes the desktop's Do Not Disturb state and holds the link and filter flags beside it.
 * Desktop state enters only through readDatabase(), which start(), the change notification and the
 * periodic recheck_ all call. The recheck is started whether or not the watch succeeded, so the
 * state is still followed without notifications. Stopping clears the desktop flag alone; the link
 * and filter flags survive it.
 */
#include "monitors/FocusMode.h"

#include "monitors/RunningSwitch.h"

#include "monitors/KibbletFocusFilter.h"
#include "platform/linux/QtScheduler.h"

namespace kibblet {

FocusMode::FocusMode(platform::UserDefaults& defaults, platform::FocusSource& desktop,
                     platform::Scheduler& scheduler)
    : defaults_(defaults),
      desktop_(desktop),
      isFilterSetUp_(defaults.boolean(kFilterSetUpKey).value_or(false)),
      recheck_(scheduler, kRecheckInterval, [this] { readDatabase(); }) {}

FocusMode::~FocusMode() {
  if (watching_) desktop_.unwatch();
}

FocusMode& FocusMode::shared() {
  static FocusMode focus(platform::UserDefaults::standard(), platform::FocusSource::desktop(),
                         platform::QtScheduler::instance());
  return focus;
}

const QString& FocusMode::focusOnURL() {
  static const QString url = QStringLiteral("kibblet://focus/on");
  return url;
}

const QString& FocusMode::focusOffURL() {
  static const QString url = QStringLiteral("kibblet://focus/off");
  return url;
}

void FocusMode::setIsFilterSetUp(bool v) {
  isFilterSetUp_.set(v);
  defaults_.setBool(kFilterSetUpKey, v);
}

void FocusMode::setIsRunning(bool v) {
  switchRunning(
      isRunning_, v, [this] { start(); }, [this] { stop(); });
}

void FocusMode::syncWithCurrentFilter() {
  if (const std::optional<KibbletFocusFilter> current = KibbletFocusFilter::current())
    current->perform(*this);
}

std::optional<bool> FocusMode::isDoNotDisturbOn(const platform::FocusReading& reading) {
  // No switch present is different from switched off: two empty fields give none, whereas an empty
  // bannersHidden with notificationsInhibited false gives false.
  if (!reading.bannersHidden && !reading.notificationsInhibited) return std::nullopt;
  return reading.bannersHidden.value_or(false) || reading.notificationsInhibited.value_or(false);
}

void FocusMode::readDatabase() {
  const std::optional<bool> on = isDoNotDisturbOn(desktop_.read());
  // An unreadable desktop counts as off instead of keeping the last reading, which could otherwise
  // hold isOn() true indefinitely.
  if (!on) {
    canRead_.set(false);
    fileFocus_.set(false);
    return;
  }
  canRead_.set(true);
  fileFocus_.set(*on);
}

void FocusMode::start() {
  readDatabase();
  std::weak_ptr<FocusMode*> weak = self_;
  watching_ = desktop_.watch([weak] {
    if (const auto self = weak.lock()) (*self)->readDatabase();
  });
  recheck_.start(kRecheckInterval);  // just read
}

void FocusMode::stop() {
  // watching_ holds the result of watch(), so only a watch that took hold is undone.
  if (watching_) desktop_.unwatch();
  watching_ = false;
  recheck_.stop();
  // Nothing updates the flag after this point, so a leftover true would keep the Focus on.
  // canRead_ keeps the result of the last attempt.
  fileFocus_.set(false);
}

}  // namespace kibblet
