// The handlers: which pets each one changes, when its throttle is stamped, the forced path, the
// lines and the dock positions.
#include <gtest/gtest.h>

#include "core/PetDay.h"
#include "core/PetTexts.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

// Four pets: free, busy (eating), hushed, and dragged.
struct Squad {
  // The order matters: free is added first, which makes it the pet that speaks in the cases below.
  explicit Squad(Stage& s) {
    free = s.addPet(100);
    busy = s.addPet(200);
    hushed = s.addPet(300);
    dragged = s.addPet(400);
  }
  // Call it after the stage has started, since the first pass may have spoken or changed states.
  void reset() {
    for (auto* p : {&free, &busy, &hushed, &dragged}) {
      (*p)->forget();
      (*p)->brain().isHushed = false;
    }
    free->brain().enter(PetState::idle, 10);
    busy->brain().enter(PetState::eat, 10);
    hushed->brain().enter(PetState::idle, 10);
    // Has to come after the loop above, which clears the hush for the whole squad.
    hushed->brain().isHushed = true;
    dragged->brain().enter(PetState::dragged, 10);
  }
  // Same order as the after lists in the table: free, busy, hushed, dragged.
  std::vector<PetState> states() const {
    return {free->brain().state, busy->brain().state, hushed->brain().state,
            dragged->brain().state};
  }
  std::shared_ptr<FakePet> free, busy, hushed, dragged;
};

// Two rows go beyond the free pet: a meeting also makes the hushed one jump, and a full charge
// makes the eating one backflip. The dragged pet keeps its state in every row.
TEST(Handlers, EachChangesOnlyThePetsItsRowNames) {
  struct Case {
    const char* name;
    std::function<void(ReactionEngine&)> run;
    std::vector<PetState> after;  // free, busy, hushed, dragged
    QString line;                 // the first pet's line
  };
  using S = PetState;
  const Case cases[] = {
      {"chaseHang", [](ReactionEngine& e) { e.chaseHang(std::nullopt, true); },
       {S::tiltAtBall, S::eat, S::idle, S::dragged}, "Uh oh, an app isn't responding."},
      {"flinchAtMute", [](ReactionEngine& e) { e.flinchAtMute(true); },
       {S::flinch, S::eat, S::idle, S::dragged}, "Shh… all quiet."},
      {"tryOnHeadphones", [](ReactionEngine& e) { e.tryOnHeadphones(); },
       {S::headphones, S::eat, S::idle, S::dragged}, "Headphones on!"},
      {"poseForScreenshot", [](ReactionEngine& e) { e.poseForScreenshot(); },
       {S::pose, S::eat, S::idle, S::dragged}, "Say cheese!"},
      {"remindMeeting", [](ReactionEngine& e) { e.remindMeeting("“Standup” in 5 min"); },
       {S::jump, S::eat, S::jump, S::dragged}, "“Standup” in 5 min"},
      {"celebrateCharge", [](ReactionEngine& e) { e.celebrateCharge(90); },
       {S::backflip, S::backflip, S::idle, S::dragged}, chargedText(90)},
      {"greet", [](ReactionEngine& e) { e.greet(QStringLiteral("Good morning!")); },
       {S::stretch, S::eat, S::idle, S::dragged}, "Good morning!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    Squad q(s);
    s.start();
    q.reset();
    c.run(s.engine);
    EXPECT_EQ(q.states(), c.after);
    EXPECT_EQ(q.free->lines(), QStringList{c.line});
    // Pets left alone are still stepped and redrawn.
    for (const auto& p : {q.free, q.busy, q.hushed, q.dragged}) EXPECT_GE(p->renders, 1);
  }
}

TEST(Handlers, APetAlreadyPosingRestartsItsPose) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  pet->brain().enter(PetState::pose, 20);
  // Time already spent in the pose; the second call must set it back to 0 and not merely leave the
  // pet posing.
  pet->brain().elapsed = 15;
  s.engine.poseForScreenshot();
  EXPECT_EQ(pet->brain().elapsed, 0);
  pet->brain().enter(PetState::run, 5);  // travelling
  s.engine.poseForScreenshot();
  EXPECT_EQ(pet->brain().state, PetState::run);
}

TEST(Handlers, ThrottlesAreStampedWhereEachHandlerSays) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  // A reference into the engine, so later reads show current stamps; values to compare against are
  // copied first.
  const ReactionBookkeeping& b = s.engine.bookkeeping();

  // Mute: within 3 s a second flinch is refused; a forced one still flinches and re-stamps.
  s.engine.flinchAtMute(false);
  const double first = *b.lastFlinch;
  // Back to idle by hand, as the fake doesn't end its flinch; otherwise a refused second flinch
  // would look like a new one.
  pet->brain().enter(PetState::idle, 10);
  s.advance(1);
  s.engine.flinchAtMute(false);
  EXPECT_EQ(pet->brain().state, PetState::idle);
  EXPECT_EQ(*b.lastFlinch, first);
  s.engine.flinchAtMute(true);
  EXPECT_EQ(pet->brain().state, PetState::flinch);
  // The refused call left the stamp at first, and the forced one came 1 s later, hence first + 1.
  EXPECT_EQ(*b.lastFlinch, first + 1);

  // A badge on an application without a tile leaves the badge throttle alone.
  s.engine.sniffBadge("org.example.NotOnTheDock", false);
  EXPECT_FALSE(b.lastBadgeSniff);
  s.engine.sniffBadge("firefox", false);
  ASSERT_TRUE(b.lastBadgeSniff);
  // Only 60 of the 120 s have gone by, so the log must still hold a single trot.
  s.advance(60);
  s.engine.sniffBadge("firefox", false);  // within 120 s
  EXPECT_EQ(pet->log.count("trotToBadge 0.5"), 1);

  // Downloads are stamped even without pets.
  s.pets.clear();
  s.engine.digUpDownload(DownloadSource::download, false);
  EXPECT_EQ(*b.lastDig, s.scheduler.now());
  // So are hangs.
  s.engine.chaseHang(QStringLiteral("firefox"), false);
  EXPECT_EQ(*b.lastHangChase, s.scheduler.now());
  EXPECT_EQ(b.hungBundleID, QString("firefox"));
}

TEST(Handlers, ASecondHangOrBounceWithinTwoMinutesIsDropped) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  const ReactionBookkeeping& b = s.engine.bookkeeping();
  s.hangSource.apps = {platform::AppResponsiveness{"firefox", true, true}};
  s.advance(2.1);
  s.hangSource.apps.push_back(platform::AppResponsiveness{"thunderbird", true, true});
  // The second hang is noticed about a minute after the first, well inside the two minutes.
  s.advance(60);
  // Both hangs count as handled, 2 of 2, so the dropped one won't be chased once the throttle
  // ends.
  EXPECT_EQ(b.chasedHangs, s.hangs.hangCount());
  EXPECT_EQ(s.hangs.hangCount(), 2);
  EXPECT_EQ(b.hungBundleID, QString("firefox"));
  EXPECT_EQ(pet->lines(), QStringList{"Uh oh, Firefox isn't responding."});
  // The first application recovers: the chase ends.
  s.hangSource.apps = {platform::AppResponsiveness{"thunderbird", true, true}};
  s.advance(2.1);
  // The chase doesn't pass on to thunderbird, although that one still hangs.
  EXPECT_FALSE(b.hungBundleID);

  // Bounces: the throttle holds for the pass, the forced preview goes through and re-stamps.
  s.engine.answerBounce("firefox", false, false);
  // Copied by value, because the forced call below moves the stamp.
  const double first = *b.lastBounce;
  pet->forget();
  // 100 s is still under the two minutes, so the plain call is refused and the forced one stamps
  // first + 100.
  s.advance(100);
  s.engine.answerBounce("firefox", false, false);
  EXPECT_TRUE(pet->log.isEmpty());
  s.engine.answerBounce("firefox", true, true);
  EXPECT_EQ(pet->log.size(), 1);
  EXPECT_EQ(*b.lastBounce, first + 100);
}

TEST(Handlers, WaterMovesItsThrottleOnlyWhenThePetDrinks) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  const ReactionBookkeeping& b = s.engine.bookkeeping();
  // The pet logs the request but answers false, so the engine must leave lastWater empty and may
  // try again at once.
  pet->busyActions = true;
  s.engine.nudgeWater();
  EXPECT_EQ(pet->log, QStringList{"drinkWater Time for a sip of water?"});
  EXPECT_FALSE(b.lastWater);
  pet->busyActions = false;
  s.engine.nudgeWater();
  ASSERT_TRUE(b.lastWater);
  // Half an hour after the drink the nudge is refused before it reaches the pet: the log stays at
  // 2.
  s.advance(1800);
  s.engine.nudgeWater();
  EXPECT_EQ(pet->log.size(), 2);
  // Away, inactive or quiet: not even tried.
  s.advance(1801);
  // By now 3601 s have passed since the drink, just over an hour, so the inactive pet is what
  // stops the nudge and not the throttle.
  pet->active = false;
  s.engine.nudgeWater();
  EXPECT_EQ(pet->log.size(), 2);
}

TEST(Handlers, BreakNudgeRecordsTheHabitAndSpeaksUnlessQuiet) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  // 5400 s is 90 minutes; the spoken text is built from the same number.
  s.engine.nudgeBreak(5400);
  EXPECT_EQ(pet->log, QStringList{"startLeash"});
  EXPECT_EQ(pet->lines(), QStringList{walkNudgeText(5400)});
  // The diary is keyed by the pet's day in the stage's time zone, so the key is derived from the
  // same clock.
  const QString day = petDayKey(s.wall.now(), s.wall.zone());
  EXPECT_EQ(s.diary.dayRecord(day).habits.value("walkNudges"), 1);
  // A running session, whether or not its reaction is on, refuses the nudge entirely.
  s.setReaction(Reaction::focusTimer, false);
  s.focusTimer.start(25);
  s.settle();
  s.engine.nudgeBreak(5400);
  // Still 1: a refused nudge isn't counted as a habit either.
  EXPECT_EQ(s.diary.dayRecord(day).habits.value("walkNudges"), 1);
}

TEST(Handlers, HangAndBounceLinesNameTheRunningApplication) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  s.engine.chaseHang(QStringLiteral("thunderbird"), true);
  // Forced, since the throttle from the call before would drop it. No running application has this
  // id, so the line falls back to "an app".
  s.engine.chaseHang(QStringLiteral("org.example.Gone"), true);
  EXPECT_EQ(pet->lines(), (QStringList{"Uh oh, Thunderbird Mail isn't responding.",
                                       "Uh oh, an app isn't responding."}));
  pet->forget();
  s.engine.answerBounce(QStringLiteral("firefox"), true, false);
  EXPECT_EQ(pet->log, QStringList{"trotToBounce 0.5 Woof! Firefox's calling."});
  EXPECT_EQ(s.engine.bookkeeping().bounceBundleID, QString("firefox"));
  // A running application without a name gets the general line.
  s.names.names["firefox"] = QString();
  // The tile is still found at 0.5; only the wording changes when the name is empty.
  s.engine.answerBounce(QStringLiteral("firefox"), true, true);
  EXPECT_EQ(pet->log.last(), "trotToBounce 0.5 Woof! Someone's calling.");
  EXPECT_FALSE(s.engine.bookkeeping().bounceBundleID);
}

TEST(Handlers, EndBounceSitsHoppersAndStopsTrotters) {
  Stage s;
  auto a = s.addPet(100);
  auto b = s.addPet(300);
  s.start();
  // The bounce starts through the source, so that the engine itself records which application it
  // belongs to before that one stops.
  s.badgeSource.apps = {platform::AppBadgeState{"firefox", true, true, std::nullopt}};
  s.advance(2.1);
  ASSERT_EQ(s.engine.bookkeeping().bounceBundleID, QString("firefox"));
  // The states are set by hand to have one pet already hopping and one still on its way.
  a->brain().enter(PetState::hopAtBounce, 5);
  b->brain().enter(PetState::trotToBounce, 5);
  s.badgeSource.apps = {platform::AppBadgeState{"firefox", true, false, std::nullopt}};
  s.advance(2.1);
  EXPECT_FALSE(s.engine.bookkeeping().bounceBundleID);
  EXPECT_EQ(a->brain().state, PetState::sit);
  // The trotter isn't stopped at once; it gets a flag for its brain to act on, while the hopper
  // sits down directly.
  EXPECT_TRUE(b->brain().bounceEnded);
}

TEST(Handlers, SquintLinesAndTheSecondSwitchEndsIt) {
  Stage s;
  auto a = s.addPet(100);
  auto b = s.addPet(300);
  s.start();
  s.engine.squintAtLight();
  EXPECT_EQ(a->lines(), QStringList{"Whoa, bright!"});
  // Every pet squints, but only the first one speaks.
  EXPECT_TRUE(b->lines().isEmpty());
  EXPECT_TRUE(a->squinting && b->squinting);
  EXPECT_TRUE(b->log.contains("squintTimeout"));
  // Sunglasses change the line, not the reaction.
  s.settings.setWardrobe(Wardrobe::wearing(Outfit::sunglasses));
  s.settle();
  s.engine.squintAtLight();
  EXPECT_EQ(a->lines().last(), "Good thing I'm wearing these!");
  // Quiet: no squint at all.
  a->squinting = false;
  s.focusMode.setLinkSaysOn(true);
  s.settle();
  s.engine.squintAtLight();
  EXPECT_FALSE(a->squinting);
}

TEST(Handlers, DrivesGoToTheFileManagerTileWithTheirLines) {
  Stage s;
  auto pet = s.addPet();
  s.start();
  s.engine.sniffDrive(DriveKind::sdCard);
  s.engine.waveDrive(DriveKind::drive);
  // 0.166667 is 1/6, the middle of the first third of the dock. The wave carries no position.
  EXPECT_EQ(pet->log, (QStringList{"sniffDrive 0.166667 Sniff sniff… an SD card!", "wave Bye-bye, drive!"}));
  s.focusMode.setLinkSaysOn(true);
  s.settle();
  s.engine.waveDrive(DriveKind::sdCard);
  // Quiet takes away the words but not the gesture, so the entry ends in "-".
  EXPECT_EQ(pet->log.last(), "wave -");
  // Without a file manager there is no tile to go to.
  s.names.fileManagerId.reset();
  s.engine.sniffDrive(DriveKind::drive);
  // The count stays at the three earlier entries, so nothing was asked of the pet.
  EXPECT_EQ(pet->log.size(), 3);
}

TEST(DockPositions, NearestPetAndTheTrashEnd) {
  struct Case {
    const char* name;
    DockEdge edge;
    double p;
    int nearest;  // of pets at 100 and 400 on a 500-point track
    int trash;
  };
  // On the bottom, 0.1 of 500 is 50, nearest to the pet at 100. On the sides the track runs the
  // other way: 0.1 becomes 450, nearest to the pet at 400. At 0.5 both pets are 150 away and the
  // earlier one wins. The trash lies at the track's end on the bottom and at its start on the
  // sides.
  const Case cases[] = {
      {"bottom, near the start", DockEdge::bottom, 0.1, 0, 1},
      {"bottom, near the end", DockEdge::bottom, 0.9, 1, 1},
      {"left, near the start of the dock", DockEdge::left, 0.1, 1, 0},
      {"right, near the end of the dock", DockEdge::right, 0.9, 0, 0},
      {"bottom, half way: a tie goes to the earlier pet", DockEdge::bottom, 0.5, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    auto a = s.addPet(100, c.edge);
    auto b = s.addPet(400, c.edge);
    EXPECT_EQ(nearestPet(s.pets, c.p), c.nearest == 0 ? a : b);
    s.engine.takeOutTrash();
    EXPECT_EQ(a->log.contains("takeOutTrash"), c.trash == 0);
    EXPECT_EQ(b->log.contains("takeOutTrash"), c.trash == 1);
  }
  FakePet flat(0, DockEdge::bottom);
  // A track of length 0 must not lead to a division by zero: the distance is then a fixed 1 on the
  // bottom and 0 on a side.
  flat.brain().track = 0;
  EXPECT_EQ(trashEndDistance(flat), 1);
  FakePet side(0, DockEdge::left);
  side.brain().track = 0;
  EXPECT_EQ(trashEndDistance(side), 0);
  // Without pets the answer is null, so callers have to check before using it.
  EXPECT_EQ(nearestPet({}, 0.5), nullptr);
}

}  // namespace
}  // namespace kibblet::testing
