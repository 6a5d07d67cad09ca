#pragma once
// The symbols Kibblet draws in its windows and its widget, by the names the rest of the code uses
// ("heart.fill", "fork.knife", ...). Each name maps to an icon of Google's Material Icons font,
// which Debian ships as fonts-material-design-icons-iconfont; a glyph is drawn as a filled path
// in the colour the caller asks for, so one icon serves every tint.
#include <QColor>
#include <QImage>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

namespace kibblet::platform {

class Symbols {
 public:
  // Reads the icon font from `fontFile`; when that fails, from the installed font family
  // "Material Icons" if the system has it.
  explicit Symbols(const QString& fontFile = defaultFontFile());

  // The provider over the installed font.
  static Symbols& shared();
  static QString defaultFontFile();

  // Every symbol name with an icon, and the icon's name in the font (for example "favorite" for
  // "heart.fill").
  static QStringList names();
  static std::optional<QString> iconName(const QString& symbol);

  // Whether the font was read.
  bool isLoaded() const { return font_.isValid(); }
  // Whether `symbol` has an icon and the font holds its glyph.
  bool hasGlyph(const QString& symbol) const;

  // Draws `symbol` centred in `box` with an em square of `size` pixels (the icon itself fills
  // about five sixths of it), filled with `color`. A symbol without a glyph, or a font that could
  // not be read, draws a filled dot of the same colour instead, so nothing is ever left blank.
  void paint(QPainter& painter, const QRectF& box, const QString& symbol, const QColor& color,
             double size) const;

  // The symbol alone on a transparent square of `size` logical pixels.
  QImage image(const QString& symbol, const QColor& color, int size,
               double devicePixelRatio = 1.0) const;

 private:
  quint32 glyph(const QString& symbol) const;

  QRawFont font_;
};

}  // namespace kibblet::platform
