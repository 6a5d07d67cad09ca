// The pass's own pieces: the quiet rule, monitor switching, signals, the focus tally, the
// one-time warnings with back online, and the late-night nudge.
#include <gtest/gtest.h>

#include "core/PetDay.h"
#include "core/PetDiary.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

void fillDisk(Stage& s, bool full) {
  s.disk.space = platform::DiskSpace{full ? 1'000'000'000 : 500'000'000'000, 1'000'000'000'000};
  s.system.checkDisk();
  s.settle();
}

TEST(QuietRule, FollowsFocusPreviewsAndSessions) {
  struct Case {
    const char* name;
    bool focusModeOn, focusOn, focusModePreview, timerOn, session, timerPreview;
    bool quiet;
  };
  const Case cases[] = {
      {"nothing", true, false, false, true, false, false, false},
      {"a Focus with its reaction on", true, true, false, true, false, false, true},
      {"a Focus with its reaction off", false, true, false, true, false, false, false},
      {"a focusMode preview", false, false, true, false, false, false, true},
      {"a session with the timer reaction on", true, false, false, true, true, false, true},
      {"a session with the timer reaction off", true, false, false, false, true, false, false},
      {"a focusTimer preview", true, false, false, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    auto pet = s.addPet();
    s.setReaction(Reaction::focusMode, c.focusModeOn);
    s.setReaction(Reaction::focusTimer, c.timerOn);
    s.focusMode.setLinkSaysOn(c.focusOn);
    if (c.session) s.focusTimer.start(25);
    s.start();
    if (c.focusModePreview) s.engine.previewFor(Reaction::focusMode, 6);
    if (c.timerPreview) s.engine.previewFor(Reaction::focusTimer, 6);
    s.settle();
    EXPECT_EQ(s.engine.isFocusing(), c.quiet);
    // The pets' focus signal follows a session or a timer preview, with its reaction.
    EXPECT_EQ(pet->petSignals().isFocusing, (c.timerOn && c.session) || c.timerPreview);
  }
}

TEST(SyncMonitors, OptionalMonitorsRunWithTheirReactionsWhileTheActivityMonitorRuns) {
  Stage s;
  s.addPet();
  s.start();
  auto running = [&s] {
    return std::vector<bool>{s.trash.isRunning(),     s.badges.isRunning(), s.downloads.isRunning(),
                             s.drives.isRunning(),    s.hangs.isRunning(),  s.focusMode.isRunning(),
                             s.screenshots.isRunning()};
  };
  EXPECT_EQ(running(), std::vector<bool>(7, true));

  // The badge monitor serves two reactions.
  s.setReaction(Reaction::badges, false);
  s.settle();
  EXPECT_TRUE(s.badges.isRunning());
  s.setReaction(Reaction::bounces, false);
  s.setReaction(Reaction::trash, false);
  s.settle();
  EXPECT_EQ(running(), (std::vector<bool>{false, false, true, true, true, true, true}));

  // Hidden pets or a locked screen: the layout stops the activity monitor, and with it the rest.
  s.activity.setIsRunning(false);
  s.engine.syncMonitors();
  EXPECT_EQ(running(), std::vector<bool>(7, false));
  // The calendar follows its reaction alone.
  EXPECT_TRUE(s.calendar.isRunning());
  s.setReaction(Reaction::meetings, false);
  s.settle();
  EXPECT_FALSE(s.calendar.isRunning());
  // Typing is watched with its reaction.
  EXPECT_TRUE(s.activity.watchesTyping());
  s.setReaction(Reaction::typing, false);
  s.settle();
  EXPECT_FALSE(s.activity.watchesTyping());
}

TEST(SyncMonitors, SwitchingHangsOffWhileChasingEndsTheChaseInThatPass) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  s.hangSource.apps = {platform::AppResponsiveness{"firefox", true, true}};
  s.advance(2.1);
  ASSERT_EQ(s.engine.bookkeeping().hungBundleID, QString("firefox"));
  EXPECT_EQ(pet->brain().state, PetState::tiltAtBall);
  const int passes = s.passes;
  s.setReaction(Reaction::hangs, false);
  s.settle();
  EXPECT_FALSE(s.hangs.isRunning());
  EXPECT_FALSE(s.engine.bookkeeping().hungBundleID);
  EXPECT_EQ(pet->brain().state, PetState::sit);
  EXPECT_EQ(s.passes, passes + 1);
}

TEST(Signals, FollowTheirReactionsAndPreviews) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  fillDisk(s, true);
  EXPECT_TRUE(pet->petSignals().isDiskFull);
  s.setReaction(Reaction::diskFull, false);
  s.settle();
  EXPECT_FALSE(pet->petSignals().isDiskFull);
  // A preview shows the signal whatever the switch and the machine say, for 6 s.
  s.setReaction(Reaction::hot, false);
  s.engine.previewFor(Reaction::hot, 6);
  s.settle();
  EXPECT_TRUE(pet->petSignals().isHot);
  s.advance(6);
  EXPECT_FALSE(pet->petSignals().isHot);
  EXPECT_TRUE(s.engine.bookkeeping().previewUntil.empty());
  // Reduce motion follows either switch, whatever the reactions.
  s.settings.setReducesMotion(true);
  s.settle();
  EXPECT_TRUE(pet->petSignals().reducesMotion);
  // Decorations: feeding and chase go to every pet.
  EXPECT_TRUE(pet->acceptsFiles);
  s.setReaction(Reaction::chase, false);
  s.settle();
  EXPECT_FALSE(pet->chasesPointer);
}

TEST(FocusSessions, TheDiaryCountsEachAndThePetsCelebrateOnce) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  s.loop.cancel();  // both sessions finish before the next pass
  s.focusTimer.start(1);
  s.advance(60);
  s.focusTimer.start(1);
  s.advance(60);
  const int steps = pet->steps;
  s.engine.update();
  EXPECT_EQ(s.diary.dayRecord(petDayKey(s.wall.now(), s.wall.zone())).habits.value("focusSessions"),
            2);
  EXPECT_EQ(pet->brain().state, PetState::celebrate);
  EXPECT_EQ(pet->steps, steps + 1);
  EXPECT_TRUE(pet->said.empty() || !pet->lines().contains("celebrate"));
}

TEST(Warnings, SpeakOnceOnARisingEdgeOnly) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  pet->forget();
  fillDisk(s, true);
  fillDisk(s, true);
  EXPECT_EQ(pet->lines(), QStringList{"Your disk is almost full!"});
  // A rise while quiet is consumed.
  fillDisk(s, false);
  s.focusMode.setLinkSaysOn(true);
  fillDisk(s, true);
  s.focusMode.setLinkSaysOn(false);
  s.settle();
  EXPECT_EQ(pet->lines(), QStringList{"Your disk is almost full!"});
  EXPECT_TRUE(s.engine.bookkeeping().wasDiskFull);
}

TEST(Warnings, BackOnlineJumpsAndSpeaksOnlyWhenTheNetworkReturned) {
  {
    SCOPED_TRACE("offline, then back");
    Stage s;
    auto a = s.addPet(100);
    auto b = s.addPet(400);
    b->brain().enter(PetState::eat, 5);  // busy
    s.start();
    a->forget();
    s.net.send(false);
    s.advance(11);
    EXPECT_EQ(a->lines(), QStringList{"Uh oh, the internet's down."});
    s.net.send(true);
    s.settle();
    EXPECT_EQ(a->lines(), (QStringList{"Uh oh, the internet's down.", "We're back online!"}));
    EXPECT_EQ(a->brain().state, PetState::jump);
    EXPECT_EQ(b->brain().state, PetState::eat);
    EXPECT_FALSE(s.engine.bookkeeping().wasOffline);
  }
  {
    SCOPED_TRACE("the offline reaction switched off while offline");
    Stage s;
    auto a = s.addPet();
    s.start();
    a->forget();
    s.net.send(false);
    s.advance(11);
    s.setReaction(Reaction::offline, false);
    s.settle();
    s.net.send(true);
    s.settle();
    EXPECT_EQ(a->lines(), QStringList{"Uh oh, the internet's down."});
    EXPECT_NE(a->brain().state, PetState::jump);
  }
}

TEST(LateNight, NudgesEvery2700SecondsAndRestartsWhileQuiet) {
  Stage s(utc(2025, 3, 12, 23, 30));
  auto pet = s.addPet();
  s.start();
  s.advance(61);  // the activity monitor reads the clock
  ASSERT_TRUE(s.activity.isLateNight());
  EXPECT_EQ(pet->lines().count("It's late. Time for a break?"), 1);
  s.work(600);
  s.engine.update();
  EXPECT_EQ(pet->lines().count("It's late. Time for a break?"), 1);
  // Quiet when the next one is due: it is stamped without a word.
  s.focusMode.setLinkSaysOn(true);
  s.work(2100);
  s.engine.update();
  const double stamped = *s.engine.bookkeeping().lastBreakNudge;
  EXPECT_EQ(pet->lines().count("It's late. Time for a break?"), 1);
  s.focusMode.setLinkSaysOn(false);
  s.settle();
  s.work(60);
  s.engine.update();
  EXPECT_EQ(pet->lines().count("It's late. Time for a break?"), 1);
  EXPECT_EQ(*s.engine.bookkeeping().lastBreakNudge, stamped);
  EXPECT_GT(stamped, 2700);
}

TEST(Pass, APassAskedForDuringAPassRunsAfterIt) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  // The holiday preview runs a pass from inside the pass that handles the preview request.
  s.reactionPreviews.setLatest(Reaction::holidays);
  s.reactionPreviews.increment();
  s.treats.increment();
  s.settle();
  EXPECT_TRUE(pet->holiday.has_value());
  EXPECT_EQ(pet->log.count("giveTreat"), 1);
}

TEST(Pass, AReminderIsHandledOnceAndADisappearingOneKeepsItsSerial) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  platform::CalendarStoreEvent e;
  e.identifier = QStringLiteral("standup");
  e.title = QStringLiteral("Standup");
  e.start = s.wall.now().addSecs(240);
  s.calendars.all = {e};
  s.calendars.fire();
  s.advance(1);
  ASSERT_TRUE(s.engine.bookkeeping().remindedSerial);
  const int64_t serial = *s.engine.bookkeeping().remindedSerial;
  EXPECT_GE(serial, 1);
  s.engine.update();
  EXPECT_EQ(pet->lines().size(), 1);
  // Quiet: nothing at all, not even the sound, but the serial is taken.
  s.focusMode.setLinkSaysOn(true);
  s.settle();
  const auto plays = s.soundOutput.log.size();
  s.advance(31);
  EXPECT_GT(*s.engine.bookkeeping().remindedSerial, serial);
  EXPECT_EQ(pet->lines().size(), 1);
  EXPECT_EQ(s.soundOutput.log.size(), plays);
}

}  // namespace
}  // namespace kibblet::testing
