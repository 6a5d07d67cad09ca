#include "platform/Symbols.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSet>

using kibblet::platform::Symbols;

namespace {

// Pixels of `image` that are opaque enough to be seen, and how many of them are near `color`.
struct Coverage {
  int visible = 0;
  int tinted = 0;
};

Coverage coverage(const QImage& image, const QColor& color) {
  Coverage c;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = argb.pixel(x, y);
      if (qAlpha(p) < 200) continue;
      ++c.visible;
      if (std::abs(qRed(p) - color.red()) < 8 && std::abs(qGreen(p) - color.green()) < 8 &&
          std::abs(qBlue(p) - color.blue()) < 8)
        ++c.tinted;
    }
  return c;
}

}  // namespace

// Every name has a glyph of the installed font, drawn in the asked colour, and no two names share
// a picture.
TEST(Symbols, EveryNameDrawsItsOwnTintedGlyph) {
  const Symbols& symbols = Symbols::shared();
  ASSERT_TRUE(symbols.isLoaded()) << "the icon font is not installed";
  const QColor tint(200, 40, 90);
  QSet<QByteArray> pictures;
  for (const QString& name : Symbols::names()) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(Symbols::iconName(name).has_value());
    EXPECT_TRUE(symbols.hasGlyph(name));
    const QImage image = symbols.image(name, tint, 48);
    const Coverage c = coverage(image, tint);
    EXPECT_GT(c.visible, 48 * 48 / 30);  // thin glyphs such as the chevrons cover about 4 %
    EXPECT_EQ(c.tinted, c.visible);
    pictures.insert(
        QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
  }
  EXPECT_EQ(pictures.size(), Symbols::names().size());
}

TEST(Symbols, TheNamesTheWidgetUsesAreKnown) {
  for (const char* name :
       {"heart", "heart.fill", "fork.knife", "tennisball.fill", "bathtub.fill", "ladybug.fill"}) {
    EXPECT_TRUE(Symbols::names().contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(Symbols::shared().hasGlyph(QString::fromLatin1(name))) << name;
  }
}

// A glyph is centred in the box it is drawn in, whatever the box's position.
TEST(Symbols, DrawsCentredInTheBox) {
  QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Symbols::shared().paint(painter, QRectF(50, 10, 40, 40), QStringLiteral("heart.fill"), Qt::red,
                          40);
  painter.end();
  int left = 100, right = -1, top = 60, bottom = -1;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x)
      if (qAlpha(image.pixel(x, y)) > 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0);
  EXPECT_NEAR((left + right) / 2.0, 70, 2);
  EXPECT_NEAR((top + bottom) / 2.0, 30, 3);
  EXPECT_GT(left, 50);
  EXPECT_LT(right, 90);
}

// A name without a glyph, or a provider without its font, still draws something.
TEST(Symbols, WithoutAGlyphDrawsAVisibleDot) {
  const QColor tint(30, 120, 60);
  const Coverage unknown = coverage(Symbols::shared().image("no.such.symbol", tint, 32), tint);
  EXPECT_GT(unknown.visible, 32 * 32 / 4);
  EXPECT_FALSE(Symbols::shared().hasGlyph("no.such.symbol"));
  EXPECT_FALSE(Symbols::iconName("no.such.symbol").has_value());
}
