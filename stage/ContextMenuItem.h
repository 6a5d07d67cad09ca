#pragma once
// A menu as plain data: what the pet's right-click menu holds, built by the stage and shown by a
// presenter (a QMenu in the application, a recording stand-in in tests).
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kibblet {

struct ContextMenuItem {
  enum class Kind { action, separator, submenu };
  Kind kind = Kind::action;
  QString title;
  bool enabled = true;
  std::optional<bool> checked;  // an on/off state, for items that show one
  std::function<void()> action;
  std::vector<ContextMenuItem> children;  // for submenus

  static ContextMenuItem item(QString title, std::function<void()> action) {
    ContextMenuItem i;
    i.title = std::move(title);
    i.action = std::move(action);
    return i;
  }
  static ContextMenuItem separator() {
    ContextMenuItem i;
    i.kind = Kind::separator;
    return i;
  }
  static ContextMenuItem submenu(QString title, std::vector<ContextMenuItem> children) {
    ContextMenuItem i;
    i.kind = Kind::submenu;
    i.title = std::move(title);
    i.children = std::move(children);
    return i;
  }
};

// Shows menus and asks for a pet's name, on the main thread.
class ContextMenuPresenter {
 public:
  virtual ~ContextMenuPresenter() = default;
  // Pops the menu up at the pointer; an item's action runs on the main thread when chosen.
  virtual void popUp(std::vector<ContextMenuItem> items) = 0;
  // The rename dialog: the text on Save, none on Cancel.
  virtual std::optional<QString> askPetName(const QString& current, const QString& placeholder) = 0;
};

}  // namespace kibblet
