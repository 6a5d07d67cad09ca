#pragma once
// Colours of the effect drawings: sRGB components between 0 and 1, made once and kept.
#include <QColor>

namespace kibblet::effects {

// An sRGB colour from red, green, blue and alpha between 0 and 1.
inline QColor rgb(double r, double g, double b, double a = 1) {
  return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                          static_cast<float>(a));
}

// A grey level with alpha.
inline QColor grey(double white, double a = 1) { return rgb(white, white, white, a); }

// The dark brown most drawings are outlined in.
inline const QColor& outlineBrown() {
  static const QColor colour = rgb(0.3, 0.18, 0.08);
  return colour;
}

}  // namespace kibblet::effects
