/*
 * Steps through grapheme boundaries with Qt's finder, which starts at position 0 and returns -1
 * when no boundary follows.
 */
#include "core/Graphemes.h"

#include <QTextBoundaryFinder>

namespace kibblet {

qsizetype graphemeCount(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype n = 0;
  while (finder.toNextBoundary() > 0) ++n;
  return n;
}

QString graphemePrefix(const QString& text, qsizetype count) {
  if (count <= 0) return {};
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype n = 0;
  qsizetype end = 0;
  while (n < count) {
    const qsizetype next = finder.toNextBoundary();
    // The text ran out before `count` clusters, so all of it is the prefix.
    if (next < 0) return text;
    end = next;
    ++n;
  }
  return text.left(end);
}

}  // namespace kibblet
