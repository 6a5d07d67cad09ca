/*
 * Reduces a page's days to its best day and its mean, both passing over days without samples,
 * whose average of 0 would otherwise drag the mean down.
 */
#include "core/DiarySummary.h"

namespace kibblet {

std::optional<DayRecord> DiarySummary::bestDay() const {
  const DayRecord* best = nullptr;
  for (const DayRecord& d : days) {
    if (d.samples <= 0) continue;
    if (!best || d.averageHappiness() > best->averageHappiness()) best = &d;
  }
  if (!best) return std::nullopt;
  return *best;
}

std::optional<double> DiarySummary::averageHappiness() const {
  double sum = 0;
  int64_t count = 0;
  for (const DayRecord& d : days) {
    if (d.samples <= 0) continue;
    sum += d.averageHappiness();
    ++count;
  }
  if (count == 0) return std::nullopt;
  return sum / double(count);
}

}  // namespace kibblet
