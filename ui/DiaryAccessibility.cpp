/*
 * Gives assistive technology an interface for widgets that paint their own content. diaryFactory()
 * picks the interface by the widget's type: a row becomes a leaf without children, a month grid
 * becomes a list. The list creates its day cells on demand, and each cell reads the grid afresh by
 * index, so a changed month needs no new interfaces. Constructing a SingleElementRow installs the
 * factory.
 */
#include "ui/DiaryAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "ui/DiaryPages.h"

namespace kibblet {

namespace {

// A leaf: its name, no children.
class SingleElementAccessible final : public QAccessibleWidget {
 public:
  // QAccessibleWidget would list the row's child widgets, so the child functions below are
  // overridden to hide them. That includes childAt(), so pointing at a child finds nothing further
  // inside the row.
  explicit SingleElementAccessible(QWidget* row) : QAccessibleWidget(row, QAccessible::StaticText) {}
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// One day cell of a month grid, read from the grid's current cells.
class MonthCellAccessible final : public QAccessibleInterface {
 public:
  // Keeps the index and a guarded pointer, not a copy of the cell, so the text follows the grid's
  // current month.
  MonthCellAccessible(MonthGridWidget* grid, int index) : grid_(grid), index_(index) {}

  // Turns false when the grid is destroyed, or when a shorter month no longer has this index.
  bool isValid() const override {
    return grid_ && index_ < int(grid_->cells().size());
  }
  // A cell has no QObject behind it, which is why the grid registers these interfaces itself and
  // finds them by id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return grid_ ? grid_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const MonthCell& cell = grid_->cells()[size_t(index_)];
    if (t == QAccessible::Name) return cell.accessibleName;
    if (t == QAccessible::Description) return cell.tooltip;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // cellRect() works in the grid's coordinates, while accessibility asks for screen coordinates.
    const QRect r = grid_->cellRect(index_);
    return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    if (!isValid() || !grid_->isVisible()) s.invisible = true;
    return s;
  }

 private:
  QPointer<MonthGridWidget> grid_;
  int index_;
};

// The grid as a list of its day cells (the blanks before the first day are not cells).
class MonthGridAccessible final : public QAccessibleWidget {
 public:
  explicit MonthGridAccessible(MonthGridWidget* grid)
      : QAccessibleWidget(grid, QAccessible::List), grid_(grid) {}
  // Registering a cell hands it to Qt's accessibility cache, so it is released through its id and
  // not with delete.
  ~MonthGridAccessible() override {
    for (QAccessible::Id id : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return int(grid_->cells().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Cells are registered in order up to the one asked for, which keeps cells_[i] equal to day
    // cell i: a first request for index 3 creates 0 to 3. The list does not shrink; the bound
    // above hides cells beyond a shorter month.
    while (int(cells_.size()) <= index)
      cells_.push_back(QAccessible::registerAccessibleInterface(
          new MonthCellAccessible(grid_, int(cells_.size()))));
    return QAccessible::accessibleInterface(cells_[size_t(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Searching the registered cells is enough, since a cell that child() has not created cannot
    // be held by a caller.
    for (size_t i = 0; i < cells_.size(); ++i)
      if (QAccessible::accessibleInterface(cells_[i]) == child && int(i) < childCount())
        return int(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const std::optional<int> cell = grid_->cellAt(grid_->mapFromGlobal(QPoint(x, y)));
    return cell ? child(*cell) : nullptr;
  }

 private:
  MonthGridWidget* grid_;
  // Mutable because child() is const in Qt's interface yet fills this list as it goes.
  mutable std::vector<QAccessible::Id> cells_;
};

QAccessibleInterface* diaryFactory(const QString&, QObject* object) {
  if (auto* row = dynamic_cast<SingleElementRow*>(object)) return new SingleElementAccessible(row);
  if (auto* grid = dynamic_cast<MonthGridWidget*>(object)) return new MonthGridAccessible(grid);
  // Null tells Qt that this factory does not handle the object, so others can be tried.
  return nullptr;
}

}  // namespace

SingleElementRow::SingleElementRow(QWidget* parent) : QWidget(parent) {
  installDiaryAccessibility();
}

void installDiaryAccessibility() {
  // The initialiser of a function-local static runs once, so constructing many rows installs a
  // single factory.
  static const bool installed = [] {
    QAccessible::installFactory(diaryFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace kibblet
