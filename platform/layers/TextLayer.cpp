/*
 * Stores the properties of a one-line text layer and turns its string into scalable outlines.
 * Changes that go through textChanged() drop the cached outlines, and cache() rebuilds them at the
 * next request. measure() uses the same reference size and scaling as cache(), so both give the
 * same advance.
 */
#include "platform/layers/TextLayer.h"

#include <QFontMetricsF>
#include <QTransform>

#include "platform/layers/detail/TextCache.h"

namespace kibblet::layers {

namespace {
// Outlines are taken at this pixel size and scaled, so any fractional font size is exact.
constexpr int kReferencePixels = 256;
}  // namespace

TextLayer::TextLayer() : Layer(Kind::text) {}

TextLayer::~TextLayer() = default;

// The colour and alignment setters call changed() instead, which keeps the cached glyphs.
void TextLayer::textChanged() {
  cache_.reset();
  changed();
}

void TextLayer::setString(const QString& s) {
  if (s == string_) return;
  string_ = s;
  textChanged();
}

void TextLayer::setFont(const QFont& f) {
  if (f == font_) return;
  font_ = f;
  textChanged();
}

void TextLayer::setFontSize(double size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  textChanged();
}

void TextLayer::setForegroundColor(const QColor& c) {
  if (c == foregroundColor_) return;
  foregroundColor_ = c;
  changed();
}

void TextLayer::setStrokeColor(const std::optional<QColor>& c) {
  if (c == strokeColor_) return;
  strokeColor_ = c;
  changed();
}

void TextLayer::setStrokeWidth(double percent) {
  if (percent == strokeWidth_) return;
  strokeWidth_ = percent;
  textChanged();
}

void TextLayer::setAlignment(TextAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  changed();
}

Size TextLayer::measure(const QFont& font, double size, const QString& text) {
  QFont f = font;
  f.setPixelSize(kReferencePixels);
  // At size 36, k is 0.140625, so an advance of 1000 reference pixels measures 140.625.
  const double k = size / kReferencePixels;
  const QFontMetricsF metrics(f);
  return {metrics.horizontalAdvance(text) * k, metrics.height() * k};
}

// The returned reference holds until textChanged() drops the cache.
const detail::TextCache& TextLayer::cache() const {
  if (cache_) return *cache_;
  auto c = std::make_unique<detail::TextCache>();
  QFont f = font_;
  f.setPixelSize(kReferencePixels);
  const double k = fontSize_ / kReferencePixels;
  const QFontMetricsF metrics(f);
  c->ascent = metrics.ascent() * k;
  c->advance = metrics.horizontalAdvance(string_) * k;
  QPainterPath glyphs;
  // The baseline starts at the origin, so glyph tops have negative y.
  glyphs.addText(0, 0, f, string_);
  c->glyphs = QTransform::fromScale(k, k).map(glyphs);
  // Overlapping contours stay solid; the default odd-even rule would cut holes.
  c->glyphs.setFillRule(Qt::WindingFill);
  cache_ = std::move(c);
  return *cache_;
}

}  // namespace kibblet::layers
