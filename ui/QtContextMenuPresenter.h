#pragma once
// The pet's context menu as a QMenu popped up at the pointer, and the rename dialog: a message,
// an explanation, a 240 × 24 text field holding the current name over the pack's name as its
// placeholder, and Save (the default) and Cancel.
#include <QString>

#include "stage/ContextMenuItem.h"

class QMenu;
class QWidget;

namespace kibblet {

class QtContextMenuPresenter final : public ContextMenuPresenter {
 public:
  void popUp(std::vector<ContextMenuItem> items) override;
  std::optional<QString> askPetName(const QString& current, const QString& placeholder) override;

  // The menu of `items`, not yet shown; its actions run the items' actions. The caller owns it.
  static QMenu* makeMenu(const std::vector<ContextMenuItem>& items, QWidget* parent = nullptr);

  static constexpr int kFieldWidth = 240;
  static constexpr int kFieldHeight = 24;
};

}  // namespace kibblet
