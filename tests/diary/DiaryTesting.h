/*
 * GoogleTest finds PrintTo by argument-dependent lookup, so each overload stands in the namespace
 * of the type it prints, while the file helpers open, use and close their file within one call.
 */
#pragma once
// Helpers for the diary tests: readable failure messages and whole-file reads.
#include <QFile>
#include <QString>
#include <ostream>

#include "core/DayRecord.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kibblet {
inline void PrintTo(const DayRecord& r, std::ostream* os) {
  *os << "DayRecord{" << r.day.toStdString() << ", total " << r.happinessTotal << ", samples "
      << r.samples << ", care " << r.care.size() << ", habits " << r.habits.size() << ", moods "
      << r.moodMinutes.size() << "}";
}
}  // namespace kibblet

namespace kibblet::testing {

// A missing or unreadable file gives the same empty array as an empty one.
inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace kibblet::testing
