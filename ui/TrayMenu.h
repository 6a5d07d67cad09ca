#pragma once
// The tray icon and its QMenu, kept in step with a MenuBarContent: whenever a value the menu reads
// changes, the menu is brought up to date on the next turn of the loop, also while it is open.
// Without a system tray the menu still exists; the icon appears once a tray does (and again when
// a tray comes back after going away).
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Observable.h"
#include "platform/Scheduler.h"
#include "ui/MenuBarContent.h"

class QAction;
class QColor;
class QIcon;
class QMenu;
class QSystemTrayIcon;

namespace kibblet {

class TrayMenu {
 public:
  // How often the adapter looks for a system tray, in seconds.
  static constexpr double kTrayCheckInterval = 10.0;
  static constexpr const char* kIconPath = ":/kibblet/icons/CorgiSilhouette.svg";

  // `isTrayAvailable` defaults to Qt's own check.
  TrayMenu(const MenuBarContent& content, platform::Scheduler& scheduler,
           std::function<bool()> isTrayAvailable = {});
  ~TrayMenu();
  TrayMenu(const TrayMenu&) = delete;
  TrayMenu& operator=(const TrayMenu&) = delete;

  // The silhouette filled with `tint` and ringed with `halo`, at the usual tray sizes.
  static QIcon iconTinted(const QColor& tint, const QColor& halo);

  QMenu& menu() { return *menu_; }
  // None while no tray exists.
  QSystemTrayIcon* trayIcon() const { return icon_.get(); }

 private:
  void refresh();
  void rebuild();
  void update();
  void addItems(QMenu& menu, const std::vector<MenuBarItem>& items, int top);
  void checkTray();
  void trigger(int top, int child);

  const MenuBarContent& content_;
  platform::Scheduler& scheduler_;
  std::function<bool()> isTrayAvailable_;
  std::unique_ptr<QMenu> menu_;
  std::unique_ptr<QSystemTrayIcon> icon_;
  std::vector<MenuBarItem> items_;  // what the menu shows now
  // One action per item, and per submenu item; the submenus are owned here.
  std::vector<QPointer<QAction>> actions_;
  std::vector<std::vector<QPointer<QAction>>> childActions_;
  std::vector<std::unique_ptr<QMenu>> submenus_;
  platform::Subscription watch_;
  platform::TaskHandle trayCheck_;
  bool trayWasAvailable_ = false;
  std::shared_ptr<TrayMenu*> self_ = std::make_shared<TrayMenu*>(this);
};

}  // namespace kibblet
