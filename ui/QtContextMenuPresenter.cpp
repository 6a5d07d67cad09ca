/*
 * Turns a tree of ContextMenuItem values into a QMenu, and asks for a pet's name in a modal
 * dialog. popUp() returns while the menu is still open, and the chosen action runs later from the
 * event loop. askPetName() blocks until the dialog closes.
 */
#include "ui/QtContextMenuPresenter.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kibblet {

namespace {
// Menu titles are plain text: an ampersand is shown, not taken as a shortcut marker.
QString shown(QString title) { return title.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// Calls itself for each submenu, so items may nest to any depth. An item without a checked value
// stays a plain entry, while false gives a checkable, unchecked one.
void addItems(QMenu& menu, const std::vector<ContextMenuItem>& items) {
  for (const ContextMenuItem& item : items) {
    switch (item.kind) {
      case ContextMenuItem::Kind::separator:
        menu.addSeparator();
        break;
      case ContextMenuItem::Kind::submenu: {
        QMenu* sub = menu.addMenu(shown(item.title));
        sub->setEnabled(item.enabled);
        addItems(*sub, item.children);
        break;
      }
      case ContextMenuItem::Kind::action: {
        QAction* action = menu.addAction(shown(item.title));
        action->setEnabled(item.enabled);
        if (item.checked) {
          action->setCheckable(true);
          action->setChecked(*item.checked);
        }
        // The action runs on the next turn, once the menu has closed: one that opens a dialog
        // (rename) or quits does not run inside the menu's own event handling.
        if (item.action)
          QObject::connect(action, &QAction::triggered, qApp, [fn = item.action] { fn(); },
                           Qt::QueuedConnection);
        break;
      }
    }
  }
}
}  // namespace

QMenu* QtContextMenuPresenter::makeMenu(const std::vector<ContextMenuItem>& items, QWidget* parent) {
  auto* menu = new QMenu(parent);
  addItems(*menu, items);
  return menu;
}

// The menu has no parent, so it deletes itself on closing. An action still queued then runs all
// the same: its connection holds a copy of the function and is received by qApp, not by the menu.
void QtContextMenuPresenter::popUp(std::vector<ContextMenuItem> items) {
  QMenu* menu = makeMenu(items);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(QCursor::pos());
}

// No value means the dialog was cancelled or closed; an empty string means Save was pressed with a
// blank field. Callers must keep the two apart, because blank is a valid answer.
std::optional<QString> QtContextMenuPresenter::askPetName(const QString& current,
                                                          const QString& placeholder) {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Kibblet"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* message = new QLabel(QStringLiteral("Name your pet"), &dialog);
  QFont bold = message->font();
  bold.setBold(true);
  message->setFont(bold);
  layout->addWidget(message);
  auto* info = new QLabel(
      QStringLiteral("It says hello with its name. Leave it blank to use the pet's own name."),
      &dialog);
  info->setWordWrap(true);
  layout->addWidget(info);
  auto* field = new QLineEdit(current, &dialog);
  field->setPlaceholderText(placeholder);
  field->setFixedSize(kFieldWidth, kFieldHeight);
  field->setObjectName(QStringLiteral("name"));
  layout->addWidget(field);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  // As the default button, Save also answers Enter pressed in the name field.
  save->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  field->setFocus();
  dialog.activateWindow();
  dialog.raise();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The text is copied out before the dialog, a local object, destroys its child widgets.
  return field->text();
}

}  // namespace kibblet
