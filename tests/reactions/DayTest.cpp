// One simulated day on the stage: work, a meeting, music, downloads, a locked lunch, the
// evening and bedtime. It checks the diary, the snapshot and that no throttle was broken.
#include <gtest/gtest.h>

#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "platform/fake/FakeDownloadFolder.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

TEST(Day, AWorkingDayOnTheDock) {
  Stage s(utc(2025, 3, 12, 8, 55));
  auto pet = s.addPet();
  s.setReaction(Reaction::wakeUp, true);
  s.start(true);
  s.advance(2);
  EXPECT_EQ(pet->lines(), QStringList{"Good morning!"});

  // Work until 10:30: one walk nudge after 90 minutes.
  s.work(95 * 60);
  EXPECT_EQ(pet->lines().filter("Time for a walk?").size(), 1);

  // A meeting at 11:00, with its sound.
  platform::CalendarStoreEvent standup;
  standup.identifier = QStringLiteral("standup");
  standup.title = QStringLiteral("Standup");
  standup.start = utc(2025, 3, 12, 11, 0);
  s.calendars.all = {standup};
  s.calendars.fire();
  s.work(30 * 60);  // 11:00
  // The reminder comes every 30 s of the last five minutes.
  EXPECT_EQ(pet->lines().filter("Standup").size(), 10);

  // Music for half an hour, while two downloads arrive 20 s apart: one dig.
  s.players.report("player", QStringLiteral("Playing"));
  s.work(10 * 60);
  s.downloadFolder.add("slides.pdf", QByteArray("https://example.org/slides.pdf"));
  s.downloadFolder.change();
  s.work(20);
  s.downloadFolder.add("notes.txt", QByteArray("https://example.org/notes.txt"));
  s.downloadFolder.change();
  s.work(20 * 60);
  s.players.report("player", QStringLiteral("Paused"));
  EXPECT_EQ(pet->log.count("startDigging"), 1);
  EXPECT_EQ(pet->lines().count("Ooh, your download's here!"), 1);

  // Lunch, locked for an hour: one break, then a stretch without a line.
  s.lockScreen(true);
  s.advance(3600);
  const int linesBefore = int(pet->said.size());
  s.lockScreen(false);
  s.work(3);
  EXPECT_EQ(int(pet->said.size()), linesBefore);
  EXPECT_EQ(pet->brain().state, PetState::stretch);

  // The afternoon and the evening: bedtime at 22:30, late at night from 23:00.
  s.work(s.wall.now().secsTo(utc(2025, 3, 12, 23, 30)));
  EXPECT_EQ(pet->log.filter("bedtime").size(), 1);
  EXPECT_EQ(s.defaults->string("bedtimeDay"), QString("2025-03-12"));
  EXPECT_EQ(pet->lines().count("It's late. Time for a break?"), 1);

  // The diary of the day.
  const DayRecord day = s.diary.dayRecord("2025-03-12");
  EXPECT_EQ(day.habits.value("breaks"), 1);
  EXPECT_GE(day.habits.value("walkNudges"), 2);
  EXPECT_GE(day.moodMinutes.value("music"), 29);
  EXPECT_LE(day.moodMinutes.value("music"), 31);
  EXPECT_GT(day.habits.value("activeMinutes"), 12 * 60);
  EXPECT_GT(day.habits.value("lateNightMinutes"), 0);
  EXPECT_GE(*day.lowest, 0.2);

  // The snapshot follows the diary minute.
  ASSERT_TRUE(s.snapshots.written());
  EXPECT_EQ(*s.snapshots.written(), s.engine.snapshot());

  // No throttle broken: water at most hourly, one late-night nudge per 45 minutes.
  const int waters = int(pet->log.filter("drinkWater").size());
  EXPECT_GE(waters, 1);
  EXPECT_LE(waters, 14);
}

}  // namespace
}  // namespace kibblet::testing
