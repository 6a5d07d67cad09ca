#pragma once
// The menu of the tray icon, as a plain model: which items it has, their titles, whether they can
// be chosen and what they do. It shows or hides the pets, starts a 25- or 50-minute focus session
// or stops the running one, opens the Happiness Meter and the Settings window, checks for updates
// and quits; nothing else. The tray adapter turns the items into a QMenu.
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/SettingsStore.h"
#include "monitors/FocusTimer.h"
#include "platform/WallClock.h"

namespace kibblet {

struct MenuBarItem {
  enum class Kind { button, separator, submenu, text };

  Kind kind = Kind::button;
  QString title;
  bool enabled = true;
  QString shortcut;                // a key sequence in its portable text form, or empty
  std::function<void()> action;    // buttons only
  std::vector<MenuBarItem> items;  // submenus only

  static MenuBarItem separator() { return {Kind::separator, {}, true, {}, {}, {}}; }
};

// What the menu asks of the rest of the application.
struct MenuBarActions {
  std::function<void()> showHappinessMeter;
  std::function<void()> showSettings;
  // Whether an update check can start now. Reads an observable, so the menu follows it.
  std::function<bool()> canCheckForUpdates;
  std::function<void()> checkForUpdates;
  std::function<void()> quit;
};

class MenuBarContent {
 public:
  // The focus lengths offered, in minutes, in menu order.
  static constexpr std::array<int64_t, 2> kFocusLengths{25, 50};

  // The end of a session is shown in `clock`'s time zone, in `locale`'s short time format.
  MenuBarContent(SettingsStore& settings, FocusTimer& focusTimer, const platform::WallClock& clock,
                 MenuBarActions actions, QLocale locale = QLocale());

  // The menu as it stands, top to bottom. Reads every value the menu depends on (the squad, the
  // pets' visibility, the session's end and whether updates can be checked), so a tracked call
  // learns when the menu must be rebuilt.
  std::vector<MenuBarItem> items() const;

  // "Hide Pet" or "Show Pet", with "Pets" for a squad of two or more.
  static QString visibilityTitle(bool isPetVisible, qsizetype squadSize);
  // "Focus ends at " and the end time.
  QString focusEndsText(const QDateTime& endDate) const;

 private:
  SettingsStore& settings_;
  FocusTimer& focusTimer_;
  const platform::WallClock& clock_;
  MenuBarActions actions_;
  QLocale locale_;
};

}  // namespace kibblet
