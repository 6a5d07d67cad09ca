// Calendar events from a folder of iCalendar files: time zones, all-day and floating times,
// recurrences with exceptions and moved occurrences, attendees, and files that are not calendars.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/linux/IcsCalendarSource.h"

using namespace kibblet::platform;

namespace {

const QString kFixtures = QStringLiteral(KIBBLET_SOURCE_DIR "/tests/monitors/calendars");
// Floating times and all-day dates are read in Lisbon (UTC+1 in summer, UTC in winter).
const QTimeZone kLisbon("Europe/Lisbon");

QDateTime utc(int month, int day, int h, int m = 0) {
  return QDateTime(QDate(2026, month, day), QTime(h, m), Qt::UTC);
}

IcsCalendarSource source(const QString& folder = kFixtures) {
  return IcsCalendarSource([folder] { return folder; }, kLisbon, {u"me@example.org"_qs});
}

struct Expected {
  const char* id;  // "" for none
  const char* title;
  QDateTime start;
  bool allDay;
  std::vector<CalendarAttendee> attendees;
};

void expectEvents(const std::vector<CalendarStoreEvent>& got, const std::vector<Expected>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].title);
    const QString id = QString::fromUtf8(want[i].id);
    EXPECT_EQ(got[i].identifier, id.isEmpty() ? std::nullopt : std::optional<QString>(id));
    EXPECT_EQ(got[i].title, QString::fromUtf8(want[i].title));
    EXPECT_EQ(got[i].start, want[i].start) << got[i].start.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(got[i].isAllDay, want[i].allDay);
    EXPECT_EQ(got[i].attendees, want[i].attendees);
  }
}

}  // namespace

TEST(IcsCalendarSourceTest, OneDayAcrossTheFolder) {
  auto calendars = source();
  EXPECT_EQ(calendars.authorization(), CalendarAuthorization::fullAccess);
  expectEvents(calendars.events(utc(6, 15, 0), utc(6, 16, 0)),
               {
                   // recurring.ics: the weekly standup, still running in June, in summer time.
                   {"weekly", "Weekly standup", utc(6, 15, 13), false, {}},
                   // work.ics: a zone the file defines itself (Outlook's name for Berlin).
                   {"berlin-1", "Berlin sync", utc(6, 15, 9), false, {}},
                   // A zone by its system name, and the user's own answer: declined.
                   {"ny-1", "New York call", utc(6, 15, 11), false, {{false, false}, {true, true}}},
                   {"utc-1", "UTC review", utc(6, 15, 12), false, {}},
                   // A floating time, read in Lisbon; the event has no UID.
                   {"", "Floating lunch", utc(6, 15, 12), false, {}},
                   // An all-day date starts at midnight in Lisbon.
                   {"holiday", "Company holiday", utc(6, 14, 23), true, {}},
               });
}

TEST(IcsCalendarSourceTest, RecurrencesWithExceptionsAndMovedOccurrences) {
  auto calendars = source();
  std::vector<CalendarStoreEvent> got;
  for (auto& e : calendars.events(utc(2, 1, 0), utc(3, 17, 0)))
    if (e.identifier == u"weekly"_qs) got.push_back(e);
  expectEvents(got, {
                        {"weekly", "Weekly standup", utc(2, 2, 14), false, {}},
                        {"weekly", "Weekly standup", utc(2, 9, 14), false, {}},
                        {"weekly", "Weekly standup", utc(2, 16, 14), false, {}},
                        // 23 February is excluded; 2 March moved to 10:00.
                        // From 8 March New York keeps summer time: 09:00 is 13:00 UTC.
                        {"weekly", "Weekly standup", utc(3, 9, 13), false, {}},
                        {"weekly", "Weekly standup", utc(3, 16, 13), false, {}},
                        {"weekly", "Weekly standup (moved)", utc(3, 2, 15), false, {}},
                    });
}

TEST(IcsCalendarSourceTest, EventsOverlappingTheSpanAreFound) {
  auto calendars = source();
  std::vector<QString> ids;
  for (auto& e : calendars.events(utc(6, 15, 11, 30), utc(6, 15, 11, 45)))
    ids.push_back(e.identifier.value_or(u"-"_qs));
  // The New York call runs 11:00-12:00 UTC, the holiday all day; the rest are outside.
  EXPECT_EQ(ids, (std::vector<QString>{u"ny-1"_qs, u"holiday"_qs}));
}

TEST(IcsCalendarSourceTest, AFolderThatCannotBeReadMeansNoAccess) {
  QTemporaryDir dir;
  auto missing = source(dir.path() + u"/nowhere"_qs);
  EXPECT_EQ(missing.authorization(), CalendarAuthorization::denied);
  EXPECT_TRUE(missing.events(utc(6, 15, 0), utc(6, 16, 0)).empty());
  bool answered = false;
  missing.requestFullAccess([&] { answered = true; });
  EXPECT_TRUE(answered) << "nothing to ask: the answer comes at once";

  auto empty = source(dir.path());
  EXPECT_EQ(empty.authorization(), CalendarAuthorization::fullAccess);
  EXPECT_TRUE(empty.events(utc(6, 15, 0), utc(6, 16, 0)).empty());
}
