/*
 * Gathers one day's happiness samples, minutes and care counts, tells them as a sentence, and
 * writes and reads them as JSON. The counters are maps keyed by raw name, so a name that no enum
 * knows is kept when a record is read and written again. Counts grow by saturating addition. The
 * reader requires the six keys that the writer puts in every record, so the two must change
 * together.
 */
#include "core/DayRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

#include "core/Care.h"
#include "core/JsonScanner.h"
#include "core/PetDiary.h"
#include "core/Saturating.h"

namespace kibblet {

namespace {

void addTo(QMap<QString, int64_t>& counts, const QString& key, int64_t amount) {
  auto it = counts.find(key);
  if (it == counts.end())
    counts.insert(key, saturatingAdd(0, amount));
  else
    *it = saturatingAdd(*it, amount);
}

// Appends one UTF-8 byte of a JSON string's text, escaped where it must be.
void appendEscaped(std::string& out, unsigned char u) {
  // JSON allows no raw control characters in a string: a newline, 0x0A, is written as u000a after
  // a backslash. Bytes from 0x80 up pass through as UTF-8, and the unsigned parameter keeps them
  // from comparing as negative and landing in the control branch.
  static const char kHex[] = "0123456789abcdef";
  if (u == '"' || u == '\\') {
    out += '\\';
    out += char(u);
  } else if (u < 0x20) {
    out += "\\u00";
    out += kHex[u >> 4];
    out += kHex[u & 15];
  } else {
    out += char(u);
  }
}

void appendString(std::string& out, const QString& text) {
  out += '"';
  // For pure ASCII the UTF-16 units equal the UTF-8 bytes, so the conversion and its temporary
  // buffer can be skipped.
  if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
    for (QChar c : text) appendEscaped(out, static_cast<unsigned char>(c.unicode()));
  } else {
    for (char c : text.toUtf8()) appendEscaped(out, static_cast<unsigned char>(c));
  }
  out += '"';
}

template <class Number>
void appendNumber(std::string& out, Number n) {
  // Long enough for any 64-bit integer (20 characters) and for the shortest exact form of any
  // double (24). The output ignores the locale, so the decimal point is never a comma.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
  out.append(buffer, size_t(end - buffer));
}

void appendCounts(std::string& out, const QMap<QString, int64_t>& counts) {
  out += '{';
  bool first = true;
  // QMap iterates in key order, so equal counts give equal text.
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    if (!first) out += ',';
    first = false;
    appendString(out, it.key());
    out += ':';
    appendNumber(out, it.value());
  }
  out += '}';
}

// The phrases of the diary line, in the order they are told.
struct CarePhrase {
  Care care;
  const char* singular;
  const char* plural;
};
// rubHeart, pounce, fling and bonk have no phrase here, though careCount() includes them. A day
// with nothing but flings therefore reads as a quiet day.
constexpr CarePhrase kCarePhrases[] = {
    {Care::feed, "snack", "snacks"},
    {Care::treat, "treat", "treats"},
    {Care::bath, "bath", "baths"},
    {Care::bellyRub, "belly rub", "belly rubs"},
    {Care::fetch, "game of fetch", "games of fetch"},
    {Care::tug, "tug-of-war", "games of tug-of-war"},
    {Care::trick, "trick", "tricks"},
    {Care::pet, "pat", "pats"},
};

}  // namespace

void DayRecord::addHappiness(double sample) {
  happinessTotal += sample;
  samples = saturatingAdd(samples, 1);
  // The first sample sets both ends. After 0.4 and 0.7 the total is 1.1, with 0.7 as the highest
  // and 0.4 as the lowest.
  if (!highest || sample >= *highest) highest = sample;
  if (!lowest || sample < *lowest) lowest = sample;
}

void DayRecord::addSample(double sample, const std::set<MacMood>& moods,
                          const std::vector<Habit>& habitsThisMinute) {
  addHappiness(sample);
  for (MacMood m : moods) addTo(moodMinutes, toString(m), 1);
  // Moods come as a set and gain one minute each, but habits come as a vector, so one listed twice
  // would gain two.
  for (Habit h : habitsThisMinute) addTo(habits, toString(h), 1);
}

int64_t DayRecord::careCount() const {
  int64_t sum = 0;
  for (int64_t n : care) sum = saturatingAdd(sum, n);
  return sum;
}

QString DayRecord::diaryLine(bool isBestDay) const {
  QStringList phrases;
  for (const CarePhrase& p : kCarePhrases) {
    // A missing, zero or negative count adds no phrase.
    const int64_t n = care.value(toString(p.care), 0);
    if (n == 1)
      phrases.append(QStringLiteral("1 ") + QLatin1String(p.singular));
    else if (n > 1)
      phrases.append(QString::number(n) + u' ' + QLatin1String(p.plural));
  }

  const bool quiet = phrases.isEmpty();
  QString line = PetDiary::weekdayName(day) + QStringLiteral(": ");
  if (quiet) {
    line += QStringLiteral("A quiet day");
  } else if (phrases.size() == 1) {
    line += phrases.first();
  } else {
    // The last phrase is taken off before the join so that "and" replaces the final comma, as in
    // "2 snacks, 1 bath and 3 pats".
    const QString last = phrases.takeLast();
    line += phrases.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
  }

  const int64_t focusMinutes = habits.value(toString(Habit::focusMinutes), 0);
  if (focusMinutes > 0) {
    line +=
        quiet ? QStringLiteral(", but we focused for ") : QStringLiteral(", and we focused for ");
    line += PetDiary::durationText(focusMinutes);
  }
  line += u'.';
  if (isBestDay) line += QStringLiteral(" Best day this week!");
  return line;
}

bool DayRecord::appendJson(std::string& out) const {
  // JSON has no form for infinity or NaN. These checks come before the first append, so a refused
  // record leaves the output untouched.
  if (!std::isfinite(happinessTotal)) return false;
  if (highest && !std::isfinite(*highest)) return false;
  if (lowest && !std::isfinite(*lowest)) return false;
  // Keys in text order, as a JSON object keeps them.
  out += R"({"care":)";
  appendCounts(out, care);
  out += R"(,"day":)";
  appendString(out, day);
  out += R"(,"habits":)";
  appendCounts(out, habits);
  out += R"(,"happinessTotal":)";
  appendNumber(out, happinessTotal);
  // With no value the key is left out, which read() accepts as none.
  if (highest) {
    out += R"(,"highest":)";
    appendNumber(out, *highest);
  }
  if (lowest) {
    out += R"(,"lowest":)";
    appendNumber(out, *lowest);
  }
  out += R"(,"moodMinutes":)";
  appendCounts(out, moodMinutes);
  out += R"(,"samples":)";
  appendNumber(out, samples);
  out += '}';
  return true;
}

namespace {

// The counters' keys are nearly always raw names; those share one string each instead of one per
// record, which keeps a long diary small and quick to load.
QString counterKey(const std::string& key) {
  // Built once, on the first call. The returned copies share their characters through QString's
  // implicit sharing, while an unknown key gets a string of its own.
  static const std::unordered_map<std::string, QString> known = [] {
    std::unordered_map<std::string, QString> names;
    for (Care c : allCares()) names.emplace(toString(c).toStdString(), toString(c));
    for (Habit h : allHabits()) names.emplace(toString(h).toStdString(), toString(h));
    for (MacMood m : allMacMoods()) names.emplace(toString(m).toStdString(), toString(m));
    return names;
  }();
  const auto it = known.find(key);
  if (it != known.end()) return it->second;
  return JsonScanner::toQString(key);
}

bool readCounts(JsonScanner& in, QMap<QString, int64_t>& counts) {
  // Starting from empty means that a second object for the same counter would replace the first,
  // not merge with it.
  counts.clear();
  return in.readObject([&](const std::string& key) {
    const auto n = in.readInteger();
    if (!n) return false;
    counts.insert(counterKey(key), *n);
    return true;
  });
}

}  // namespace

std::optional<DayRecord> DayRecord::read(JsonScanner& in) {
  DayRecord r;
  // Each required key is ticked off as it is read.
  enum : unsigned {
    kHasDay = 1,
    kHasTotal = 2,
    kHasSamples = 4,
    kHasCare = 8,
    kHasHabits = 16,
    kHasMoods = 32,
    // The sum of the six bits above. Another required key would need bit 64 and a total of 127.
    kHasAll = 63
  };
  unsigned seen = 0;
  const bool ok = in.readObject([&](const std::string& key) {
    if (key == "day") {
      if (in.peek() != '"') return false;
      r.day = in.readString();
      seen |= kHasDay;
      return in.ok();
    }
    if (key == "happinessTotal") {
      const auto total = in.readNumber();
      if (!total) return false;
      r.happinessTotal = *total;
      seen |= kHasTotal;
      return true;
    }
    if (key == "samples") {
      const auto n = in.readInteger();
      if (!n) return false;
      r.samples = *n;
      seen |= kHasSamples;
      return true;
    }
    if (key == "highest" || key == "lowest") {
      // Absent and null are both "none".
      std::optional<double>& field = key == "highest" ? r.highest : r.lowest;
      // Among JSON values only null begins with an n, so one character decides. Neither of these
      // keys sets a bit, because both are optional.
      if (in.peek() == 'n') {
        field.reset();
        return in.readNull();
      }
      field = in.readNumber();
      return field.has_value();
    }
    if (key == "care") {
      // The bit can be set before the counts are read, since a failed read is reported by the
      // return value.
      seen |= kHasCare;
      return readCounts(in, r.care);
    }
    if (key == "habits") {
      seen |= kHasHabits;
      return readCounts(in, r.habits);
    }
    if (key == "moodMinutes") {
      seen |= kHasMoods;
      return readCounts(in, r.moodMinutes);
    }
    return in.skipValue();  // another key, ignored
  });
  // A record is taken whole or not at all: without "habits", seen is 63 - 16 = 47 and the day is
  // refused.
  if (!ok || seen != kHasAll) return std::nullopt;
  return r;
}

}  // namespace kibblet
