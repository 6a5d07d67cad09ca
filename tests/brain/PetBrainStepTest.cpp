// The step: a new brain, what entering a state resets, the signal priority chain, moods that
// switch on, timed poses and their follow-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pet/BallPhysics.h"
#include "pet/PetStateGroups.h"
#include "tests/brain/BrainTesting.h"

using namespace kibblet;
using namespace brain_testing;

TEST(PetBrainInit, StandsInTheMiddleAndIdlesTwoSecondsThenPicksFromIdlesWeights) {
  PetBrain brain(std::nullopt, 100);
  EXPECT_EQ(brain.position, 50);
  EXPECT_EQ(brain.state, PetState::idle);
  EXPECT_EQ(brain.duration, 2);
  EXPECT_EQ(brain.facing, PetFacing::forward);

  ScriptedRandom random;
  // Three half-second steps reach 1.5 s, short of the 2 s duration, so nothing may be drawn yet:
  // the script is still empty and an early draw would fail the test.
  for (int i = 0; i < 3; ++i) brain.step(0.5, {}, random);
  EXPECT_EQ(brain.state, PetState::idle);
  EXPECT_EQ(brain.elapsed, 1.5);
  // At 2 s: idle 0.15, walk 0.6, sit 0.25 in declared order, so 0.5 picks walk; it goes forward
  // 20 + 0.5 * (50 - 20) points.
  random.below(1.0, 0.5).coin(true).closed(0.5);
  brain.step(0.5, {}, random);
  EXPECT_EQ(brain.state, PetState::walk);
  // The true coin means forward, so the target is 50 + 35 = 85. The walk gets no time limit
  // because arriving is what ends it.
  EXPECT_EQ(brain.walkTarget, 85);
  EXPECT_EQ(brain.duration, kForever);

  // The position is clamped into the track, and a negative track is none.
  EXPECT_EQ(PetBrain(500, 100).position, 100);
  EXPECT_EQ(PetBrain(-5, 100).position, 0);
  EXPECT_EQ(PetBrain(10, -40).track, 0);
  EXPECT_EQ(PetBrain(10, -40).position, 0);
}

// Each field gets a value that enter has to change or has to keep, so a missed reset and a stray
// reset both show up. The checks name the reset fields one by one, then a comparison of the whole
// object covers the rest.
TEST(PetBrainEnter, ResetsEveryPerStateFieldAndNothingElse) {
  PetBrain dirty(120, 400);
  dirty.state = PetState::tiptoe;
  dirty.elapsed = 3;
  dirty.duration = 12;
  dirty.isBallHeld = true;
  dirty.carriesBall = true;
  dirty.sinceBonk = 0.3;
  dirty.landedAt = 0.2;
  dirty.butterflyHopStart = 1;
  dirty.visitorKind = VisitorKind::bird;
  dirty.isChargedHop = true;
  dirty.isFreshFromBath = true;
  dirty.isHiding = true;
  dirty.isWatchingVisitor = true;
  dirty.isLookingUp = true;
  dirty.fallHeight = 40;
  // Fields that belong to no single state survive.
  dirty.walkTarget = 300;
  dirty.fastWalkHome = 90;
  dirty.throwFrom = 7;
  dirty.throwTo = 8;
  dirty.ballSpot = 9;
  dirty.fetchHome = 10;
  dirty.bonks = 3;
  dirty.bonksThisFlight = 1;
  dirty.bonkArmed = true;
  dirty.butterflyBase = 50;
  dirty.visitorAlong = 70;
  dirty.dropHeight = 33;
  dirty.bounceEnded = true;

  // An ordinary pose, the state the pet is already in, and the two states that let it keep the
  // ball in its mouth.
  for (PetState next : {PetState::sit, PetState::tiptoe, PetState::dragged, PetState::fall}) {
    SCOPED_TRACE(toString(next).toStdString());
    // A fresh copy for each state, so that one enter cannot hide what the next one fails to reset.
    PetBrain brain = dirty;
    brain.enter(next, 4);
    EXPECT_EQ(brain.state, next);
    EXPECT_EQ(brain.elapsed, 0);
    EXPECT_EQ(brain.duration, 4);
    EXPECT_FALSE(brain.isBallHeld);
    // The ball in the pet's mouth survives only into being carried and falling.
    EXPECT_EQ(brain.carriesBall, next == PetState::dragged || next == PetState::fall);
    EXPECT_FALSE(brain.sinceBonk);
    EXPECT_FALSE(brain.landedAt);
    EXPECT_FALSE(brain.butterflyHopStart);
    EXPECT_FALSE(brain.visitorKind);  // even re-entering tiptoe sends the bird away
    EXPECT_FALSE(brain.isChargedHop);
    EXPECT_FALSE(brain.isFreshFromBath);
    EXPECT_FALSE(brain.isHiding);
    EXPECT_FALSE(brain.isWatchingVisitor);
    EXPECT_FALSE(brain.isLookingUp);
    EXPECT_EQ(brain.fallHeight, 0);

    // Nothing else changed.
    PetBrain restored = brain;
    // Puts back just the fields enter is allowed to change; whatever else it touched then makes
    // the comparison with dirty fail. A new per-state field has to be added to the dirty setup, to
    // the checks above and to this list.
    restored.state = dirty.state;
    restored.elapsed = dirty.elapsed;
    restored.duration = dirty.duration;
    restored.isBallHeld = dirty.isBallHeld;
    restored.carriesBall = dirty.carriesBall;
    restored.sinceBonk = dirty.sinceBonk;
    restored.landedAt = dirty.landedAt;
    restored.butterflyHopStart = dirty.butterflyHopStart;
    restored.visitorKind = dirty.visitorKind;
    restored.isChargedHop = dirty.isChargedHop;
    restored.isFreshFromBath = dirty.isFreshFromBath;
    restored.isHiding = dirty.isHiding;
    restored.isWatchingVisitor = dirty.isWatchingVisitor;
    restored.isLookingUp = dirty.isLookingUp;
    restored.fallHeight = dirty.fallHeight;
    EXPECT_TRUE(restored == dirty);
  }
}

// Since enter clears the flag, it has to be set again after the change to the shake and once more
// after the change to the jump. The change to idle leaves it cleared.
TEST(PetBrainEnter, FreshFromBathLastsThroughTheShakeAndTheJumpOnly) {
  ScriptedRandom random;
  PetBrain brain = brainIn(PetState::bath, 3);
  brain.step(3, {}, random);
  EXPECT_EQ(brain.state, PetState::shakeOff);
  EXPECT_TRUE(brain.isFreshFromBath);
  brain.step(1, {}, random);
  EXPECT_EQ(brain.state, PetState::jump);
  EXPECT_TRUE(brain.isFreshFromBath);
  // Only idle draws its duration here; the shake and the jump have fixed ones, so the two steps
  // before this ran on an empty script.
  random.closed(0);
  brain.step(0.8, {}, random);
  EXPECT_EQ(brain.state, PetState::idle);
  EXPECT_FALSE(brain.isFreshFromBath);
}

TEST(PetBrainStep, SignalPriorityChain) {
  // Pointers to the signal members let a row list the signals it wants on; the loop below sets
  // them through s.*f.
  const auto away = &PetSignals::isAway;
  const auto focusing = &PetSignals::isFocusing;
  const auto focus = &PetSignals::isFocusModeOn;
  const auto typing = &PetSignals::isTyping;
  const auto still = &PetSignals::reducesMotion;
  struct Case {
    const char* name;
    PetState from;
    double position;
    std::vector<Signal> on;
    int idleDraws;  // a wake-up into idle draws its duration
    PetState expected;
    // Where the row ends in a walk, the pet already moves in the step that starts it: from 100
    // towards 0 at 24 points a second for 0.1 s gives 97.6. From 398 the same 2.4 points would
    // pass 400, so the pet stops at 400 and sleeps at once.
    double expectedPosition;
  } cases[] = {
      {"away comes first, even in a session",
       PetState::idle,
       100,
       {away, focusing},
       0,
       PetState::sleep,
       100},
      {"away over focus and typing",
       PetState::drum,
       100,
       {away, focus, typing},
       0,
       PetState::sleep,
       100},
      {"away keeps a sleeper asleep", PetState::sleep, 100, {away}, 0, PetState::sleep, 100},
      {"back from away: wakes", PetState::sleep, 100, {}, 1, PetState::idle, 100},
      {"back from away in a session: keeps napping at the end",
       PetState::sleep,
       0,
       {focusing},
       0,
       PetState::sleep,
       0},
      {"back from away in a session: walks to the nearer end",
       PetState::sleep,
       100,
       {focusing},
       0,
       PetState::walk,
       100 - 24 * 0.1},
      {"the exact middle walks to the far end",
       PetState::idle,
       200,
       {focusing},
       0,
       PetState::walk,
       200 + 24 * 0.1},
      {"within a step of the end: lies down there",
       PetState::sit,
       398,
       {focusing},
       0,
       PetState::sleep,
       400},
      {"a still pet naps where it is",
       PetState::idle,
       100,
       {focusing, still},
       0,
       PetState::sleep,
       100},
      {"focus curls up, over typing",
       PetState::idle,
       100,
       {focus, typing},
       0,
       PetState::curledUp,
       100},
      {"focus wakes a session sleeper into a curl",
       PetState::sleep,
       100,
       {focusing, focus},
       0,
       PetState::curledUp,
       100},
      {"the focus ended", PetState::curledUp, 100, {}, 1, PetState::idle, 100},
      {"the focus goes on", PetState::curledUp, 100, {focus}, 0, PetState::curledUp, 100},
      {"typing drums", PetState::walk, 100, {typing}, 0, PetState::drum, 100},
      {"typing stopped", PetState::drum, 100, {}, 1, PetState::idle, 100},
      {"a timed pose ignores every signal",
       PetState::leash,
       100,
       {away, focus, typing},
       0,
       PetState::leash,
       100},
      {"a trip ignores them too",
       PetState::takeOutTrash,
       100,
       {away},
       0,
       PetState::takeOutTrash,
       100 - 36 * 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    for (int i = 0; i < c.idleDraws; ++i) random.closed(0);
    // Only the leash gets a finite duration, and 10 s is far longer than the step. No pose can run
    // out, so a change of state comes from the signals alone.
    PetBrain brain = brainIn(c.from, c.from == PetState::leash ? 10 : kForever, c.position);
    // Gives the rows that start out on a trip somewhere to go: the trash trip covers 36 * 0.1 =
    // 3.6 points towards 0 and ends the step at 96.4.
    brain.walkTarget = 0;
    const PetSignals input = [&] {
      PetSignals s;
      for (Signal f : c.on) s.*f = true;
      return s;
    }();
    // A single step has to settle both the state and the movement. The script's destructor then
    // fails the row if a wake-up did not draw its idle duration.
    brain.step(0.1, input, random);
    EXPECT_EQ(brain.state, c.expected);
    EXPECT_NEAR(brain.position, c.expectedPosition, 1e-9);
  }
}

TEST(PetBrainStep, AFocusSessionWalksToTheEndSleepsAndWakesWhenItEnds) {
  ScriptedRandom random;
  // At 150 on a track of 400 the nearer end is 0, which is why the walk below goes backward.
  PetBrain brain = brainIn(PetState::idle, 5, 150, 400);
  const PetSignals session = signalsWith({&PetSignals::isFocusing});
  brain.step(0.1, signalsWith({&PetSignals::isFocusing, &PetSignals::isAway}), random);
  EXPECT_EQ(brain.state, PetState::sleep);  // asleep in place
  EXPECT_EQ(brain.position, 150);

  brain.step(0.1, session, random);  // away cleared: up and walking home
  EXPECT_EQ(brain.state, PetState::walk);
  EXPECT_EQ(brain.facing, PetFacing::backward);
  EXPECT_EQ(brain.walkTarget, 0);
  int frames = 0;
  // The frame limit keeps a walk that never arrives from hanging the test; the state check after
  // the loop then reports it.
  while (brain.state == PetState::walk && frames < 1000) {
    brain.step(0.1, session, random);
    ++frames;
  }
  EXPECT_EQ(brain.state, PetState::sleep);
  EXPECT_EQ(brain.position, 0);
  // The extra frame is the waking step, which already walked 2.4 points. 150 / 2.4 is 62.5, so
  // arrival takes 63 steps or 6.3 s against the ideal 6.25 s, and the tolerance allows for that
  // rounding up.
  EXPECT_NEAR((frames + 1) * 0.1, 150 / 24.0, 0.15);  // at 24 points a second

  // Already at the end, the pet must stay asleep while the session lasts and not set off again.
  brain.step(0.1, session, random);
  EXPECT_EQ(brain.state, PetState::sleep);
  // A draw at the top of the range makes the idle last 5 s, the longest it can be; a draw of 0
  // gives 2 s.
  random.closed(1);
  brain.step(0.1, {}, random);  // the session ended
  EXPECT_EQ(brain.state, PetState::idle);
  EXPECT_EQ(brain.duration, 5);
}

TEST(PetBrainStep, MoodsSwitchOnAgainstThePreviousStep) {
  const auto music = &PetSignals::isMusicPlaying;
  const auto hot = &PetSignals::isHot;
  const auto battery = &PetSignals::isLowBattery;
  const auto late = &PetSignals::isLateNight;
  const auto still = &PetSignals::reducesMotion;
  struct Case {
    const char* name;
    PetState from;
    double track;
    std::vector<Signal> before, now;
    // Scripts what the step should draw, in order: a duration for a dance or an idle, a direction
    // and then a distance for the tired walk. A null entry means the step must draw nothing.
    std::function<void(ScriptedRandom&)> draws;
    PetState expected;
  } cases[] = {
      {"music starts: dance at once",
       PetState::idle,
       400,
       {},
       {music},
       [](ScriptedRandom& r) { r.closed(0.5); },
       PetState::dance},
      {"two moods at once: the table's order",
       PetState::idle,
       400,
       {},
       {music, hot},
       [](ScriptedRandom& r) { r.closed(0.5); },
       PetState::hot},
      {"music that was already on is not new",
       PetState::idle,
       400,
       {music},
       {music},
       nullptr,
       PetState::idle},
      {"the current pose is not entered again",
       PetState::dance,
       400,
       {},
       {music},
       nullptr,
       PetState::dance},
      {"a new mood over another pose",
       PetState::dance,
       400,
       {music},
       {music, hot},
       [](ScriptedRandom& r) { r.closed(0); },
       PetState::hot},
      {"the music stopped: the dance ends",
       PetState::dance,
       400,
       {music},
       {},
       [](ScriptedRandom& r) { r.closed(0); },
       PetState::idle},
      {"low battery: a tired walk, ahead of drowsiness",
       PetState::sit,
       400,
       {},
       {battery},
       [](ScriptedRandom& r) { r.coin(true).closed(0); },
       PetState::tiredWalk},
      {"low battery without room: not even a yawn",
       PetState::sit,
       10,
       {},
       {battery},
       nullptr,
       PetState::sit},
      {"low battery while still: the yawn",
       PetState::sit,
       400,
       {},
       {battery, still},
       nullptr,
       PetState::sleepy},
      {"late night: a yawn", PetState::sit, 400, {}, {late}, nullptr, PetState::sleepy},
      {"late night while yawning", PetState::sleepy, 400, {}, {late}, nullptr, PetState::sleepy},
      {"moods leave timed poses alone",
       PetState::leash,
       400,
       {},
       {music, battery, late},
       nullptr,
       PetState::leash},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    // Calling an empty std::function throws, so rows without draws are skipped here.
    if (c.draws) c.draws(random);
    // The pose has 5 s to run and the step takes 0.1 s, so it cannot end by itself.
    PetBrain brain = brainIn(c.from, 5, 100, c.track);
    PetSignals before, now;
    for (Signal f : c.before) before.*f = true;
    for (Signal f : c.now) now.*f = true;
    // The step compares its signals with this stored mood, and only what is on now but was off
    // here counts as new. With music before and music plus heat now, just the heat is new, so the
    // dance gives way to it.
    brain.mood = moodFrom(before);
    brain.step(0.1, now, random);
    EXPECT_EQ(brain.state, c.expected);
  }
}

TEST(PetBrainStep, AMoodThatSwitchedOnWhileBusyIsNotNewAfterwards) {
  ScriptedRandom random;
  PetBrain brain = brainIn(PetState::leash, 10);
  const PetSignals music = signalsWith({&PetSignals::isMusicPlaying});
  // The leash ignores the music, but the step still records it as the current mood. Without that
  // record the music would look new as soon as the leash ends and would start a dance.
  brain.step(5, music, random);
  // The shortest idle, 2 s, still outlasts the 0.1 s step that follows, so that step cannot end it
  // and pick another pose.
  random.closed(0);
  brain.step(5, music, random);  // the leash ends into idle
  EXPECT_EQ(brain.state, PetState::idle);
  brain.step(0.1, music, random);
  EXPECT_EQ(brain.state, PetState::idle);  // no dance: only its weight grew
}

// The script stays empty until the final stop: switching between the two walks draws nothing and
// keeps the target, so the pet goes on to the same place at another speed.
TEST(PetBrainStep, WalkTurnsTiredInPlaceAndSlowsDown) {
  ScriptedRandom random;
  PetBrain brain = brainIn(PetState::walk, kForever, 100);
  brain.walkTarget = 300;
  brain.step(1, {}, random);
  EXPECT_EQ(brain.position, 124);
  const PetSignals battery = signalsWith({&PetSignals::isLowBattery});
  // The switch happens before the movement, so this whole second is walked at the tired 12 points
  // a second: 124 + 12 = 136. Elapsed starts again at 0 although the pet never stopped.
  brain.step(1, battery, random);
  EXPECT_EQ(brain.state, PetState::tiredWalk);
  EXPECT_EQ(brain.elapsed, 0);
  EXPECT_EQ(brain.duration, kForever);
  EXPECT_EQ(brain.walkTarget, 300);
  EXPECT_EQ(brain.position, 136);
  // With the battery signal gone the full speed is back in the same step: 136 + 24 = 160.
  brain.step(1, {}, random);
  EXPECT_EQ(brain.state, PetState::walk);
  EXPECT_EQ(brain.position, 160);
  // A still pet stops walking.
  random.closed(0);
  brain.step(0.1, signalsWith({&PetSignals::reducesMotion}), random);
  EXPECT_EQ(brain.state, PetState::idle);
}

TEST(PetBrainStep, TimedPosesAreHeldToTheirDurationThenFollowedUp) {
  struct Case {
    PetState state;
    double duration;
    PetState next;
    double nextDuration;
    // Number of closed draws the last step makes: one where the follow-up is idle, whose lowest
    // duration is 2 s, and none where the follow-up has a fixed duration.
    int draws;
  } cases[] = {
      {PetState::jump, 0.8, PetState::idle, 2, 1},
      {PetState::celebrate, 1.5, PetState::idle, 2, 1},
      {PetState::leash, 10, PetState::idle, 2, 1},
      {PetState::bedtime, 8.5, PetState::idle, 2, 1},
      {PetState::pounce, 0.5, PetState::idle, 2, 1},
      {PetState::shakeOff, 1, PetState::jump, 0.8, 0},
      {PetState::pickUpBall, 0.45, PetState::dropBall, 8, 0},  // already home
      {PetState::tiltAtBall, 2.5, PetState::chaseBall, 6, 0},
      {PetState::dig, 2, PetState::unearth, 1.8, 0},
      {PetState::catchTreat, 0.9, PetState::chew, 1.4, 0},
      {PetState::bath, 3, PetState::shakeOff, 1, 0},
      {PetState::watchBall, BallPhysics::airSeconds(56, 30), PetState::fetchBall, kForever, 0},
      {PetState::playDead, 2.5, PetState::jump, 0.8, 0},
      {PetState::watchButterfly, 1.5, PetState::chaseButterfly, 7, 0},
      {PetState::stretch, 2, PetState::sleepy, 3, 0},
  };
  // These signals stay on through the last step too, and the follow-up must still win: a jump ends
  // in idle, not in sleep, even with away set. Reduced motion is left out because it changes some
  // follow-ups.
  const PetSignals busy = signalsWith({&PetSignals::isAway, &PetSignals::isTyping,
                                       &PetSignals::isMusicPlaying, &PetSignals::isFocusModeOn});
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.state).toStdString());
    ScriptedRandom random;
    PetBrain brain = brainIn(c.state, c.duration);
    // With home where the pet already stands, pickUpBall can go straight to dropBall instead of
    // carrying the ball back first.
    brain.fetchHome = brain.position;
    brain.pounceFrom = brain.pounceTo = brain.position;
    brain.ballSpot = 300;
    int frames = 0;
    // Stops one step short of the end, so that the last step below can be cut to whatever time
    // remains.
    while (brain.elapsed + 0.05 < c.duration) {
      brain.step(0.05, busy, random);
      // An assertion that ends the test is needed: entering another state restarts elapsed, and
      // the loop would then measure the wrong pose.
      ASSERT_EQ(brain.state, c.state) << "left early at " << brain.elapsed;
      ++frames;
    }
    // Queued only now, so a draw made before the last step still finds an empty script and fails.
    for (int i = 0; i < c.draws; ++i) random.closed(0);
    brain.step(c.duration - brain.elapsed, busy, random);  // lands exactly on the duration
    EXPECT_EQ(brain.state, c.next);
    EXPECT_EQ(brain.duration, c.nextDuration);
    EXPECT_EQ(brain.elapsed, 0);
  }
}

TEST(PetBrainStep, TiltAndButterflyEndInASitOnAShortTrackOrWhenStill) {
  for (auto [state, duration] :
       {std::pair{PetState::tiltAtBall, 2.5}, std::pair{PetState::watchButterfly, 1.5}}) {
    // Each pair blocks the chase for one reason alone: a track too short with motion allowed, then
    // a long track with motion reduced.
    for (auto [track, still] : {std::pair{10.0, false}, std::pair{400.0, true}}) {
      ScriptedRandom random;
      // Position 5 lies inside both tracks, so the pet starts from the same place in each case.
      PetBrain brain = brainIn(state, duration, 5, track);
      PetSignals s;
      s.reducesMotion = still;
      brain.step(duration, s, random);
      EXPECT_EQ(brain.state, PetState::sit);
      EXPECT_EQ(brain.duration, 3);
    }
  }
}

TEST(PetBrainStep, OneHugeStepMakesExactlyOneTransition) {
  struct Case {
    const char* name;
    std::function<void(PetBrain&)> setup;
    // For the idle pet, 0.9 lies beyond idle's 0.15 plus walk's 0.6, so it picks sit, and the
    // closed draw then sets how long it sits.
    std::function<void(ScriptedRandom&)> draws;
    PetState next;
  } cases[] = {
      {"a timed pose", [](PetBrain& b) { b.enter(PetState::leash, 10); },
       [](ScriptedRandom& r) { r.closed(0); }, PetState::idle},
      {"an idle pet", [](PetBrain& b) { b.enter(PetState::idle, 3); },
       [](ScriptedRandom& r) { r.below(1, 0.9).closed(0); }, PetState::sit},
      {"a walk arrives",
       [](PetBrain& b) {
         // The target can be set before enter because enter leaves it alone.
         b.walkTarget = 300;
         b.enter(PetState::walk, kForever);
       },
       [](ScriptedRandom& r) { r.below(1, 0.1).closed(0); }, PetState::idle},
      {"a run", [](PetBrain& b) { b.run(); }, [](ScriptedRandom& r) { r.closed(0); },
       PetState::idle},
      {"a fall lands and gets up",
       [](PetBrain& b) {
         b.pickUp();
         b.drop(100, 150);
       },
       [](ScriptedRandom& r) { r.closed(0); }, PetState::idle},
      {"a fetch arrives",
       [](PetBrain& b) {
         b.walkTarget = 300;
         b.enter(PetState::fetchBall, kForever);
       },
       nullptr, PetState::pickUpBall},
      {"a stalk runs out", [](PetBrain& b) { b.stalk(b.position + 200, 60); },
       [](ScriptedRandom& r) { r.closed(0); }, PetState::idle},
      {"a bird visit", [](PetBrain& b) { b.visit(VisitorKind::bird, 60); }, nullptr, PetState::sit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    PetBrain brain(100, 400);
    // The setups are given no random source, so the scripted draws can only be used up by the step
    // under test.
    c.setup(brain);
    const PetState before = brain.state;
    if (c.draws) c.draws(random);
    brain.step(1e6, {}, random);
    EXPECT_NE(brain.state, before);
    EXPECT_EQ(brain.state, c.next);
    EXPECT_EQ(brain.elapsed, 0);  // the rest of the step is dropped
    // At 24 points a second this step would carry a walk millions of points, so movement has to
    // stop at its target and stay within the track.
    EXPECT_GE(brain.position, 0);
    EXPECT_LE(brain.position, brain.track);
  }

  // A dash's outward leg ends within the step, but the dash itself goes on: it turns for home.
  ScriptedRandom random;
  PetBrain brain(100, 400);
  // The dash runs 90 points out, from 100 to 190, and then back to where it began. Each leg takes
  // one huge step, and no draw is scripted for either.
  brain.dash();
  brain.step(1e6, {}, random);
  EXPECT_EQ(brain.state, PetState::fastWalk);
  EXPECT_EQ(brain.position, 190);
  EXPECT_EQ(brain.walkTarget, 100);
  EXPECT_EQ(brain.facing, PetFacing::backward);
  // The stored way home is used up at the turn and becomes the walk target. With none left, the
  // next arrival ends the dash in a charged hop.
  EXPECT_FALSE(brain.fastWalkHome);
  brain.step(1e6, {}, random);
  EXPECT_EQ(brain.state, PetState::jump);
  EXPECT_TRUE(brain.isChargedHop);
  EXPECT_EQ(brain.position, 100);
}

TEST(PetBrainStep, ReducedMotionStopsWalksBellyRubsAndFallsAtTheNextStep) {
  const PetSignals still = signalsWith({&PetSignals::reducesMotion});
  struct Case {
    const char* name;
    std::function<void(PetBrain&)> setup;
  } cases[] = {
      {"a walk",
       [](PetBrain& b) {
         b.walkTarget = 300;
         b.enter(PetState::walk, kForever);
       }},
      {"a belly rub", [](PetBrain& b) { b.enter(PetState::bellyRub, 3.2); }},
      {"a fall",
       [](PetBrain& b) {
         b.pickUp();
         b.drop(100, 300);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    PetBrain brain(100, 400);
    c.setup(brain);
    // Stopping leads into idle, which draws its duration; that is the one draw each row makes.
    random.closed(0);
    // In 0.01 s none of the three could finish by itself: the walk has 200 points to go and the
    // belly rub lasts 3.2 s. The position must stay at 100, so the walk may not even take the 0.24
    // points of this step.
    brain.step(0.01, still, random);
    EXPECT_EQ(brain.state, PetState::idle);
    EXPECT_EQ(brain.position, 100);
  }
}
