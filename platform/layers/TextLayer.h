#pragma once
// A layer that draws one line of text, no wrapping, from the top of its bounds (the first line's
// ascent below the top edge), upright, clipped to the bounds. The glyphs are filled with the
// foreground colour and, with a stroke width, outlined in the stroke colour.
#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <optional>

#include "platform/layers/Layer.h"

namespace kibblet::layers {

namespace detail {
struct TextCache;
}

enum class TextAlignment { left, center };

class TextLayer : public Layer {
 public:
  TextLayer();
  ~TextLayer() override;

  const QString& string() const { return string_; }
  void setString(const QString& s);
  // The typeface (family, weight); its own size is ignored in favour of fontSize.
  const QFont& font() const { return font_; }
  void setFont(const QFont& f);
  // In points.
  double fontSize() const { return fontSize_; }
  void setFontSize(double size);
  const QColor& foregroundColor() const { return foregroundColor_; }
  void setForegroundColor(const QColor& c);
  const std::optional<QColor>& strokeColor() const { return strokeColor_; }
  void setStrokeColor(const std::optional<QColor>& c);
  // The outline's width as a percentage of the font size. Negative: filled and outlined;
  // positive: outlined only; 0: filled only.
  double strokeWidth() const { return strokeWidth_; }
  void setStrokeWidth(double percent);
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment a);

  // The size one line of `text` takes when drawn in `font` at `size` points: its advance and the
  // font's line height, measured as the layer measures what it draws.
  static Size measure(const QFont& font, double size, const QString& text);

 private:
  friend class Renderer;
  // The glyph outlines, built when first drawn after a change.
  const detail::TextCache& cache() const;

  void textChanged();

  QString string_;
  QFont font_;
  double fontSize_ = 36;
  QColor foregroundColor_{255, 255, 255};
  std::optional<QColor> strokeColor_;
  double strokeWidth_ = 0;
  TextAlignment alignment_ = TextAlignment::left;
  mutable std::unique_ptr<detail::TextCache> cache_;
};

}  // namespace kibblet::layers
