#pragma once
// One pet day of the diary: its happiness samples, the care given and the habit and computer-mood
// counters.
#include <QMap>
#include <QString>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Habit.h"
#include "core/MacMood.h"

namespace kibblet {

class JsonScanner;

struct DayRecord {
  QString day;                // the day key, "YYYY-MM-DD"
  double happinessTotal = 0;  // sum of the samples
  int64_t samples = 0;        // one per sampled minute
  std::optional<double> highest;
  std::optional<double> lowest;
  QMap<QString, int64_t> care;         // by the raw name of Care
  QMap<QString, int64_t> habits;       // by the raw name of Habit
  QMap<QString, int64_t> moodMinutes;  // by the raw name of MacMood

  // A day with nothing recorded yet.
  static DayRecord empty(const QString& day) {
    DayRecord r;
    r.day = day;
    return r;
  }

  // The mean sample, or 0 without samples.
  double averageHappiness() const { return samples > 0 ? happinessTotal / double(samples) : 0; }

  void addHappiness(double sample);
  // One sampled minute: the sample, a minute for each mood that holds and one for each habit
  // listed (a habit listed twice counts twice).
  void addSample(double sample, const std::set<MacMood>& moods, const std::vector<Habit>& habits);

  // All care counts of the day added up, whatever their keys.
  int64_t careCount() const;

  // The day in one sentence, e.g. "Monday: 2 snacks, 1 treat and 3 pats, and we focused for
  // 1 hour 5 min. Best day this week!"
  QString diaryLine(bool isBestDay) const;

  // Appends the stored form, one JSON object: "highest" and "lowest" only when present, the three
  // maps always. False, with `out` in any state, when a number has no JSON form (not finite).
  bool appendJson(std::string& out) const;
  // Reads one stored record. Every key but "highest" and "lowest" is required; a wrong type
  // fails, as does a count that is not a whole number within int64. A null "highest" or "lowest"
  // is absent. Other keys are ignored.
  static std::optional<DayRecord> read(JsonScanner& in);

  bool operator==(const DayRecord&) const = default;
};

}  // namespace kibblet
