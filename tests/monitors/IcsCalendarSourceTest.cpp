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

namespace {

QByteArray calendar(const QByteArray& body) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:test\r\n" + body + "END:VCALENDAR\r\n";
}

QByteArray event(const QByteArray& uid, const QByteArray& start, const QByteArray& extra = {}) {
  return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nSUMMARY:" + uid + "\r\nDTSTART" + start +
         "\r\nDURATION:PT1M\r\n" + extra + "END:VEVENT\r\n";
}

std::vector<QDateTime> startsOf(const std::vector<CalendarStoreEvent>& events, const char* uid) {
  std::vector<QDateTime> starts;
  for (const auto& e : events)
    if (e.identifier == QString::fromUtf8(uid)) starts.push_back(e.start);
  return starts;
}

}  // namespace

// Rules below a day are expanded within the span, with their filters and expansions.
TEST(IcsCalendarSourceTest, RulesBelowADayWithinTheSpan) {
  struct Case {
    const char* rule;
    std::vector<QDateTime> starts;  // in [06-15 09:00, 06-15 12:00) UTC
  } cases[] = {
      {"FREQ=HOURLY;INTERVAL=2", {utc(6, 15, 10)}},
      {"FREQ=MINUTELY;INTERVAL=30;BYHOUR=11", {utc(6, 15, 11), utc(6, 15, 11, 30)}},
      {"FREQ=HOURLY;BYMINUTE=15,45;BYDAY=MO",  // 15 June 2026 is a Monday
       {utc(6, 15, 9, 15), utc(6, 15, 9, 45), utc(6, 15, 10, 15), utc(6, 15, 10, 45),
        utc(6, 15, 11, 15), utc(6, 15, 11, 45)}},
      {"FREQ=HOURLY;BYDAY=TU", {}},
      {"FREQ=HOURLY;BYMONTHDAY=-16", {utc(6, 15, 9), utc(6, 15, 10), utc(6, 15, 11)}},
      {"FREQ=HOURLY;COUNT=3", {}},  // all three on 1 June
      {"FREQ=HOURLY;INTERVAL=24;COUNT=15", {utc(6, 15, 10)}},
      {"FREQ=MINUTELY;INTERVAL=20;UNTIL=20260615T093000Z", {utc(6, 15, 9), utc(6, 15, 9, 20)}},
  };
  auto calendars = source();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const QByteArray ics =
        calendar(event("r", ":20260601T100000Z", QByteArray("RRULE:") + c.rule + "\r\n"));
    EXPECT_EQ(startsOf(calendars.eventsIn(ics, utc(6, 15, 9), utc(6, 15, 12)), "r"), c.starts);
  }
}

// Rules that never or endlessly match, runaway time-zone definitions and floods of events end
// the pass quickly; the ordinary events beside them are still found.
TEST(IcsCalendarSourceTest, HostileRulesAndZonesDoNotStallThePass) {
  QTemporaryDir dir;
  const auto put = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir.path() + u'/' + QString::fromUtf8(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  // 30 February, every minute or second: no day ever matches.
  put("never.ics",
      calendar(event("feb30", ":20260101T000000Z", "RRULE:FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30\r\n") +
               event("feb30s", ":20260101T000000Z", "RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\r\n") +
               event("leap", ":20260101T000000Z", "RRULE:FREQ=MINUTELY;BYYEARDAY=366\r\n") +
               event("counted", ":16010101T000000Z", "RRULE:FREQ=SECONDLY;COUNT=2000000000\r\n") +
               event("daily", ":20260101T000000Z", "RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30\r\n")));
  // A zone whose offset changes every hour since 1601, used by an event.
  put("zone.ics",
      calendar("BEGIN:VTIMEZONE\r\nTZID:Hourly\r\n"
               "BEGIN:STANDARD\r\nDTSTART:16010101T000000\r\nRRULE:FREQ=HOURLY\r\n"
               "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\nEND:STANDARD\r\n"
               "BEGIN:DAYLIGHT\r\nDTSTART:16010101T003000\r\nRRULE:FREQ=HOURLY\r\n"
               "TZOFFSETFROM:+0000\r\nTZOFFSETTO:+0100\r\nEND:DAYLIGHT\r\n"
               "END:VTIMEZONE\r\n" +
               event("zoned", ";TZID=Hourly:20260615T100000")));
  // A thousand events every second.
  QByteArray flood;
  for (int i = 0; i < 1000; ++i)
    flood += event("s" + QByteArray::number(i), ":20260101T000000Z", "RRULE:FREQ=SECONDLY\r\n");
  put("flood.ics", calendar(flood));
  put("plain.ics", calendar(event("plain", ":20260615T100000Z")));

  auto calendars = source(dir.path());
  const auto events = calendars.events(utc(6, 15, 9), utc(6, 15, 21));
  for (const char* uid : {"feb30", "feb30s", "leap", "counted", "daily"}) {
    SCOPED_TRACE(uid);
    EXPECT_TRUE(startsOf(events, uid).empty());
  }
  // The runaway zone is dropped; its time reads as floating, in Lisbon (UTC+1 in June).
  EXPECT_EQ(startsOf(events, "zoned"), std::vector<QDateTime>{utc(6, 15, 9)});
  EXPECT_EQ(startsOf(events, "plain"), std::vector<QDateTime>{utc(6, 15, 10)});
  EXPECT_LE(events.size(), size_t(IcsCalendarSource::kMaxExpansionSteps));
}
