#pragma once
// Building dates for the date tests: every date names its zone.
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <ostream>

// Readable failure messages for texts and keys.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kibblet::testing {

inline QTimeZone zone(const char* id) { return QTimeZone(QByteArray(id)); }

// A wall-clock time "YYYY-MM-DDTHH:MM[:SS]" in `tz` (never an ambiguous or skipped one).
inline QDateTime localTime(const char* wallClock, const QTimeZone& tz) {
  QDateTime t = QDateTime::fromString(QString::fromLatin1(wallClock), Qt::ISODate);
  t.setTimeZone(tz);
  return t;
}

// An instant with an explicit offset, "YYYY-MM-DDTHH:MM:SS+HH:MM" (or "Z").
inline QDateTime instant(const char* iso) {
  return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

}  // namespace kibblet::testing
