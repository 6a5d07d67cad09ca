#pragma once
// Whether a Focus (Do Not Disturb) is on. Three inputs, any of which turns it on: the desktop's
// Do Not Disturb settings, read while the monitor runs (`fileFocus`), the kibblet://focus/on and
// /off links (`linkSaysOn`) and the Focus filter (`filterSaysOn`). Lives on the main thread.
#include <QString>
#include <memory>
#include <optional>

#include "platform/PollLoop.h"
#include "platform/FocusSource.h"
#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"

namespace kibblet {

class FocusMode {
 public:
  static constexpr const char* kFilterSetUpKey = "focusFilterSetUp";
  // Seconds between two readings of the desktop's settings while running, besides the readings
  // its change notifications ask for.
  static constexpr double kRecheckInterval = 30;

  // The filter marker is read from `defaults`, which also keep it; `desktop` is the Do Not
  // Disturb input, re-read on `scheduler`.
  FocusMode(platform::UserDefaults& defaults, platform::FocusSource& desktop,
            platform::Scheduler& scheduler);
  ~FocusMode();
  FocusMode(const FocusMode&) = delete;
  FocusMode& operator=(const FocusMode&) = delete;

  // Over the standard user defaults, the session's Do Not Disturb settings and the application's
  // scheduler.
  static FocusMode& shared();

  // The two links a Shortcuts automation can open when a Focus turns on and off.
  static const QString& focusOnURL();
  static const QString& focusOffURL();

  // A Focus is on by any input. Reads fileFocus, linkSaysOn and filterSaysOn in that order, each
  // only while the ones before it are off, so an observer wakes on a change of any it read.
  bool isOn() const { return fileFocus_.get() || linkSaysOn_.get() || filterSaysOn_.get(); }

  // Every setter below stores an equal value without notifying.

  // The Focus filter has run at least once with the quiet switch on. Written to the user
  // defaults on every assignment, also an unchanged one.
  bool isFilterSetUp() const { return isFilterSetUp_.get(); }
  void setIsFilterSetUp(bool v);

  // None until the desktop's settings were read since launch; then whether the last attempt
  // found any of them.
  const std::optional<bool>& canRead() const { return canRead_.get(); }

  // The switch of the desktop input. Switching it on reads the settings at once, then on every
  // change notification and every kRecheckInterval seconds; switching it off stops that and
  // clears fileFocus. Writing the value it already has does nothing more.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool v);

  // The desktop says Do Not Disturb is on; false while not running.
  bool fileFocus() const { return fileFocus_.get(); }

  // The last focus link received was kibblet://focus/on.
  bool linkSaysOn() const { return linkSaysOn_.get(); }
  void setLinkSaysOn(bool v) { linkSaysOn_.set(v); }

  // The Focus filter last said to keep quiet.
  bool filterSaysOn() const { return filterSaysOn_.get(); }
  void setFilterSaysOn(bool v) { filterSaysOn_.set(v); }

  // Reads the Focus filter in force into filterSaysOn (and, when it says to keep quiet, into
  // isFilterSetUp). The Linux desktop has no Focus filters, so the query finds none and nothing
  // is written.
  void syncWithCurrentFilter();

  // Do Not Disturb by the two desktop switches: on when either is on; empty when the desktop has
  // neither.
  static std::optional<bool> isDoNotDisturbOn(const platform::FocusReading& reading);

 private:
  void start();
  void stop();
  // One reading of the desktop's settings into canRead and fileFocus.
  void readDatabase();

  platform::UserDefaults& defaults_;
  platform::FocusSource& desktop_;
  platform::Observable<bool> isFilterSetUp_;
  platform::Observable<std::optional<bool>> canRead_;
  platform::Observable<bool> isRunning_{false};
  platform::Observable<bool> fileFocus_{false};
  platform::Observable<bool> linkSaysOn_{false};
  platform::Observable<bool> filterSaysOn_{false};
  bool watching_ = false;  // the desktop's change notifications reach readDatabase
  // Held weakly by the callbacks, so none reaches a destroyed instance.
  std::shared_ptr<FocusMode*> self_ = std::make_shared<FocusMode*>(this);
  PollLoop recheck_;  // the periodic readings while running
};

}  // namespace kibblet
