#pragma once
// The days of one page of the Happiness Meter, with the summaries drawn from them.
#include <optional>
#include <vector>

#include "core/DayRecord.h"

namespace kibblet {

struct DiarySummary {
  std::vector<DayRecord> days;  // in the caller's order

  // The sampled day with the highest average happiness; the earliest in `days` on a tie. None
  // when no day has a sample.
  std::optional<DayRecord> bestDay() const;
  // The mean of the sampled days' averages, each day weighing the same. None without samples.
  std::optional<double> averageHappiness() const;

  bool operator==(const DiarySummary&) const = default;
};

}  // namespace kibblet
