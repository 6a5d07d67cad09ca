#pragma once
// The speech bubble over a pet: one line of dark text on a rounded, nearly opaque white
// background. It never wraps or shortens a line; a long line makes a wide bubble. Nothing of it
// animates: it moves, resizes, shows and hides at once.
#include <QFont>
#include <QString>
#include <memory>
#include <optional>

#include "platform/layers/Layer.h"
#include "platform/layers/TextLayer.h"

namespace kibblet {

class Badge {
 public:
  // The text's inset from the bubble's left and bottom edges.
  static constexpr double kPaddingX = 7;
  static constexpr double kPaddingY = 3;
  static constexpr double kCornerRadius = 7;

  Badge();
  Badge(const Badge&) = delete;
  Badge& operator=(const Badge&) = delete;

  // The bubble's background, hidden at first; the text layer is its only sublayer.
  const std::shared_ptr<layers::Layer> layer;
  const std::shared_ptr<layers::TextLayer> textLayer;

  // The last line laid out, shown or not; none before the first.
  const std::optional<QString>& text() const { return text_; }
  bool isShowing() const { return !layer->isHidden(); }

  // Lays the bubble out for `text`: the text at (7, 3) in a box of its size rounded up, the
  // bubble 14 points wider and 6 taller; the bubble's bounds keep their origin.
  void setText(const QString& text);

  // The bubble's typeface: the system font at 11 points, medium weight, made once.
  static const QFont& font();
  static constexpr double kFontSize = 11;

 private:
  std::optional<QString> text_;
};

}  // namespace kibblet
