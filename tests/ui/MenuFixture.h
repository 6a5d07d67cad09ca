#pragma once
// The menu's stores on virtual time, with the menu's outside actions recorded.
#include <QStringList>
#include <memory>

#include "core/SettingsStore.h"
#include "monitors/FocusTimer.h"
#include "platform/Observable.h"
#include "platform/UserDefaults.h"
#include "platform/fake/VirtualScheduler.h"
#include "ui/MenuBarContent.h"

namespace kibblet::testing {

struct MenuFixture {
  // 09:00 UTC, 10:00 in Berlin.
  const QDateTime nine{QDate(2025, 3, 4), QTime(9, 0), QTimeZone::utc()};
  platform::ManualClock monotonic{100.0};
  platform::VirtualScheduler scheduler{monotonic};
  platform::FixedWallClock wall{nine, QTimeZone("Europe/Berlin")};
  std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
  SettingsStore settings{*defaults, wall};
  FocusTimer timer{scheduler, wall};
  platform::Observable<bool> canCheckForUpdates{false};
  QStringList calls;  // the outside actions, in order

  MenuBarActions actions() {
    return {[this] { calls << "happiness"; }, [this] { calls << "settings"; },
            [this] { return canCheckForUpdates.get(); }, [this] { calls << "update check"; },
            [this] { calls << "quit"; }};
  }
  MenuBarContent content{settings, timer, wall, actions(),
                         QLocale(QLocale::English, QLocale::UnitedKingdom)};

  // Moves both clocks, as time passing does.
  void pass(double seconds) {
    wall.advance(seconds);
    scheduler.advance(seconds);
  }
};

}  // namespace kibblet::testing
