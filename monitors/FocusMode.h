#pragma once
// Whether a Focus (Do Not Disturb or any other) is on. Three inputs, any of which turns it on:
// the Do Not Disturb database (`fileFocus`), the kibblet://focus/on and /off links
// (`linkSaysOn`) and the Focus filter (`filterSaysOn`). Lives on the main thread.
#include <QString>
#include <optional>

#include "platform/Observable.h"
#include "platform/UserDefaults.h"

namespace kibblet {

class FocusMode {
 public:
  static constexpr const char* kFilterSetUpKey = "focusFilterSetUp";

  // The filter marker is read from `defaults`, which also keep it.
  explicit FocusMode(platform::UserDefaults& defaults);
  FocusMode(const FocusMode&) = delete;
  FocusMode& operator=(const FocusMode&) = delete;

  // Over the standard user defaults.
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

  // None until the database was read since launch; then whether the last attempt could read it.
  const std::optional<bool>& canRead() const { return canRead_.get(); }
  void setCanRead(std::optional<bool> v) { canRead_.set(v); }

  // The switch of the database input.
  bool isRunning() const { return isRunning_.get(); }
  void setIsRunning(bool v) { isRunning_.set(v); }

  bool fileFocus() const { return fileFocus_.get(); }
  void setFileFocus(bool v) { fileFocus_.set(v); }

  // The last focus link received was kibblet://focus/on.
  bool linkSaysOn() const { return linkSaysOn_.get(); }
  void setLinkSaysOn(bool v) { linkSaysOn_.set(v); }

  bool filterSaysOn() const { return filterSaysOn_.get(); }
  void setFilterSaysOn(bool v) { filterSaysOn_.set(v); }

 private:
  platform::UserDefaults& defaults_;
  platform::Observable<bool> isFilterSetUp_;
  platform::Observable<std::optional<bool>> canRead_;
  platform::Observable<bool> isRunning_{false};
  platform::Observable<bool> fileFocus_{false};
  platform::Observable<bool> linkSaysOn_{false};
  platform::Observable<bool> filterSaysOn_{false};
};

}  // namespace kibblet
