// The context menu's QMenu and the rename dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "ui/QtContextMenuPresenter.h"

namespace kibblet {
namespace {

// Checks the mapping from model items to Qt actions by position, then that triggering an action
// does not call its callback inside trigger() but on the next pass of the event loop.
TEST(QtContextMenuPresenter, TheMenuHoldsTheItemsWithTheirStates) {
  // Each callback adds a different amount (1, 10 or 100), so a final value of exactly 100 shows
  // that the first item ran once and no other ran.
  int ran = 0;
  ContextMenuItem disabled = ContextMenuItem::item("Play Dead (3 of 15 fetches)", [&] { ++ran; });
  disabled.enabled = false;
  ContextMenuItem on = ContextMenuItem::item("Show Icons on Hover", [&] { ran += 10; });
  on.checked = true;
  const std::vector<ContextMenuItem> items = {
      ContextMenuItem::item("Happiness Meter…", [&] { ran += 100; }),
      ContextMenuItem::separator(),
      ContextMenuItem::submenu("Play & Care", {disabled}),
      on,
  };
  std::unique_ptr<QMenu> menu(QtContextMenuPresenter::makeMenu(items));
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 4);
  EXPECT_EQ(actions[0]->text(), "Happiness Meter…");
  EXPECT_TRUE(actions[1]->isSeparator());
  ASSERT_TRUE(actions[2]->menu());
  EXPECT_EQ(actions[2]->text(), "Play && Care");  // shown as "Play & Care", not as a shortcut
  EXPECT_FALSE(actions[2]->menu()->actions()[0]->isEnabled());
  EXPECT_TRUE(actions[3]->isCheckable());
  EXPECT_TRUE(actions[3]->isChecked());
  // An item whose checked value was never set gets no check mark at all, unlike one that was set
  // to true.
  EXPECT_FALSE(actions[0]->isCheckable());

  // An item's action runs once the menu's own event handling is over.
  actions[0]->trigger();
  EXPECT_EQ(ran, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, 100);
  menu.reset();
}

TEST(QtContextMenuPresenter, TheRenameDialogAnswersSaveAndCancel) {
  QtContextMenuPresenter presenter;
  auto answer = [&](bool save, const QString& text) {
    // askPetName returns only once the dialog is answered, so the answer has to be queued first.
    // The zero timer then fires from the event loop that runs while the dialog is open.
    QTimer::singleShot(0, [save, text] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isVisible()) continue;
        auto* field = dialog->findChild<QLineEdit*>("name");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->size(), QSize(240, 24));
        EXPECT_EQ(field->placeholderText(), "Corgi");
        EXPECT_EQ(field->text(), "Biscuit");
        // The new text is typed before Cancel as well, so the nullopt below shows that cancelling
        // drops an edit and does not just report an untouched field.
        field->setText(text);
        const auto buttons = dialog->findChild<QDialogButtonBox*>()->buttons();
        for (QAbstractButton* b : buttons)
          if (b->text() == (save ? "Save" : "Cancel")) b->click();
      }
    });
    return presenter.askPetName("Biscuit", "Corgi");
  };
  EXPECT_EQ(answer(true, "Pudding"), QString("Pudding"));
  EXPECT_EQ(answer(false, "Pudding"), std::nullopt);
}

}  // namespace
}  // namespace kibblet
