#pragma once
// A piece of text broken into at most a given number of lines within a width, the last line
// ending in an ellipsis when the text goes on, as the widget's labels are cut.
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace kibblet {

struct TextLine {
  QString text;
  // Where the line sits in the block: its left edge and width follow the alignment.
  QRectF rect;
  double baseline = 0;  // from the block's top
};

struct TextBlock {
  QString text;  // the whole text, shown or not
  QFont font;
  std::vector<TextLine> lines;
  // Width of the widest line and the height of all lines.
  QSizeF size{0, 0};
  // Whether text was left out to stay within the line limit.
  bool truncated = false;

  // Breaks `text` at word boundaries (within a word when one word is too wide) into lines of at
  // most `width`; with more than `lineLimit` lines, the last one kept holds the rest of the text
  // cut with "…". Lines are aligned within the widest line by `alignment` (left, centre or
  // right). Empty text gives no lines.
  static TextBlock layout(const QString& text, const QFont& font, double width, int lineLimit,
                          Qt::Alignment alignment = Qt::AlignLeft);

  // The whole text of the block's lines, joined by newlines.
  QString shownText() const;
};

}  // namespace kibblet
