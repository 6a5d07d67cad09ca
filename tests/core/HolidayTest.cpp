/*
 * Checks the date rules behind the holidays and then the lookup that combines them. Easter and
 * Thanksgiving are computed for a year, Diwali comes from a table of fixed years, and holidayOn
 * turns an instant into a date in the given zone before matching it. The rows sit on both sides of
 * each span's edges and on days where two holidays meet.
 */
#include "core/Holiday.h"

#include <gtest/gtest.h>

#include "DateTesting.h"

using namespace kibblet;
using kibblet::testing::instant;
using kibblet::testing::localTime;
using kibblet::testing::zone;

TEST(Holiday, EasterDates) {
  struct Row {
    int year;
    std::optional<MonthDay> easter;
  };
  // Years before 1583, the first full year of the Gregorian calendar, have no date.
  const Row rows[] = {
      {1, std::nullopt},       {1582, std::nullopt},    {1583, MonthDay{4, 10}},
      {1818, MonthDay{3, 22}},  // the earliest possible date
      {1943, MonthDay{4, 25}},  // the latest possible date
      {2000, MonthDay{4, 23}}, {2008, MonthDay{3, 23}}, {2019, MonthDay{4, 21}},
      {2024, MonthDay{3, 31}}, {2025, MonthDay{4, 20}}, {2026, MonthDay{4, 5}},
      {2038, MonthDay{4, 25}}, {2285, MonthDay{3, 22}},
  };
  for (const Row& r : rows) EXPECT_EQ(easterDate(r.year), r.easter) << r.year;
}

TEST(Holiday, ThanksgivingForEachWeekdayOfTheFirstOfNovember) {
  const QTimeZone ny = zone("America/New_York");
  struct Row {
    int year;
    int day;
    const char* firstOfNovember;
  };
  // The fourth Thursday falls between the 22nd and the 28th. In 2026 the 1st is a Sunday, so the
  // first Thursday is the 5th and the fourth is 5 + 21 = 26.
  const Row rows[] = {
      {2026, 26, "Sunday"},   {2027, 25, "Monday"}, {2022, 24, "Tuesday"},  {2023, 23, "Wednesday"},
      {2029, 22, "Thursday"}, {2024, 28, "Friday"}, {2025, 27, "Saturday"},
  };
  for (const Row& r : rows) EXPECT_EQ(thanksgivingDay(r.year, ny), r.day) << r.firstOfNovember;
}

TEST(Holiday, DiwaliTableCoversTenYears) {
  const auto& table = diwaliDates();
  EXPECT_EQ(table.size(), 10u);
  EXPECT_EQ(table.begin()->first, 2026);
  EXPECT_EQ(table.rbegin()->first, 2035);
  EXPECT_EQ(table.at(2031), (MonthDay{11, 14}));
}

TEST(Holiday, HolidayOnWithPrecedenceAndSpanEdges) {
  const QTimeZone ny = zone("America/New_York");
  using H = Holiday;
  struct Row {
    const char* noon;
    std::optional<Holiday> holiday;
  };
  // Halloween spans 25 to 31 October, and Diwali wins inside it, as on 26 October 2030. 29
  // November 2029 is a fifth Thursday, so it is no Thanksgiving.
  const Row rows[] = {
      {"2025-02-13T12:00", std::nullopt},    {"2025-02-14T12:00", H::valentines},
      {"2025-02-15T12:00", std::nullopt},    {"2026-04-05T12:00", H::easter},
      {"2026-04-06T12:00", std::nullopt},    {"2026-11-08T12:00", H::diwali},
      {"2025-10-21T12:00", std::nullopt},  // Diwali 2025 is not in the table
      {"2026-11-26T12:00", H::thanksgiving}, {"2026-11-19T12:00", std::nullopt},
      {"2029-11-29T12:00", std::nullopt},    {"2025-10-24T12:00", std::nullopt},
      {"2025-10-25T12:00", H::halloween},    {"2025-10-31T12:00", H::halloween},
      {"2025-11-01T12:00", std::nullopt},    {"2027-10-29T12:00", H::diwali},
      {"2027-10-30T12:00", H::halloween},    {"2030-10-26T12:00", H::diwali},
      {"2035-10-30T12:00", H::diwali},       {"2025-11-30T12:00", std::nullopt},
      {"2025-12-01T12:00", H::christmas},    {"2025-12-26T12:00", H::christmas},
      {"2025-12-27T12:00", std::nullopt},    {"2025-12-31T12:00", std::nullopt},
      {"2026-01-01T12:00", H::newYear},      {"2026-01-02T12:00", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(holidayOn(localTime(r.noon, ny), ny), r.holiday) << r.noon;
}

TEST(Holiday, HolidayOnReadsTheDateInTheGivenZone) {
  // 02:00 UTC on 14 February is still the 13th in New York and already the 14th in Berlin.
  const QDateTime t = instant("2025-02-14T02:00:00Z");
  EXPECT_EQ(holidayOn(t, zone("America/New_York")), std::nullopt);
  EXPECT_EQ(holidayOn(t, zone("Europe/Berlin")), Holiday::valentines);
  // An invalid date has no holiday.
  EXPECT_EQ(holidayOn(QDateTime(), zone("Europe/Berlin")), std::nullopt);
}
