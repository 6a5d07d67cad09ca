#pragma once
// The standard colours of the settings rows' badges, and the look of the grouped settings forms,
// taken from the widget's palette so that the window follows the desktop's light or dark look.
#include <QColor>
#include <QFont>
#include <QPalette>

#include "ui/DiaryStyle.h"

namespace kibblet {

enum class PaletteColor {
  orange,
  teal,
  purple,
  pink,
  gray,
  blue,
  red,
  indigo,
  green,
  cyan,
  mint,
  yellow,
  brown,
};

QColor paletteColor(PaletteColor color);

namespace settingsStyle {

using diaryStyle::callout;
using diaryStyle::caption;
using diaryStyle::headline;
using diaryStyle::secondary;
using diaryStyle::text;
using diaryStyle::title2;

inline QFont title3(QFont f) {
  f.setPointSizeF(f.pointSizeF() * 1.25);
  return f;
}
inline QFont caption2(QFont f) {
  f.setPointSizeF(f.pointSizeF() * 0.78);
  return f;
}

// The window behind the forms, a little darker than the rows in a light look.
QColor formBackground(const QPalette& p);
// The fill of a section's rounded box.
QColor sectionFill(const QPalette& p);
// The lines between rows and around cards.
QColor separator(const QPalette& p);
// The accent of chosen things and switched-on switches.
QColor accent(const QPalette& p);

}  // namespace settingsStyle

}  // namespace kibblet
