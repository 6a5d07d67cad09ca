// Previews: what each reaction's preview shows, that it ends, and that it leaves nothing behind.
#include <gtest/gtest.h>

#include "core/PetTexts.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

// A row with all three left blank, such as typing or music, still has its end and clean-up checked
// here; the flag it raises is checked in FlagPreviewsShowTheirSignalForSixSeconds.
struct Preview {
  Reaction reaction;
  // What the first pet shows: a log entry, a line, or a state (checked in that order when set).
  QString log;
  QString line;
  std::optional<PetState> state;
};

TEST(Previews, EveryReactionShowsSomething) {
  using S = PetState;
  const QString finder = QStringLiteral("org.gnome.Nautilus");
  // The 0.166667 in the dock rows equals 0.5 / 3, the middle of the first third: Stage's dock has
  // three running apps, with org.gnome.Nautilus first. Stage gives that app no name, which is why
  // the bounce line says "Someone's".
  const Preview table[] = {
      {Reaction::typing, {}, {}, {}},
      {Reaction::idle, {}, {}, {}},
      {Reaction::wakeUp, {}, "Good afternoon!", S::stretch},
      {Reaction::focusMode, {}, {}, {}},
      {Reaction::diskFull, {}, "Your disk is almost full!", {}},
      {Reaction::hot, {}, "Phew! Your Mac is running hot.", {}},
      {Reaction::memory, {}, "Whoa, memory's running low!", {}},
      {Reaction::offline, {}, "Uh oh, the internet's down.", {}},
      {Reaction::music, {}, {}, {}},
      {Reaction::headphones, {}, "Headphones on!", S::headphones},
      {Reaction::mute, {}, "Shh… all quiet.", S::flinch},
      {Reaction::breaks, "startLeash", walkNudgeText(5400), {}},
      {Reaction::water, "drinkWater Time for a sip of water?", {}, {}},
      {Reaction::trash, "takeOutTrash", {}, {}},
      {Reaction::badges, "trotToBadge 0.166667", {}, {}},
      {Reaction::bounces, "trotToBounce 0.166667 Woof! Someone's calling.", {}, {}},
      {Reaction::drives, "sniffDrive 0.166667 Sniff sniff… a new drive!", {}, {}},
      {Reaction::hangs, {}, "Uh oh, an app isn't responding.", S::tiltAtBall},
      {Reaction::downloads, "startDigging", "Ooh, your download's here!", {}},
      {Reaction::screenshot, {}, "Say cheese!", S::pose},
      {Reaction::battery, {}, {}, S::fastWalk},
      {Reaction::lateNight, {}, "It's late. Time for a break?", S::sleepy},
      {Reaction::bedtime, "bedtime It's bedtime — time to wrap up?", {}, {}},
      {Reaction::focusTimer, {}, {}, S::celebrate},
      {Reaction::meetings, {}, "“Team standup” in 5 min", S::jump},
      {Reaction::feeding, "feed", {}, {}},
      {Reaction::chase, "previewChase", {}, {}},
      {Reaction::holidays, {}, "Happy Easter!", S::jump},
      {Reaction::lightMode, "squintTimeout", "Whoa, bright!", {}},
      {Reaction::butterflies, "showButterfly", {}, {}},
      {Reaction::visitors, "visit bird", {}, {}},
  };
  // Adding a reaction without adding a row stops the test here, before any row runs.
  ASSERT_EQ(std::size(table), kReactionCount);
  for (const Preview& p : table) {
    SCOPED_TRACE(toString(p.reaction).toStdString());
    // A fresh stage for each row keeps the log, lines and state of one preview from satisfying the
    // checks of the next.
    Stage s;
    auto pet = s.addPet();
    // Every switch off: previews act whatever the switches say.
    s.settings.setEnabledReactions({});
    s.start();
    // The request goes through the counter, not straight to the engine, so this also covers the
    // signal loop: the change posts a pass, and nothing shows until settle() has run it.
    s.reactionPreviews.setLatest(p.reaction);
    s.reactionPreviews.increment();
    s.settle();
    if (!p.log.isEmpty()) {
      EXPECT_TRUE(pet->log.contains(p.log)) << pet->log.join(", ").toStdString();
    }
    if (!p.line.isEmpty()) {
      EXPECT_TRUE(pet->lines().contains(p.line)) << pet->lines().join(", ").toStdString();
    }
    if (p.state) {
      EXPECT_EQ(pet->brain().state, *p.state);
    }
    // Everything a preview turns on is off again within 8 s.
    s.advance(8.1);
    EXPECT_EQ(pet->petSignals(), PetSignals{});
    EXPECT_FALSE(pet->holiday);
    EXPECT_FALSE(s.engine.isFocusing());
    // The entry has to be erased, not merely be out of date: an expired one left in the map would
    // fail here.
    EXPECT_TRUE(s.engine.bookkeeping().previewUntil.empty());
  }
}

// Pins both sides of the end: the flag is still up 5.9 s after the call and down at 6.0 s. The
// engine is called directly, so the length is the one passed in and not the one the counter's path
// would choose.
TEST(Previews, FlagPreviewsShowTheirSignalForSixSeconds) {
  struct Case {
    Reaction reaction;
    // A pointer to member lets one loop read a different flag for each row.
    bool PetSignals::*field;
  };
  const Case cases[] = {
      {Reaction::typing, &PetSignals::isTyping},      {Reaction::idle, &PetSignals::isAway},
      {Reaction::focusMode, &PetSignals::isFocusModeOn}, {Reaction::diskFull, &PetSignals::isDiskFull},
      {Reaction::hot, &PetSignals::isHot},            {Reaction::memory, &PetSignals::isMemoryTight},
      {Reaction::offline, &PetSignals::isOffline},    {Reaction::music, &PetSignals::isMusicPlaying},
      {Reaction::lateNight, &PetSignals::isLateNight}, {Reaction::focusTimer, &PetSignals::isFocusing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.reaction).toStdString());
    Stage s;
    auto pet = s.addPet();
    s.start();
    s.engine.previewFor(c.reaction, ReactionEngine::kFlagPreview);
    s.settle();
    EXPECT_TRUE(pet->petSignals().*c.field);
    // Only the focusMode preview makes the engine itself count as focusing. The focusTimer preview
    // raises the pet's isFocusing signal and leaves the engine's answer false.
    EXPECT_EQ(s.engine.isFocusing(), c.reaction == Reaction::focusMode);
    s.advance(5.9);
    EXPECT_TRUE(pet->petSignals().*c.field);
    s.advance(0.1);
    EXPECT_FALSE(pet->petSignals().*c.field);
  }
}

// The first preview would end at 6 s; the second, asked for at 3 s, moves that to 9 s. The flag
// must be up at 6.5 s and down at 9 s, so the end task left over from the first call may not clear
// it.
TEST(Previews, ASecondPreviewMovesTheEnd) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  s.engine.previewFor(Reaction::hot, 6);
  s.advance(3);
  s.engine.previewFor(Reaction::hot, 6);
  s.advance(3.5);  // the first one's task finds it still previewing
  EXPECT_TRUE(pet->petSignals().isHot);
  s.advance(2.5);
  EXPECT_FALSE(pet->petSignals().isHot);
}

// The end must follow the scheduler's clock. Measured by the wall clock, a preview due to end at
// 14:00:06 would meet 13:00:06 after its six seconds and stay on for another hour.
TEST(Previews, ASetBackWallClockCannotKeepAPreviewOn) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  s.engine.previewFor(Reaction::hot, 6);
  s.settle();
  s.wall.jump(-3600);  // the clock is set back an hour during the preview
  s.advance(6);
  EXPECT_FALSE(pet->petSignals().isHot);
  EXPECT_FALSE(s.engine.isPreviewing(Reaction::hot));
}

// The previews start at 0 s and 5 s and last 8 s each, so the holiday must still show at 8.5 s,
// past the first end, and be gone at 13.5 s, past the second at 13 s.
TEST(Previews, ARepeatedHolidayPreviewIsNotCutShortByTheFirst) {
  Stage s(utc(2025, 12, 20, 14));
  auto pet = s.addPet();
  s.start();
  s.engine.previewNextHoliday();
  s.settle();
  EXPECT_EQ(pet->holiday, Holiday::christmas);
  // The greeting of the holiday's first day at 09:00: on 20 December, a morning greeting.
  EXPECT_EQ(pet->lines(), QStringList{"Good morning!"});
  s.advance(5);
  s.engine.previewNextHoliday();
  s.advance(3.5);  // the first preview's 8 s are over
  EXPECT_EQ(pet->holiday, Holiday::christmas);
  s.advance(5);
  EXPECT_FALSE(pet->holiday);
}

TEST(Previews, TheHolidayPreviewShowsTodaysOrTheNextHoliday) {
  struct Case {
    QDateTime now;
    Holiday holiday;
    QString line;
  };
  // On 1 January the day's own holiday is chosen. On 1 February the next one is 14 February; by 20
  // February that has passed, and the choice moves on to Easter.
  const Case cases[] = {
      {utc(2026, 1, 1, 14), Holiday::newYear, "Happy New Year!"},
      {utc(2025, 2, 1, 14), Holiday::valentines, "Happy Valentine's Day!"},
      {utc(2025, 2, 20, 14), Holiday::easter, "Happy Easter!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
    Stage s(c.now);
    auto pet = s.addPet();
    // With the reaction switched off, the holiday and its line have to come from the preview, even
    // on 1 January, when the day itself is a holiday.
    s.setReaction(Reaction::holidays, false);
    s.start();
    s.engine.previewNextHoliday();
    s.settle();
    EXPECT_EQ(pet->holiday, c.holiday);
    EXPECT_EQ(pet->lines(), QStringList{c.line});
  }
}

TEST(Previews, FollowUpsEndWhatThePreviewStarted) {
  Stage s;
  auto a = s.addPet(100);
  // With a name known for the app, the bounce line uses it in place of "Someone".
  s.names.names["org.gnome.Nautilus"] = QStringLiteral("Files");
  s.start();
  s.engine.preview(Reaction::bounces);
  EXPECT_EQ(a->log.last(), "trotToBounce 0.166667 Woof! Files's calling.");
  // The state is entered by hand, because the pet's log only shows that the trot was asked for.
  // The follow-up then has a hop to end, and the pet must be sitting 5 s later.
  a->brain().enter(PetState::hopAtBounce, 10);
  s.advance(5);
  EXPECT_EQ(a->brain().state, PetState::sit);
  s.engine.preview(Reaction::drives);
  s.advance(5);
  EXPECT_EQ(a->log.last(), "wave Bye-bye, drive!");
  s.engine.preview(Reaction::hangs);
  EXPECT_EQ(a->brain().state, PetState::tiltAtBall);
  s.advance(4);
  EXPECT_EQ(a->brain().state, PetState::sit);
  s.engine.preview(Reaction::screenshot);
  s.advance(1);
  EXPECT_EQ(a->log.last(), "finishScreenshot taken");
  // Without the file manager on the dock nothing moves, and the follow-up still runs.
  s.dockSource.running = {"firefox"};
  a->brain().enter(PetState::hopAtBounce, 10);
  // Clearing the log after the earlier previews makes the empty check below mean that this preview
  // asked the pet for nothing.
  a->forget();
  s.engine.preview(Reaction::bounces);
  EXPECT_TRUE(a->log.isEmpty());
  s.advance(5);
  EXPECT_EQ(a->brain().state, PetState::sit);
}

TEST(Previews, LeaveNoTraceInTheStores) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  // Both stores are read after start(), so whatever the launch itself writes is part of the
  // baseline and only the previews can make a difference.
  const QJsonValue stats = s.defaults->value("petStats");
  const auto days = s.diary.days();
  // All previews run on one stage without a pause, then 10 s pass, longer than the 8 s within
  // which each must end, so that follow-ups which write late are caught too.
  for (Reaction r : allReactions()) s.engine.preview(r);
  s.advance(10);
  EXPECT_EQ(s.diary.days(), days);
  EXPECT_EQ(s.defaults->value("petStats"), stats);
  // These markers must stay unset: a preview may not be recorded as the real bedtime, water,
  // butterfly or visitor having taken place.
  EXPECT_FALSE(s.defaults->string("bedtimeDay"));
  EXPECT_FALSE(s.engine.bookkeeping().lastWater);
  EXPECT_FALSE(s.engine.bookkeeping().lastButterfly);
  EXPECT_FALSE(s.engine.bookkeeping().lastVisitor);
}

}  // namespace
}  // namespace kibblet::testing
