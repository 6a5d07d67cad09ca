#pragma once
// The widget on screen: one entry in one family, drawn from its layout. A click on a button opens
// the button's link, and a click anywhere else the Happiness Meter's.
#include <QImage>
#include <QUrl>
#include <QWidget>

#include "platform/Symbols.h"
#include "widget/PetEntry.h"
#include "widget/PetWidgetLayout.h"
#include "widget/UrlOpener.h"
#include "widget/WidgetFamily.h"

class QPainter;

namespace kibblet {

class PetWidgetView final : public QWidget {
 public:
  PetWidgetView(WidgetFamily family, PetEntry entry, UrlOpener& opener, QWidget* parent = nullptr);

  // The widget's text colour.
  static const QColor& textColor();

  WidgetFamily family() const { return family_; }
  const PetEntry& entry() const { return entry_; }
  void setEntry(PetEntry entry);
  const PetWidgetLayout& widgetLayout() const { return layout_; }
  // Hands `url` to the opener, as a click on its part of the widget does.
  void openLink(const QUrl& url) { opener_.open(url); }

  // Draws `layout` with `picture` as the pet and the symbols of `symbols`.
  static void paint(QPainter& painter, const PetWidgetLayout& layout, const QImage& picture,
                    const platform::Symbols& symbols);
  // `snapshot` in `family` on a transparent image of the widget's size times `scale`, with the
  // corgi's picture and the shared symbols.
  static QImage render(WidgetFamily family, const WidgetSnapshot& snapshot, double scale = 1.0);
  static PetWidgetLayout layoutFor(WidgetFamily family, const WidgetSnapshot& snapshot);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  WidgetFamily family_;
  PetEntry entry_;
  PetWidgetLayout layout_;
  UrlOpener& opener_;
  QUrl pressed_;
};

}  // namespace kibblet
