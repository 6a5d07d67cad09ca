/*
 * Gives fixed RGB values for the badge colours and derives the form colours from the widget
 * palette passed in. No state is kept, so a caller sees a change of desktop look only by asking
 * again with the new palette. Dark or light is judged from that palette's window colour alone.
 */
#include "ui/SettingsPalette.h"

namespace kibblet {

QColor paletteColor(PaletteColor color) {
  switch (color) {
    case PaletteColor::orange: return QColor(255, 149, 0);
    case PaletteColor::teal: return QColor(48, 176, 199);
    case PaletteColor::purple: return QColor(175, 82, 222);
    case PaletteColor::pink: return QColor(255, 45, 85);
    case PaletteColor::gray: return QColor(142, 142, 147);
    case PaletteColor::blue: return QColor(0, 122, 255);
    case PaletteColor::red: return QColor(255, 59, 48);
    case PaletteColor::indigo: return QColor(88, 86, 214);
    case PaletteColor::green: return QColor(52, 199, 89);
    case PaletteColor::cyan: return QColor(50, 173, 230);
    case PaletteColor::mint: return QColor(0, 199, 190);
    case PaletteColor::yellow: return QColor(255, 204, 0);
    case PaletteColor::brown: return QColor(162, 132, 94);
  }
  // Reached only by a value outside the enumeration, which then gets the same colour as gray.
  return QColor(142, 142, 147);
}

namespace settingsStyle {

namespace {
bool isDark(const QPalette& p) { return p.color(QPalette::Window).lightnessF() < 0.5; }

// Blends each channel linearly: t = 0 gives a, t = 1 gives b. Alpha is not carried over, so the
// result is opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() * (1 - t) + b.redF() * t),
                          float(a.greenF() * (1 - t) + b.greenF() * t),
                          float(a.blueF() * (1 - t) + b.blueF() * t));
}
}  // namespace

QColor formBackground(const QPalette& p) {
  const QColor window = p.color(QPalette::Window);
  return isDark(p) ? window : mix(window, p.color(QPalette::WindowText), 0.02);
}

QColor sectionFill(const QPalette& p) {
  const QColor window = p.color(QPalette::Window);
  // A light window of gray 240 becomes about 251, three quarters of the way to white.
  return isDark(p) ? mix(window, QColor(Qt::white), 0.06) : mix(window, QColor(Qt::white), 0.75);
}

QColor separator(const QPalette& p) { return secondary(p, 0.16); }

QColor accent(const QPalette& p) {
  Q_UNUSED(p);
  return paletteColor(PaletteColor::blue);
}

}  // namespace settingsStyle

}  // namespace kibblet
