#include "core/PetDay.h"

#include <gtest/gtest.h>

#include "DateTesting.h"

using namespace kibblet;
using kibblet::testing::instant;
using kibblet::testing::zone;

TEST(PetDay, KeysAroundFiveInTheMorning) {
  // A pet day is five hours behind the clock: an absolute shift, so on the days the clocks change
  // it starts at 06:00 (spring) or 04:00 (autumn) local time.
  struct Row {
    const char* zone;
    const char* at;
    const char* key;
  };
  const Row rows[] = {
      {"Europe/Berlin", "2025-03-02T04:59:59+01:00", "2025-03-01"},
      {"Europe/Berlin", "2025-03-02T05:00:00+01:00", "2025-03-02"},
      {"America/New_York", "2027-01-01T00:30:00-05:00", "2026-12-31"},
      {"America/New_York", "2024-03-01T03:00:00-05:00", "2024-02-29"},
      {"America/New_York", "2025-03-01T03:00:00-05:00", "2025-02-28"},
      // Berlin, 31 March 2024: 02:00 CET jumps to 03:00 CEST.
      {"Europe/Berlin", "2024-03-31T05:30:00+02:00", "2024-03-30"},
      {"Europe/Berlin", "2024-03-31T05:59:59+02:00", "2024-03-30"},
      {"Europe/Berlin", "2024-03-31T06:00:00+02:00", "2024-03-31"},
      // Berlin, 27 October 2024: 03:00 CEST falls back to 02:00 CET.
      {"Europe/Berlin", "2024-10-27T03:59:59+01:00", "2024-10-26"},
      {"Europe/Berlin", "2024-10-27T04:00:00+01:00", "2024-10-27"},
      // New York, 9 March 2025 (spring) and 2 November 2025 (autumn).
      {"America/New_York", "2025-03-09T05:59:59-04:00", "2025-03-08"},
      {"America/New_York", "2025-03-09T06:00:00-04:00", "2025-03-09"},
      {"America/New_York", "2025-11-02T03:59:59-05:00", "2025-11-01"},
      {"America/New_York", "2025-11-02T04:00:00-05:00", "2025-11-02"},
      // The same instant belongs to different pet days in different zones.
      {"Asia/Tokyo", "2025-06-10T00:00:00Z", "2025-06-10"},
      {"America/Los_Angeles", "2025-06-10T00:00:00Z", "2025-06-09"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(petDayKey(instant(r.at), zone(r.zone)), QString::fromLatin1(r.key))
        << r.zone << " " << r.at;
  }
  EXPECT_EQ(petDayKey(QDateTime(), zone("UTC")), "0000-00-00");
}

TEST(PetDay, BirthdayAge) {
  struct Row {
    const char* firstRun;
    const char* today;
    std::optional<int64_t> age;
  };
  const Row rows[] = {
      {"2024-03-07", "2025-03-07", 1},
      {"2024-03-07", "2025-03-08", std::nullopt},
      {"2024-03-07", "2024-03-07", std::nullopt},  // the adoption day itself
      {"2025-03-07", "2024-03-07", std::nullopt},
      {"2024-02-29", "2025-02-28", 1},  // common year: celebrated on the 28th
      {"2024-02-29", "2025-03-01", std::nullopt},
      {"2024-02-29", "2028-02-29", 4},
      {"2024-02-29", "2028-02-28", std::nullopt},  // leap year: the 29th
      {"2096-02-29", "2100-02-28", 4},             // 2100 is not a leap year
      {"2000-02-29", "2400-02-29", 400},           // 2400 is
      {"2000-02-29", "2400-02-28", std::nullopt},
      {"2024-02-28", "2025-02-28", 1},
      // Splitting: empty and non-numeric pieces are dropped; exactly three numbers are needed.
      {"2024--03--07", "2026-03-07", 2},
      {"2024-x-03-07", "2025-03-07", 1},
      {"2024-03", "2025-03-07", std::nullopt},
      {"2024-03-07-1", "2025-03-07", std::nullopt},
      {"", "2025-03-07", std::nullopt},
      {"2024-03-07", "x", std::nullopt},
      {"99999999999999999999-03-07", "2025-03-07", std::nullopt},  // too big to be a number
  };
  for (const Row& r : rows) {
    EXPECT_EQ(birthdayAge(QString::fromLatin1(r.firstRun), QString::fromLatin1(r.today)), r.age)
        << r.firstRun << " " << r.today;
  }
}

TEST(PetDay, BedtimeWindow) {
  const QTimeZone berlin = zone("Europe/Berlin");
  struct Row {
    int64_t bedtime;
    const char* at;
    std::optional<const char*> key;
  };
  const Row rows[] = {
      // 22:30: the three hours up to 01:30 belong to the evening's pet day.
      {1350, "2025-06-10T22:29:00+02:00", std::nullopt},
      {1350, "2025-06-10T22:30:00+02:00", "2025-06-10"},
      {1350, "2025-06-11T01:29:00+02:00", "2025-06-10"},
      {1350, "2025-06-11T01:30:00+02:00", std::nullopt},
      // 03:00: cut off at 05:00, where the next pet day begins.
      {180, "2025-06-11T02:59:00+02:00", std::nullopt},
      {180, "2025-06-11T03:00:00+02:00", "2025-06-10"},
      {180, "2025-06-11T04:59:00+02:00", "2025-06-10"},
      {180, "2025-06-11T05:00:00+02:00", std::nullopt},
      // Bedtimes before 05:00 lie below 300 minutes: the window must not go negative.
      {0, "2025-06-10T23:59:00+02:00", std::nullopt},
      {0, "2025-06-11T00:00:00+02:00", "2025-06-10"},
      {0, "2025-06-11T02:59:00+02:00", "2025-06-10"},
      {0, "2025-06-11T03:00:00+02:00", std::nullopt},
      {299, "2025-06-11T04:58:00+02:00", std::nullopt},
      {299, "2025-06-11T04:59:00+02:00", "2025-06-10"},
      {299, "2025-06-11T05:00:00+02:00", std::nullopt},
      {300, "2025-06-11T05:00:00+02:00", "2025-06-11"},
      {300, "2025-06-11T07:59:00+02:00", "2025-06-11"},
      {300, "2025-06-11T08:00:00+02:00", std::nullopt},
  };
  for (const Row& r : rows) {
    const auto expected =
        r.key ? std::optional<QString>(QString::fromLatin1(*r.key)) : std::optional<QString>();
    EXPECT_EQ(bedtimeDayKey(instant(r.at), r.bedtime, berlin), expected)
        << r.bedtime << " " << r.at;
  }
}

TEST(PetDay, NewYearRollover) {
  const QTimeZone ny = zone("America/New_York");
  struct Row {
    const char* previous;
    const char* current;
    const char* zone;
    bool rollover;
  };
  const Row rows[] = {
      {"2025-12-31T23:59:00-05:00", "2026-01-01T00:00:00-05:00", "America/New_York", true},
      {"2025-12-30T23:59:00-05:00", "2026-01-01T00:00:00-05:00", "America/New_York", false},
      {"2025-12-31T10:00:00-05:00", "2025-12-31T23:00:00-05:00", "America/New_York", false},
      {"2024-12-31T10:00:00-05:00", "2026-01-01T10:00:00-05:00", "America/New_York", true},
      // 02:00 and 05:30 UTC on 1 January: New Year's Eve and New Year's Day in New York only.
      {"2026-01-01T02:00:00Z", "2026-01-01T05:30:00Z", "America/New_York", true},
      {"2026-01-01T02:00:00Z", "2026-01-01T05:30:00Z", "UTC", false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(isNewYearRollover(instant(r.previous), instant(r.current), zone(r.zone)), r.rollover)
        << r.previous << " " << r.current << " " << r.zone;
  }
  EXPECT_FALSE(isNewYearRollover(QDateTime(), instant("2026-01-01T00:00:00-05:00"), ny));
}
