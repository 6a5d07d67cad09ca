#pragma once
// Counting text the way a reader does: by user-perceived characters (grapheme clusters), so an
// emoji joined from several code points or a letter with combining marks counts once.
#include <QString>

namespace kibblet {

qsizetype graphemeCount(const QString& text);
// The first `count` user-perceived characters of `text` (all of it when it is shorter).
QString graphemePrefix(const QString& text, qsizetype count);

}  // namespace kibblet
