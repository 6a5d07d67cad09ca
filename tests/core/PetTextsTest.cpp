/*
 * Checks the three texts the pet speaks: the greeting chosen by local date and hour, the walk
 * reminder built from a number of seconds, and the charge message built from a percentage. Each is
 * compared as a whole sentence, so a change of wording fails here as well as a wrong choice.
 */
#include "core/PetTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DateTesting.h"

using namespace kibblet;
using kibblet::testing::localTime;
using kibblet::testing::zone;

TEST(PetTexts, Greeting) {
  const QTimeZone berlin = zone("Europe/Berlin");
  struct Row {
    const char* at;
    const char* text;
  };
  // A holiday wins over the hour: 23:00 on 25 December is still "Merry Christmas!". Otherwise
  // morning runs from 05:00, afternoon from 12:00 and evening from 17:00 through the night to
  // 04:59. Diwali appears in two years because its date moves.
  const Row rows[] = {
      {"2025-10-31T10:00", "Happy Halloween!"},
      {"2025-10-30T10:00", "Good morning!"},  // Halloween week, but not the day itself
      {"2025-10-25T20:00", "Good evening!"},
      {"2025-12-24T10:00", "Good morning!"},
      {"2025-12-25T23:00", "Merry Christmas!"},
      {"2026-01-01T03:00", "Happy New Year!"},  // the calendar day, not the pet day
      {"2026-02-14T15:00", "Happy Valentine's Day!"},
      {"2026-04-05T20:00", "Happy Easter!"},
      {"2026-11-26T08:00", "Happy Thanksgiving!"},
      {"2026-11-08T08:00", "Happy Diwali!"},
      {"2027-10-29T08:00", "Happy Diwali!"},
      {"2025-06-10T00:00", "Good evening!"},
      {"2025-06-10T04:59", "Good evening!"},
      {"2025-06-10T05:00", "Good morning!"},
      {"2025-06-10T11:59", "Good morning!"},
      {"2025-06-10T12:00", "Good afternoon!"},
      {"2025-06-10T16:59", "Good afternoon!"},
      {"2025-06-10T17:00", "Good evening!"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(greeting(localTime(r.at, berlin), berlin), QString::fromLatin1(r.text)) << r.at;
  }
  // An invalid time has neither date nor hour; it falls to the afternoon text.
  EXPECT_EQ(greeting(QDateTime(), berlin), "Good afternoon!");
}

TEST(PetTexts, WalkNudge) {
  struct Row {
    double seconds;
    const char* duration;
  };
  // Part minutes are cut off, not rounded: 3599 s is 59 min. The cut goes toward zero, so -90 s,
  // or -1.5 min, gives -1 and not -2. Whole hours drop the minutes and have their own wording.
  const Row rows[] = {
      {0, "0 min"},
      {59.9, "0 min"},
      {2700, "45 min"},
      {3000, "50 min"},
      {3599, "59 min"},
      {3600, "an hour"},
      {3660, "1 hr 1 min"},
      {5400, "1 hr 30 min"},
      {7199, "1 hr 59 min"},
      {7200, "2 hours"},
      {36000, "10 hours"},
      {-90, "-1 min"},
      {std::nan(""), "0 min"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(walkNudgeText(r.seconds), QStringLiteral("You've been at it for ") +
                                            QString::fromLatin1(r.duration) +
                                            QStringLiteral(". Time for a walk?"))
        << r.seconds;
  }
}

TEST(PetTexts, Charged) {
  EXPECT_EQ(chargedText(100), "Fully charged!");
  // Readings above 100 must not show up as a number in the text.
  EXPECT_EQ(chargedText(120), "Fully charged!");
  EXPECT_EQ(chargedText(99), "Charged to 99%. All set!");
  EXPECT_EQ(chargedText(80), "Charged to 80%. All set!");
}
