/*
 * Builds the tray menu as a fresh list of items on each call. Titles, enabled states and the
 * choice between starting and stopping a session are settled when items() runs, while the actions
 * work on the live objects when chosen. The actions refer to the settings and the timer, so both
 * must outlive the menu.
 */
#include "ui/MenuBarContent.h"

#include <QTimeZone>

namespace kibblet {

namespace {

MenuBarItem button(QString title, std::function<void()> action, QString shortcut = {}) {
  MenuBarItem item;
  item.title = std::move(title);
  item.action = std::move(action);
  item.shortcut = std::move(shortcut);
  return item;
}

// Runs `fn` when it is set.
std::function<void()> call(const std::function<void()>& fn) {
  // Captures a copy of the function, so the item does not depend on the MenuBarActions it came
  // from.
  return [fn] {
    if (fn) fn();
  };
}

}  // namespace

MenuBarContent::MenuBarContent(SettingsStore& settings, FocusTimer& focusTimer,
                               const platform::WallClock& clock, MenuBarActions actions,
                               QLocale locale)
    : settings_(settings),
      focusTimer_(focusTimer),
      clock_(clock),
      actions_(std::move(actions)),
      locale_(std::move(locale)) {}

QString MenuBarContent::visibilityTitle(bool isPetVisible, qsizetype squadSize) {
  QString title = isPetVisible ? QStringLiteral("Hide Pet") : QStringLiteral("Show Pet");
  if (squadSize >= 2) title += QLatin1Char('s');
  return title;
}

QString MenuBarContent::focusEndsText(const QDateTime& endDate) const {
  // The locale formats a bare time without converting it, so the zone is applied first: an end at
  // 14:05 UTC reads 16:05 in a zone two hours ahead.
  const QTime local = endDate.toTimeZone(clock_.zone()).time();
  return QStringLiteral("Focus ends at ") + locale_.toString(local, QLocale::ShortFormat);
}

std::vector<MenuBarItem> MenuBarContent::items() const {
  std::vector<MenuBarItem> menu;
  menu.push_back(button(QStringLiteral("Happiness Meter…"), call(actions_.showHappinessMeter)));
  menu.push_back(MenuBarItem::separator());

  // Capturing this reference instead of `this` lets the action work after the MenuBarContent is
  // gone.
  SettingsStore& settings = settings_;
  // The action reads the visibility again when chosen, so it flips the state of that moment, even
  // if the title was built earlier.
  menu.push_back(button(visibilityTitle(settings.isPetVisible(), settings.squad().size()),
                        [&settings] { settings.setPetVisible(!settings.isPetVisible()); }));
  menu.push_back(MenuBarItem::separator());

  FocusTimer& timer = focusTimer_;
  if (const auto& end = timer.endDate()) {
    MenuBarItem text;
    text.kind = MenuBarItem::Kind::text;
    text.title = focusEndsText(*end);
    text.enabled = false;
    menu.push_back(std::move(text));
    menu.push_back(button(QStringLiteral("Stop Focus Timer"), [&timer] { timer.stop(); }));
  } else {
    MenuBarItem start;
    start.kind = MenuBarItem::Kind::submenu;
    start.title = QStringLiteral("Start Focus Timer");
    for (const int64_t minutes : kFocusLengths)
      start.items.push_back(button(QStringLiteral("%1 Minutes").arg(minutes),
                                   [&timer, minutes] { timer.start(minutes); }));
    menu.push_back(std::move(start));
  }
  menu.push_back(MenuBarItem::separator());

  menu.push_back(
      button(QStringLiteral("Settings…"), call(actions_.showSettings), QStringLiteral("Ctrl+,")));
  MenuBarItem updates =
      button(QStringLiteral("Check for Updates…"), call(actions_.checkForUpdates));
  // An unset canCheckForUpdates leaves the item disabled.
  updates.enabled = actions_.canCheckForUpdates && actions_.canCheckForUpdates();
  menu.push_back(std::move(updates));
  menu.push_back(MenuBarItem::separator());
  menu.push_back(
      button(QStringLiteral("Quit Kibblet"), call(actions_.quit), QStringLiteral("Ctrl+Q")));
  return menu;
}

}  // namespace kibblet
