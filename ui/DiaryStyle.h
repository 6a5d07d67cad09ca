#pragma once
// Colours and fonts of the Happiness Meter, taken from the widget's palette and font so that the
// window follows the desktop's light or dark look.
#include <QColor>
#include <QFont>
#include <QPalette>

namespace kibblet::diaryStyle {

inline QColor pink(double opacity = 1.0) {
  QColor c(255, 45, 85);
  c.setAlphaF(float(opacity));
  return c;
}

inline QColor text(const QPalette& p) { return p.color(QPalette::WindowText); }
// Secondary text and icons: the text colour, half strength.
inline QColor secondary(const QPalette& p, double opacity = 0.55) {
  QColor c = text(p);
  c.setAlphaF(float(opacity));
  return c;
}
// Faint grid lines.
inline QColor quaternary(const QPalette& p) { return secondary(p, 0.12); }
// The fill of a group box: a shade between the window and the text colour.
inline QColor boxFill(const QPalette& p) {
  const QColor w = p.color(QPalette::Window);
  const QColor t = text(p);
  return QColor::fromRgbF(w.redF() * 0.95f + t.redF() * 0.05f,
                          w.greenF() * 0.95f + t.greenF() * 0.05f,
                          w.blueF() * 0.95f + t.blueF() * 0.05f);
}

inline QFont headline(QFont f) {
  f.setBold(true);
  return f;
}
inline QFont caption(QFont f) {
  f.setPointSizeF(f.pointSizeF() * 0.85);
  return f;
}
inline QFont callout(QFont f) {
  f.setPointSizeF(f.pointSizeF() * 0.95);
  return f;
}
inline QFont title2(QFont f) {
  f.setPointSizeF(f.pointSizeF() * 1.6);
  return f;
}

}  // namespace kibblet::diaryStyle
