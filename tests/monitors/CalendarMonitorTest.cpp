// Meeting reminders: the text, the schedule of reminders over fake calendars and virtual time,
// and the calendar permission.
#include <gtest/gtest.h>

#include "monitors/CalendarMonitor.h"
#include "platform/fake/FakeCalendarSource.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/monitors/FollowingWallClock.h"

using namespace kibblet;
using kibblet::testing::FollowingWallClock;
using platform::CalendarAuthorization;
using platform::CalendarStoreEvent;

namespace {

// Follows a meeting from the calendar store to the reminder text, then runs the CalendarMonitor
// over fake calendars while virtual time passes. A pass fetches the events, reminds of one that is
// due and sleeps until there may be more to do; a calendar change cuts that sleep short. A meeting
// is due from five minutes before its start, and the same meeting isn't repeated within 30 s. Each
// reminder raises a serial, by which the tests tell a new reminder from one that is still shown.
// The wall clock follows the scheduler's clock, so advancing one moves both.
const QTimeZone kNewYork("America/New_York");

QDateTime nyc(int h, int m, int s = 0) {
  return QDateTime(QDate(2026, 6, 15), QTime(h, m, s), kNewYork);
}

// The other fields keep their defaults. An empty id is still an id; tests that want none reset the
// field.
CalendarStoreEvent meeting(const char* id, const char* title, QDateTime start) {
  CalendarStoreEvent e;
  e.identifier = QString::fromUtf8(id);
  e.title = QString::fromUtf8(title);
  e.start = std::move(start);
  return e;
}

// The wall clock starts at 9:54, so a meeting at 10:00 becomes due a minute into the test. Tests
// that need another time of day build a second monitor on the same clock and leave this one
// stopped.
struct CalendarMonitorTest : ::testing::Test {
  platform::ManualClock clock{0};
  platform::VirtualScheduler scheduler{clock};
  FollowingWallClock wall{clock, nyc(9, 54), kNewYork};
  platform::FakeCalendarSource calendars;
  CalendarMonitor monitor{calendars, wall, scheduler};

  // The wall time of every reminder and its text, while virtual time runs `seconds`.
  std::vector<std::pair<QTime, QString>> run(double seconds) {
    std::vector<std::pair<QTime, QString>> seen;
    // Starts from the serial already shown, so a reminder from before the call isn't reported as
    // new.
    int64_t serial = monitor.reminder() ? monitor.reminder()->serial : 0;
    const double end = clock.now() + seconds;
    // Runs one task at a time, so that two reminders close together are both seen; advancing in
    // larger steps would show just the later one. The loop also ends when no task is left.
    while (clock.now() < end && scheduler.runNext()) {
      if (monitor.reminder() && monitor.reminder()->serial != serial) {
        serial = monitor.reminder()->serial;
        seen.emplace_back(wall.now().toTimeZone(kNewYork).time(), monitor.reminder()->text);
      }
    }
    return seen;
  }
};

}  // namespace

// Minutes are rounded up: 330 s is 5.5 minutes and reads 6, 61 s reads 2, and 30 s reads 1, so a
// meeting still ahead doesn't read 0.
TEST(ReminderTextTest, MinutesAndTitles) {
  const QDateTime now = nyc(9, 0);
  struct Case {
    const char* title;
    double secondsAway;
    // A title of up to 28 characters stays whole after trimming. A longer one keeps its first 27
    // and gets an ellipsis, so it is 28 long again. With the title from Genève, character 27 is a
    // space, which is dropped before the ellipsis. Percent signs in a title must come through as
    // they are and not act as placeholders.
    const char* text;
  } const cases[] = {
      {"Team standup", 300, "“Team standup” in 5 min"},
      {"Team standup", 299.9, "“Team standup” in 5 min"},  // the preview, made a moment later
      {"Team standup", 330, "“Team standup” in 6 min"},
      {"Team standup", 30, "“Team standup” in 1 min"},
      {"Team standup", 61, "“Team standup” in 2 min"},
      {"Team standup", 60, "“Team standup” in 1 min"},
      {"", 120, "Meeting in 2 min"},
      {" \t\n ", 120, "Meeting in 2 min"},
      {"  Retro\n", 120, "“Retro” in 2 min"},
      {"1234567890123456789012345678", 120, "“1234567890123456789012345678” in 2 min"},
      {"12345678901234567890123456789", 120, "“123456789012345678901234567…” in 2 min"},
      {"Quarterly planning with the whole team", 120, "“Quarterly planning with the…” in 2 min"},
      // Cut at a space: the space before the ellipsis goes.
      {"Planning for the next quarter!", 120, "“Planning for the next quart…” in 2 min"},
      {"Weekly sync with design team", 120, "“Weekly sync with design team” in 2 min"},
      {"Weekly sync with the design   team", 120, "“Weekly sync with the design…” in 2 min"},
      // Characters, not code units: 28 emoji and accented letters stay whole.
      {"🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉", 120, "“🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉” in 2 min"},
      {"Réunion d’équipe à Genève, étage 3", 120, "“Réunion d’équipe à Genève,…” in 2 min"},
      {"100% %2 %1 done", 120, "“100% %2 %1 done” in 2 min"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Goes through milliseconds so that 299.9 s isn't cut to 299.
    CalendarEvent e{u"x"_qs, QString::fromUtf8(c.title), now.addMSecs(qint64(c.secondsAway * 1000)),
                    false, false};
    EXPECT_EQ(e.reminderText(now), QString::fromUtf8(c.text));
  }
}

TEST(CalendarEventTest, FromTheStore) {
  CalendarStoreEvent e = meeting("abc", "Sync", nyc(10, 0));
  // The pairs say whether the attendee is the user and whether they declined. The first one
  // declined but isn't the user; the second is the user and declined, which outranks the third.
  e.attendees = {{false, true}, {true, true}, {true, false}};
  CalendarEvent event = CalendarEvent::fromStore(e);
  EXPECT_TRUE(event.isDeclined) << "the first attendee who is the user decides";
  e.attendees = {{false, true}};
  EXPECT_FALSE(CalendarEvent::fromStore(e).isDeclined);
  e.identifier.reset();
  e.title.reset();
  event = CalendarEvent::fromStore(e);
  EXPECT_EQ(event.title, QString());
  // An event without an identifier keeps its key from one fetch to the next.
  EXPECT_EQ(event.reminderKey(), CalendarEvent::fromStore(e).reminderKey());
  // The start is part of the key, so a meeting that moves counts as a different one for reminders.
  CalendarEvent moved = event;
  moved.start = moved.start.addSecs(600);
  EXPECT_NE(moved.reminderKey(), event.reminderKey());
  // The key is the identifier, an @ and the start in seconds since the beginning of 2001 in UTC,
  // with one decimal: one minute after that is 60.0.
  EXPECT_EQ(CalendarEvent::fromStore(
                meeting("abc", "", QDateTime(QDate(2001, 1, 1), QTime(0, 1), Qt::UTC)))
                .reminderKey(),
            u"abc@60.0"_qs);
}

TEST_F(CalendarMonitorTest, RemindsFromFiveMinutesBeforeEveryThirtyOneSeconds) {
  calendars.all = {meeting("m1", "Design review", nyc(10, 0))};
  monitor.setIsRunning(true);
  scheduler.drain();
  EXPECT_EQ(scheduler.pendingSleeps(), 1u);
  // Ten minutes from 9:54 reach past the start at 10:00, so the run also shows that the reminders
  // stop there.
  const auto seen = run(600);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, QTime(9, 55, 1));
  EXPECT_EQ(seen[0].second, u"“Design review” in 5 min"_qs);
  EXPECT_EQ(seen[1].first, QTime(9, 55, 32));
  EXPECT_EQ(seen[2].first, QTime(9, 56, 3));
  EXPECT_EQ(seen.back().first, QTime(9, 59, 40));
  EXPECT_EQ(seen.back().second, u"“Design review” in 1 min"_qs);
  // From 9:55:01 in steps of 31 s, the tenth reminder is at 9:59:40. The next would fall at
  // 10:00:11, after the start.
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(monitor.reminder()->serial, 10);
}

// Both the all-day and the declined event start within five minutes of 9:54, so they would be due
// if they weren't skipped. The third began at 9:30.
TEST_F(CalendarMonitorTest, SkipsAllDayDeclinedAndStartedEvents) {
  CalendarStoreEvent allDay = meeting("a", "Holiday", nyc(9, 58));
  allDay.isAllDay = true;
  CalendarStoreEvent declined = meeting("d", "Optional sync", nyc(9, 57));
  declined.attendees = {{true, true}};
  CalendarStoreEvent started = meeting("s", "Ongoing", nyc(9, 30));
  calendars.all = {allDay, declined, started};
  monitor.setIsRunning(true);
  scheduler.drain();
  scheduler.advance(0);
  EXPECT_EQ(monitor.reminder(), std::nullopt);
  EXPECT_EQ(scheduler.pendingSleeps(), 1u);
  EXPECT_EQ(calendars.fetches, 1);
  scheduler.advance(899);
  EXPECT_EQ(calendars.fetches, 1) << "nothing to remind: the pass sleeps 900 s";
  scheduler.advance(1);
  EXPECT_EQ(calendars.fetches, 2);
}

TEST_F(CalendarMonitorTest, TwoDueMeetingsTakeTurnsEarliestFirst) {
  // The later meeting is listed first, so the order of the reminders can't come from the order of
  // the list.
  calendars.all = {meeting("late", "Later", nyc(9, 58, 30)),
                   meeting("early", "Sooner", nyc(9, 58))};
  FollowingWallClock at957{clock, nyc(9, 57), kNewYork};
  CalendarMonitor m{calendars, at957, scheduler};
  m.setIsRunning(true);
  scheduler.drain();
  scheduler.advance(0);
  ASSERT_TRUE(m.reminder());
  EXPECT_EQ(m.reminder()->text, u"“Sooner” in 1 min"_qs);
  // At 9:57:01 the earlier meeting has just been reminded and must wait, which lets the other in:
  // 89 s before its start, rounded up to 2 minutes.
  scheduler.advance(1);
  EXPECT_EQ(m.reminder()->text, u"“Later” in 2 min"_qs) << "one second later";
  EXPECT_EQ(m.reminder()->serial, 2);
}

TEST_F(CalendarMonitorTest, AnEventWithoutAnIdentifierKeepsThePaceAndLetsOthersIn) {
  CalendarStoreEvent anonymous = meeting("", "Walk-in", nyc(9, 58));
  // Without an identifier the key must still be the same at each fetch. If it changed, this
  // meeting would look new in every pass, be reminded again and again and keep the later one out.
  anonymous.identifier.reset();
  calendars.all = {anonymous, meeting("b", "Board", nyc(9, 58, 30))};
  FollowingWallClock at957{clock, nyc(9, 57), kNewYork};
  CalendarMonitor m{calendars, at957, scheduler};
  m.setIsRunning(true);
  scheduler.drain();
  scheduler.advance(0);
  scheduler.advance(1);
  EXPECT_EQ(m.reminder()->text, u"“Board” in 2 min"_qs);
  // Both meetings were reminded within the last 11 s, so neither may come up again yet.
  scheduler.advance(10);
  EXPECT_EQ(m.reminder()->serial, 2) << "no reminder within 30 s of the last one";
}

TEST_F(CalendarMonitorTest, ACalendarChangeStartsAFreshPassAndAMovedMeetingStartsAfresh) {
  monitor.setIsRunning(true);
  scheduler.drain();
  scheduler.advance(0);
  EXPECT_EQ(monitor.reminder(), std::nullopt);
  scheduler.advance(60);  // 09:55:00, the pass sleeps until 10:09
  calendars.all = {meeting("m", "Quick chat", nyc(9, 58))};
  calendars.fire();
  scheduler.advance(0);
  ASSERT_TRUE(monitor.reminder());
  EXPECT_EQ(monitor.reminder()->text, u"“Quick chat” in 3 min"_qs);
  EXPECT_EQ(scheduler.pendingSleeps(), 1u) << "the old sleep was cancelled";

  scheduler.advance(10);
  // It is 9:55:10, ten seconds after the last reminder. Under its old key the meeting would have
  // to wait, but the new start gives it a new key. 230 s remain, which reads 4 minutes.
  calendars.all = {meeting("m", "Quick chat", nyc(9, 59))};  // moved a minute later
  calendars.fire();
  scheduler.advance(0);
  EXPECT_EQ(monitor.reminder()->serial, 2) << "a moved meeting is reminded at once";
  EXPECT_EQ(monitor.reminder()->text, u"“Quick chat” in 4 min"_qs);
}

TEST_F(CalendarMonitorTest, AccessDecidesWhetherPassesRun) {
  struct Case {
    CalendarAuthorization status;
    CalendarMonitor::Access access;
    bool runs;
  } const cases[] = {
      {CalendarAuthorization::fullAccess, CalendarMonitor::Access::granted, true},
      {CalendarAuthorization::denied, CalendarMonitor::Access::denied, false},
      {CalendarAuthorization::restricted, CalendarMonitor::Access::denied, false},
      {CalendarAuthorization::writeOnly, CalendarMonitor::Access::denied, false},
  };
  for (const auto& c : cases) {
    platform::FakeCalendarSource calendars;
    calendars.status = c.status;
    CalendarMonitor m{calendars, wall, scheduler};
    EXPECT_EQ(m.access(), c.access);
    m.setIsRunning(true);
    scheduler.advance(0);
    EXPECT_EQ(calendars.fetches > 0, c.runs);
    // The permission is already decided in these rows, so the user must not be asked.
    EXPECT_EQ(calendars.requests, 0);
    // The scheduler is shared between the rows, so each monitor is stopped before the next one
    // starts.
    m.setIsRunning(false);
  }

  // Never decided: asked once at the start; the answer decides.
  for (const auto answer : {CalendarAuthorization::fullAccess, CalendarAuthorization::denied}) {
    platform::FakeCalendarSource calendars;
    calendars.status = CalendarAuthorization::notDetermined;
    CalendarMonitor m{calendars, wall, scheduler};
    EXPECT_EQ(m.access(), CalendarMonitor::Access::notAsked);
    m.setIsRunning(true);
    scheduler.advance(0);
    EXPECT_EQ(calendars.requests, 1);
    // While the question is open nothing is fetched; the answer below is what starts the passes.
    EXPECT_EQ(calendars.fetches, 0);
    calendars.answer(answer);
    scheduler.advance(0);
    EXPECT_EQ(calendars.fetches > 0, answer == CalendarAuthorization::fullAccess);
    m.setIsRunning(false);
  }
}

TEST_F(CalendarMonitorTest, StoppingEndsThePassesAndKeepsTheSerial) {
  calendars.status = CalendarAuthorization::notDetermined;
  // Exactly five minutes after the 9:54 start of the clock, so the meeting is due in the first
  // pass.
  calendars.all = {meeting("m", "Sync", nyc(9, 59))};
  monitor.setIsRunning(true);
  scheduler.advance(0);
  calendars.answer(CalendarAuthorization::fullAccess);
  scheduler.advance(0);
  ASSERT_TRUE(monitor.reminder());
  EXPECT_EQ(monitor.reminder()->serial, 1);
  monitor.setIsRunning(false);
  EXPECT_FALSE(calendars.isWatched());
  const int fetches = calendars.fetches;
  scheduler.advance(120);
  EXPECT_EQ(calendars.fetches, fetches);
  EXPECT_EQ(monitor.reminder()->serial, 1);

  // An access answer that comes after a stop starts nothing.
  platform::FakeCalendarSource late;
  late.status = CalendarAuthorization::notDetermined;
  CalendarMonitor m{late, wall, scheduler};
  m.setIsRunning(true);
  scheduler.advance(0);
  m.setIsRunning(false);
  // The answer still updates the access, but a stopped monitor must not begin passes because of
  // it.
  late.answer(CalendarAuthorization::fullAccess);
  scheduler.advance(60);
  EXPECT_EQ(m.access(), CalendarMonitor::Access::granted);
  EXPECT_EQ(late.fetches, 0);

  // By now it is 9:57, so the meeting is still ahead and long past its pause. The restarted
  // monitor reminds of it at once, with serial 2 and not 1, so an observer comparing serials takes
  // it as new.
  monitor.setIsRunning(true);
  scheduler.advance(0);
  EXPECT_EQ(monitor.reminder()->serial, 2) << "the serial goes on after a restart";
}
