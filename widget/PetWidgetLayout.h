#pragma once
// Where everything of the widget goes, for one family and one snapshot: the pet's picture, the
// hearts row, the texts and the buttons, in logical pixels from the widget's top-left corner.
// The view paints this, and a click is answered from it.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>
#include <vector>

#include "shared/WidgetSnapshot.h"
#include "widget/TextBlock.h"
#include "widget/WidgetAction.h"
#include "widget/WidgetFamily.h"

namespace kibblet {

// The hearts filled for a happiness percent: percent / 20 rounded to the nearest whole number,
// halves away from zero (82 gives 4, 90 gives 5, 9 gives 0). Counts above five fill all five.
int filledHearts(int64_t percent);

// "Happiness 82 percent", the hearts row as a screen reader says it.
QString heartsAccessibilityLabel(int64_t percent);

// The widget's text colour, and its background gradient from top to bottom.
QColor widgetTextColor();
QColor widgetGradientTop();
QColor widgetGradientBottom();
// The hearts' pink.
QColor heartColor();

enum class WidgetTextRole { mood, wish, today };

struct PetWidgetLayout {
  struct Text {
    WidgetTextRole role;
    TextBlock block;
    QPointF origin;  // the block's top-left corner
    QColor color;
    QRectF rect() const { return QRectF(origin, block.size); }
  };
  struct Heart {
    QRectF box;
    bool filled = false;
  };
  struct Button {
    WidgetAction action;
    QRectF frame;    // the part that answers a click, and the white circle or capsule behind
    QRectF iconBox;  // the symbol is centred here
    // The title beside the symbol, on the labelled buttons of the large widget.
    std::optional<TextBlock> title;
    QPointF titleOrigin;
    bool labelled() const { return title.has_value(); }
  };

  WidgetFamily family = WidgetFamily::small;
  QSizeF size;
  double cornerRadius = 0;

  QRectF picture;
  QRectF heartsRow;
  std::array<Heart, 5> hearts;
  double heartSize = 0;  // the em square of each heart symbol
  TextBlock percent;     // "82%"
  QPointF percentOrigin;
  QString heartsLabel;  // for screen readers

  std::vector<Text> texts;  // top to bottom
  double buttonIconSize = 0;
  std::vector<Button> buttons;

  // The layout of `snapshot` in `family`, on a widget of `size`, with a picture of the pet whose
  // width is `pictureAspect` times its height.
  static PetWidgetLayout make(WidgetFamily family, const WidgetSnapshot& snapshot,
                              double pictureAspect, QSizeF size);
  static PetWidgetLayout make(WidgetFamily family, const WidgetSnapshot& snapshot,
                              double pictureAspect) {
    return make(family, snapshot, pictureAspect, widgetSize(family));
  }

  // The text of `role`, when shown.
  const Text* text(WidgetTextRole role) const;
  // The button at `point`, if any.
  const Button* buttonAt(QPointF point) const;
  // The link a click at `point` opens: the button's, or the widget's own elsewhere.
  QUrl linkAt(QPointF point) const;
};

}  // namespace kibblet
