#include "ui/TrayMenu.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QSystemTrayIcon>
#include <algorithm>

namespace kibblet {

namespace {

// Whether two menus have the same items in the same places, so one can be shown by retitling
// the other.
bool sameShape(const std::vector<MenuBarItem>& a, const std::vector<MenuBarItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].shortcut != b[i].shortcut) return false;
    if (!sameShape(a[i].items, b[i].items)) return false;
  }
  return true;
}

void apply(QAction& action, const MenuBarItem& item) {
  action.setText(item.title);
  action.setEnabled(item.enabled);
}

}  // namespace

QIcon TrayMenu::iconTinted(const QColor& tint, const QColor& halo) {
  const QIcon shape(QString::fromLatin1(kIconPath));
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64}) {
    const QPixmap source = shape.pixmap(size, size);
    if (source.isNull()) continue;
    const auto filled = [&source](const QColor& colour) {
      QPixmap pixmap = source;
      QPainter painter(&pixmap);
      painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
      painter.fillRect(pixmap.rect(), colour);
      return pixmap;
    };
    // The halo is the silhouette grown by a pixel or two, so that the icon stands out on a panel
    // that is as dark (or as light) as the tint.
    const QPixmap ring = filled(halo);
    const QPixmap body = filled(tint);
    QPixmap pixmap(source.size());
    pixmap.setDevicePixelRatio(source.devicePixelRatio());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int reach = std::max(1, size / 24);
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (dx != 0 || dy != 0) painter.drawPixmap(dx, dy, ring);
    painter.drawPixmap(0, 0, body);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

TrayMenu::TrayMenu(const MenuBarContent& content, platform::Scheduler& scheduler,
                   std::function<bool()> isTrayAvailable)
    : content_(content),
      scheduler_(scheduler),
      isTrayAvailable_(isTrayAvailable ? std::move(isTrayAvailable)
                                       : [] { return QSystemTrayIcon::isSystemTrayAvailable(); }),
      menu_(std::make_unique<QMenu>()) {
  refresh();
  checkTray();
}

TrayMenu::~TrayMenu() {
  watch_.cancel();
  scheduler_.cancel(trayCheck_);
  icon_.reset();
  actions_.clear();
  childActions_.clear();
  menu_->clear();
  submenus_.clear();
}

void TrayMenu::refresh() {
  std::vector<MenuBarItem> items;
  std::weak_ptr<TrayMenu*> weak = self_;
  // The change may come from one of this menu's own actions, so the menu is touched only once
  // that action has returned.
  watch_ = platform::track([&] { items = content_.items(); },
                           [this, weak] {
                             scheduler_.post([weak] {
                               if (const auto self = weak.lock()) (*self)->refresh();
                             });
                           });
  const bool reshape = !sameShape(items, items_) || actions_.empty();
  items_ = std::move(items);
  if (reshape)
    rebuild();
  else
    update();
}

void TrayMenu::rebuild() {
  actions_.clear();
  childActions_.clear();
  menu_->clear();
  submenus_.clear();
  childActions_.assign(items_.size(), {});
  addItems(*menu_, items_, -1);
}

void TrayMenu::addItems(QMenu& menu, const std::vector<MenuBarItem>& items, int top) {
  for (int i = 0; i < int(items.size()); ++i) {
    const MenuBarItem& item = items[size_t(i)];
    QAction* action = nullptr;
    switch (item.kind) {
      case MenuBarItem::Kind::separator:
        action = menu.addSeparator();
        break;
      case MenuBarItem::Kind::submenu: {
        auto sub = std::make_unique<QMenu>(item.title, &menu);
        action = menu.addMenu(sub.get());
        submenus_.push_back(std::move(sub));
        addItems(*submenus_.back(), item.items, top < 0 ? i : top);
        break;
      }
      case MenuBarItem::Kind::button:
      case MenuBarItem::Kind::text: {
        action = menu.addAction(item.title);
        if (!item.shortcut.isEmpty())
          action->setShortcut(QKeySequence(item.shortcut, QKeySequence::PortableText));
        const int t = top < 0 ? i : top;
        const int c = top < 0 ? -1 : i;
        QObject::connect(action, &QAction::triggered, [this, t, c] { trigger(t, c); });
        break;
      }
    }
    apply(*action, item);
    if (top < 0) {
      actions_.push_back(action);
    } else {
      childActions_[size_t(top)].push_back(action);
    }
  }
}

void TrayMenu::update() {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (actions_[i]) apply(*actions_[i], items_[i]);
    for (size_t c = 0; c < items_[i].items.size(); ++c)
      if (childActions_[i][c]) apply(*childActions_[i][c], items_[i].items[c]);
  }
}

void TrayMenu::trigger(int top, int child) {
  if (top < 0 || size_t(top) >= items_.size()) return;
  const MenuBarItem& item = items_[size_t(top)];
  if (child >= 0 && size_t(child) >= item.items.size()) return;
  const MenuBarItem& chosen = child < 0 ? item : item.items[size_t(child)];
  if (!chosen.enabled || !chosen.action) return;
  const auto action = chosen.action;  // the items may be replaced while it runs
  action();
}

void TrayMenu::checkTray() {
  const bool available = isTrayAvailable_();
  if (available && !trayWasAvailable_) {
    if (!icon_) {
      // Drawn in the text colour of the desktop's scheme, ringed with its window colour: the
      // panel's own colour is not known, and either of the two stands out on it.
      const QPalette palette = QGuiApplication::palette();
      icon_ = std::make_unique<QSystemTrayIcon>(
          iconTinted(palette.color(QPalette::WindowText), palette.color(QPalette::Window)));
      icon_->setToolTip(QStringLiteral("Kibblet"));
      icon_->setContextMenu(menu_.get());
      // A click on the icon opens the menu too, as a menu-bar icon does.
      QObject::connect(icon_.get(), &QSystemTrayIcon::activated,
                       [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) menu_->popup(QCursor::pos());
                       });
    } else {
      // The tray went away and came back: show the icon in the new one.
      icon_->hide();
    }
    icon_->show();
  }
  trayWasAvailable_ = available;
  std::weak_ptr<TrayMenu*> weak = self_;
  trayCheck_ = scheduler_.afterUnlessCancelled(kTrayCheckInterval, [weak] {
    if (const auto self = weak.lock()) (*self)->checkTray();
  });
}

}  // namespace kibblet
