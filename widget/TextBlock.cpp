/*
 * Finds line breaks with QTextLayout, then measures and places the lines with QFontMetricsF. The
 * layout yields only spans of start and length; the shown strings are cut from the prepared text,
 * cleaned and, at the line limit, elided. Alignment comes last because it needs the widest of
 * those final strings.
 */
#include "widget/TextBlock.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace kibblet {

TextBlock TextBlock::layout(const QString& text, const QFont& font, double width, int lineLimit,
                            Qt::Alignment alignment) {
  TextBlock block;
  block.text = text;
  block.font = font;
  if (text.isEmpty() || lineLimit < 1 || width <= 0) return block;

  QString prepared = text;
  // QTextLayout breaks at a line separator, not at '\n'. One character replaces one, so offsets
  // stay the same.
  prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(prepared, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  struct Span {
    int start, length;
  };
  std::vector<Span> spans;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    spans.push_back({line.textStart(), line.textLength()});
  }
  layout.endLayout();

  const QFontMetricsF metrics(font);
  const auto clean = [](QString s) {
    // Hard breaks inside the elided rest become spaces, which keeps that rest on one line.
    s.replace(QChar::LineSeparator, QLatin1Char(' '));
    return s.trimmed();
  };
  std::vector<QString> shown;
  for (size_t i = 0; i < spans.size() && int(i) < lineLimit; ++i) {
    // With a limit of 2, three spans give the first line whole and the other two joined and cut;
    // two spans are both kept whole.
    const bool last = int(i) == lineLimit - 1 && i + 1 < spans.size();
    if (last) {
      // Everything from here on, squeezed into one line with an ellipsis.
      shown.push_back(
          metrics.elidedText(clean(prepared.mid(spans[i].start)), Qt::ElideRight, width));
      block.truncated = true;
    } else {
      shown.push_back(clean(prepared.mid(spans[i].start, spans[i].length)));
    }
  }

  double widest = 0;
  std::vector<double> widths;
  for (const QString& s : shown) {
    widths.push_back(std::min(width, metrics.horizontalAdvance(s)));
    widest = std::max(widest, widths.back());
  }
  const double lineHeight = metrics.lineSpacing();
  for (size_t i = 0; i < shown.size(); ++i) {
    double x = 0;
    // For widths 100 and 60, the shorter line starts at 20 when centred and at 40 when aligned
    // right.
    if (alignment & Qt::AlignHCenter) x = (widest - widths[i]) / 2;
    if (alignment & Qt::AlignRight) x = widest - widths[i];
    const double top = double(i) * lineHeight;
    block.lines.push_back(
        {shown[i], QRectF(x, top, widths[i], lineHeight), top + metrics.ascent()});
  }
  block.size = QSizeF(widest, double(shown.size()) * lineHeight);
  return block;
}

QString TextBlock::shownText() const {
  QStringList parts;
  for (const TextLine& l : lines) parts << l.text;
  return parts.join(QLatin1Char('\n'));
}

}  // namespace kibblet
