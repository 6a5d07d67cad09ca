/*
 * Presents a widget view to assistive technology as one link with a flat list of children. Qt
 * calls the factory for an object, and a view gets a ViewAccessible, which registers its child
 * elements at once. A child stores just its index and looks up its name, rectangle and role in the
 * view's present layout at each query, so a new entry needs no rebuilding here. Pressing a child
 * button or the widget itself goes through the view's openLink.
 */
#include "widget/PetWidgetAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "widget/KibbletWidget.h"
#include "widget/PetWidgetView.h"

namespace kibblet {

namespace {

// The most elements a layout has: the hearts row, three texts and four buttons.
constexpr int kMaxElements = 1 + 3 + 4;

// What the element at an index of a layout is: the hearts row, then the texts, then the buttons.
struct Element {
  // In the view's logical pixels; ElementAccessible::rect turns it into screen coordinates.
  QRectF rect;
  QString name;
  // Null for the hearts row and the texts, which is how isButton tells them from buttons.
  const PetWidgetLayout::Button* button = nullptr;
};

int elementCount(const PetWidgetLayout& l) { return 1 + int(l.texts.size() + l.buttons.size()); }

// The index must be below elementCount, as the last branch does not check it. With two texts,
// index 3 becomes 2 after the hearts row and 0 after the texts, which is the first button.
Element element(const PetWidgetLayout& l, int index) {
  if (index == 0) return {l.heartsRow, l.heartsLabel};
  index -= 1;
  if (index < int(l.texts.size())) {
    const PetWidgetLayout::Text& t = l.texts[size_t(index)];
    return {t.rect(), t.block.text};
  }
  index -= int(l.texts.size());
  const PetWidgetLayout::Button& b = l.buttons[size_t(index)];
  return {b.frame, title(b.action), &b};
}

class ElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ElementAccessible(QAccessibleInterface* parent, PetWidgetView* view, int index)
      : parent_(parent), view_(view), index_(index) {}

  // Children exist for the largest layout, so one whose index the present layout does not reach is
  // invalid until a longer layout comes. The guarded pointer also makes it invalid once the view
  // is destroyed.
  bool isValid() const override { return view_ && index_ < elementCount(view_->widgetLayout()); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return parent_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    return element(view_->widgetLayout(), index_).name;
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // Fractional layout rectangles grow outward to whole pixels, so the reported area covers the
    // whole element.
    const QRect local = element(view_->widgetLayout(), index_).rect.toAlignedRect();
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override {
    return isButton() ? QAccessible::Link : QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) s.invalid = true;
    if (isButton()) s.linked = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast matters: with two base classes the action part lies at another address than the
    // object, and a void pointer can't be adjusted by the caller.
    if (t == QAccessible::ActionInterface && isButton())
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    return isButton() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    // The same index can be a text in one layout and a button in the next, so the role is tested
    // again when the action arrives.
    if (action != pressAction() || !isButton()) return;
    view_->openLink(url(element(view_->widgetLayout(), index_).button->action));
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  bool isButton() const {
    return isValid() && element(view_->widgetLayout(), index_).button != nullptr;
  }

  QAccessibleInterface* parent_;
  QPointer<PetWidgetView> view_;
  int index_;
};

class ViewAccessible final : public QAccessibleWidget {
 public:
  explicit ViewAccessible(PetWidgetView* view)
      : QAccessibleWidget(view, QAccessible::Link, KibbletWidget::displayName()), view_(view) {
    // Registering for the largest layout up front keeps the ids fixed while the number of visible
    // children changes. Qt owns the interfaces from here on, and ids_ is what remains to reach
    // them.
    for (int i = 0; i < kMaxElements; ++i) {
      auto* e = new ElementAccessible(this, view, i);
      ids_.push_back(QAccessible::registerAccessibleInterface(e));
    }
  }
  ~ViewAccessible() override {
    // The children hold a plain pointer to this object as their parent, so they must go with it.
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return view_ ? elementCount(view_->widgetLayout()) : 0; }
  QAccessibleInterface* child(int index) const override {
    // Bounded by the present layout and not by ids_, which can be longer.
    if (index < 0 || index >= childCount()) return nullptr;
    return QAccessible::accessibleInterface(ids_[size_t(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessible::accessibleInterface(ids_[size_t(i)]) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!view_) return nullptr;
    // Qt passes screen coordinates, while the layout counts from the view's corner.
    const QPointF local = view_->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i)
      if (element(view_->widgetLayout(), i).rect.contains(local)) return child(i);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return KibbletWidget::displayName();
    if (t == QAccessible::Description) return KibbletWidget::description();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && view_) view_->openLink(KibbletWidget::widgetUrl());
  }

 private:
  QPointer<PetWidgetView> view_;
  std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  // Null for other objects lets Qt try its remaining factories.
  if (auto* view = dynamic_cast<PetWidgetView*>(object)) return new ViewAccessible(view);
  return nullptr;
}

}  // namespace

void installPetWidgetAccessibility() {
  // A static local is initialised once, so the factory is installed a single time although each
  // view's constructor calls this.
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  (void)installed;
}

}  // namespace kibblet
