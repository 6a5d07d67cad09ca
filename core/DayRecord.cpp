#include "core/DayRecord.h"

#include <QJsonArray>
#include <cmath>

#include "core/Care.h"
#include "core/PetDiary.h"
#include "core/Saturating.h"

namespace kibblet {

namespace {

const QString kDay = QStringLiteral("day");
const QString kHappinessTotal = QStringLiteral("happinessTotal");
const QString kSamples = QStringLiteral("samples");
const QString kHighest = QStringLiteral("highest");
const QString kLowest = QStringLiteral("lowest");
const QString kCare = QStringLiteral("care");
const QString kHabits = QStringLiteral("habits");
const QString kMoodMinutes = QStringLiteral("moodMinutes");

void addTo(QMap<QString, int64_t>& counts, const QString& key, int64_t amount) {
  auto it = counts.find(key);
  if (it == counts.end())
    counts.insert(key, saturatingAdd(0, amount));
  else
    *it = saturatingAdd(*it, amount);
}

// A whole number an int64 holds exactly.
std::optional<int64_t> integral(const QJsonValue& v) {
  if (!v.isDouble()) return std::nullopt;
  const qint64 a = v.toInteger(0);
  if (a != v.toInteger(1)) return std::nullopt;
  return a;
}

std::optional<double> finite(const QJsonValue& v) {
  if (!v.isDouble()) return std::nullopt;
  const double d = v.toDouble();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

// Absent and null are both "none"; anything but a finite number fails.
bool optionalFinite(const QJsonObject& o, const QString& key, std::optional<double>& out) {
  const QJsonValue v = o.value(key);
  if (v.isUndefined() || v.isNull()) return true;
  out = finite(v);
  return out.has_value();
}

bool counts(const QJsonValue& v, QMap<QString, int64_t>& out) {
  if (!v.isObject()) return false;
  const QJsonObject o = v.toObject();
  for (auto it = o.begin(); it != o.end(); ++it) {
    const auto n = integral(it.value());
    if (!n) return false;
    out.insert(it.key(), *n);
  }
  return true;
}

QJsonObject countsJson(const QMap<QString, int64_t>& counts) {
  QJsonObject o;
  for (auto it = counts.begin(); it != counts.end(); ++it) o.insert(it.key(), qint64(it.value()));
  return o;
}

// The phrases of the diary line, in the order they are told.
struct CarePhrase {
  Care care;
  const char* singular;
  const char* plural;
};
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
  if (!highest || sample >= *highest) highest = sample;
  if (!lowest || sample < *lowest) lowest = sample;
}

void DayRecord::addSample(double sample, const std::set<MacMood>& moods,
                          const std::vector<Habit>& habitsThisMinute) {
  addHappiness(sample);
  for (MacMood m : moods) addTo(moodMinutes, toString(m), 1);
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

std::optional<QJsonObject> DayRecord::toJson() const {
  if (!std::isfinite(happinessTotal)) return std::nullopt;
  if (highest && !std::isfinite(*highest)) return std::nullopt;
  if (lowest && !std::isfinite(*lowest)) return std::nullopt;
  QJsonObject o;
  o.insert(kDay, day);
  o.insert(kHappinessTotal, happinessTotal);
  o.insert(kSamples, qint64(samples));
  if (highest) o.insert(kHighest, *highest);
  if (lowest) o.insert(kLowest, *lowest);
  o.insert(kCare, countsJson(care));
  o.insert(kHabits, countsJson(habits));
  o.insert(kMoodMinutes, countsJson(moodMinutes));
  return o;
}

std::optional<DayRecord> DayRecord::fromJson(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject o = value.toObject();
  DayRecord r;
  const QJsonValue day = o.value(kDay);
  if (!day.isString()) return std::nullopt;
  r.day = day.toString();
  const auto total = finite(o.value(kHappinessTotal));
  const auto samples = integral(o.value(kSamples));
  if (!total || !samples) return std::nullopt;
  r.happinessTotal = *total;
  r.samples = *samples;
  if (!optionalFinite(o, kHighest, r.highest) || !optionalFinite(o, kLowest, r.lowest))
    return std::nullopt;
  if (!counts(o.value(kCare), r.care) || !counts(o.value(kHabits), r.habits) ||
      !counts(o.value(kMoodMinutes), r.moodMinutes))
    return std::nullopt;
  return r;
}

}  // namespace kibblet
