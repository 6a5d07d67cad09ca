// The frame loop: activation, the time fed to the brain, the pacing per state class, walkway
// moves, and the ends of a drag, a tug or a held ball whose mouse-up never came.
#include <cmath>
#include <limits>

#include "pet/view/FramePacing.h"
#include "tests/petview/PetViewHarness.h"

namespace kibblet::testing {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FramePacingTest, EveryStateHasOneClassOfTheRightSize) {
  int counts[3] = {};
  for (PetState s : allPetStates()) ++counts[static_cast<int>(framePacing(s))];
  EXPECT_EQ(counts[0], 29);
  EXPECT_EQ(counts[1], 8);
  EXPECT_EQ(counts[2], 22);
  EXPECT_EQ((livelyStates & pacedWalkingStates).size(), 0);
}

TEST_F(PetViewTest, TheFirstTurnOfAnActiveSpellOnlyRecordsTheTime) {
  auto view = makeView();
  enter(*view, PetState::sit, 100);
  clock.advance(3600);
  view->step();  // inactive: the brain stays where it was
  EXPECT_EQ(view->brain().elapsed, 0);

  view->setActive(true);
  scheduler.drain();  // the first turn
  EXPECT_EQ(view->brain().elapsed, 0);
  const double delay = view->nextFrameDelay();
  advance(delay);
  EXPECT_NEAR(view->brain().elapsed, delay, 1e-9);

  // An hour away and back: one frame interval, not an hour.
  view->setActive(false);
  EXPECT_FALSE(view->isLoopRunning());
  clock.advance(3600);
  view->setActive(true);
  scheduler.drain();
  advance(view->nextFrameDelay());
  EXPECT_LT(view->brain().elapsed, 2 * delay + 1e-9);
}

TEST_F(PetViewTest, AStallFeedsAQuarterSecondToAMovingPetAndAllOfItToACalmOne) {
  struct Case {
    PetState state;
    double fed;
  };
  for (const Case c : {Case{PetState::walk, 0.25}, Case{PetState::run, 0.25},
                       Case{PetState::sleep, 2}, Case{PetState::sit, 2}}) {
    SCOPED_TRACE(toString(c.state).toStdString());
    auto view = makeView(DockEdge::bottom, true);
    PetSignals away;
    away.isAway = c.state == PetState::sleep;  // the pet naps while the user is away
    view->setPetSignals(away);
    scheduler.drain();
    enter(*view, c.state, 100);
    view->brain().walkTarget = view->brain().track;
    const double before = view->brain().elapsed;
    clock.advance(2);
    view->step();
    EXPECT_NEAR(view->brain().elapsed - before, c.fed, 1e-9);
  }
}

TEST_F(PetViewTest, FramePacedStatesSleepUntilTheNextFrameTheEndOrBedtimesTurn) {
  auto view = makeView(DockEdge::bottom, false, testPack(2));
  struct Case {
    PetState state;
    double elapsed, duration, delay;
  };
  const Case cases[] = {
      {PetState::sit, 0.1, 10, 0.4},          // to the frame at 0.5 s
      {PetState::sit, 0.5, 10, 0.5},          // exactly on a frame: the next one
      {PetState::sit, 9.99, 10, 1.0 / 30},    // the end is near, but never under 1/30 s
      {PetState::sleep, 3.2, kInf, 0.3},      // an endless sleep wakes per frame
      {PetState::bedtime, 2.3, 8.5, 0.2},     // the sleepy picture gives way at 2.5 s
      {PetState::walk, 1, 10, 1.0 / 15},
      {PetState::jump, 0.2, 0.8, 1.0 / 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.state).toStdString());
    view->brain().enter(c.state, c.duration);
    view->brain().elapsed = c.elapsed;
    EXPECT_NEAR(view->nextFrameDelay(), c.delay, 1e-9);
  }
}

TEST_F(PetViewTest, ANappingPetWakesTheLoopOncePerSpriteFrame) {
  auto view = makeView(DockEdge::bottom, true, testPack(2));
  PetSignals away;
  away.isAway = true;
  view->setPetSignals(away);
  enter(*view, PetState::sleep, kInf);
  scheduler.drain();
  const int before = pointer.reads;  // every turn reads the buttons once
  advance(60);
  EXPECT_LE(pointer.reads - before, 121);
  EXPECT_GE(pointer.reads - before, 119);
}

TEST_F(PetViewTest, NewSignalsStepAndRestartTheLoopAtOnce) {
  auto view = makeView(DockEdge::bottom, true);
  PetSignals s;
  s.isAway = true;
  view->setPetSignals(s);
  enter(*view, PetState::sleep, kInf);
  advance(0.1);
  const double elapsed = view->brain().elapsed;
  clock.advance(0.1);
  s.isTyping = true;
  view->setPetSignals(s);
  EXPECT_GT(view->brain().elapsed, elapsed);
  EXPECT_TRUE(view->isLoopRunning());
}

TEST_F(PetViewTest, AWalkwayMovedAcrossTheDockHopsAndEases) {
  auto view = makeView(DockEdge::bottom, true);
  scheduler.drain();
  Walkway raised = walkwayOn(DockEdge::bottom);
  raised.start.y += 30;
  raised.end.y += 30;

  view->setWalkway(DockEdge::bottom, true, walkwayOn(DockEdge::bottom));  // unchanged
  EXPECT_FALSE(view->transition());
  view->setWalkway(DockEdge::bottom, true, raised);
  ASSERT_TRUE(view->transition());
  EXPECT_EQ(view->brain().state, PetState::jump);
  EXPECT_EQ(view->currentWalkway().start.y, 40);
  EXPECT_NEAR(view->nextFrameDelay(), 1.0 / 30, 1e-12);
  advance(0.5);
  EXPECT_FALSE(view->transition());
  EXPECT_EQ(view->currentWalkway(), raised);

  // Along the dock only, to another edge, or with reduced motion: no move is animated.
  Walkway along = raised;
  along.end.x += 50;
  view->setWalkway(DockEdge::bottom, true, along);
  EXPECT_FALSE(view->transition());
  PetSignals still;
  still.reducesMotion = true;
  view->setPetSignals(still);
  view->setWalkway(DockEdge::bottom, true, walkwayOn(DockEdge::bottom));
  EXPECT_FALSE(view->transition());
}

TEST_F(PetViewTest, DeactivatingEndsACarryATugAndAHeldBall) {
  auto view = makeView(DockEdge::bottom, true);
  int roomReports = 0;
  view->onNeedsRoomChanged = [&] { ++roomReports; };
  view->step();
  view->brain().pickUp();
  view->render();
  view->step();
  EXPECT_TRUE(view->needsRoom());
  view->setActive(false);
  EXPECT_EQ(view->brain().state, PetState::idle);  // landed where it was, no fall
  EXPECT_FALSE(view->needsRoom());
  EXPECT_EQ(roomReports, 2);
  EXPECT_FALSE(view->isLoopRunning());
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);

  // A ball in the user's hand is put down at the paws.
  view->setActive(true);
  enter(*view, PetState::dropBall, 8);
  const layers::Rect r =
      view->layer()->convertRect(view->ball().held().frame(), *view->ball().heldLayer);
  pointAt({r.midX(), r.midY()}, true);
  view->mouseDown({r.midX(), r.midY()}, false);
  ASSERT_TRUE(view->isHoldingBall());
  view->setActive(false);
  EXPECT_FALSE(view->isHoldingBall());
  EXPECT_FALSE(view->brain().isBallHeld);
  EXPECT_EQ(view->brain().state, PetState::dropBall);
  EXPECT_FALSE(view->needsRoom());
}

TEST_F(PetViewTest, AMouseUpLostOutsideTheWindowEndsTheDragOrTheBallOnTheNextTurn) {
  auto view = makeView(DockEdge::bottom, true);
  scheduler.drain();
  const layers::Rect f = view->sprite().frame();
  pointAt({f.midX(), f.midY()}, true);
  view->mouseDown({f.midX(), f.midY()}, false);
  pointAt({f.midX() + 10, f.midY() + 60}, true);
  view->mouseDragged(*pointer.point);
  ASSERT_EQ(view->brain().state, PetState::dragged);
  advance(0.1);
  EXPECT_EQ(view->brain().state, PetState::dragged);
  pointer.buttons = 0;  // released over another window
  view->tick();
  EXPECT_EQ(view->brain().state, PetState::fall);
  EXPECT_FALSE(view->pressPoint());

  advance(2);
  enter(*view, PetState::dropBall, 8);
  const layers::Rect r =
      view->layer()->convertRect(view->ball().held().frame(), *view->ball().heldLayer);
  pointAt({r.midX(), r.midY()}, true);
  view->mouseDown({r.midX(), r.midY()}, false);
  ASSERT_TRUE(view->isHoldingBall());
  pointer.buttons = 0;
  advance(0.1);
  EXPECT_FALSE(view->isHoldingBall());
  EXPECT_FALSE(view->brain().isBallHeld);
  EXPECT_EQ(view->brain().state, PetState::watchBall);
}

}  // namespace
}  // namespace kibblet::testing

namespace kibblet::testing {
namespace {

TEST_F(PetViewTest, DustRisesOnceInTheFrameAJumpLands) {
  auto view = makeView(DockEdge::bottom, true);
  scheduler.drain();
  const layers::Layer& dust = *view->layer()->sublayers().at(3);
  enter(*view, PetState::jump, 0.8);
  advance(0.6);
  EXPECT_EQ(dust.sublayers().size(), 0u);
  advance(0.1);  // past 0.64 s: the jump lands
  EXPECT_EQ(dust.sublayers().size(), 1u);
  advance(0.08);
  EXPECT_EQ(dust.sublayers().size(), 1u);  // once, not per frame

  PetSignals still;
  still.reducesMotion = true;
  view->setPetSignals(still);
  advance(1);
  enter(*view, PetState::jump, 0.8);
  advance(0.75);
  EXPECT_EQ(dust.sublayers().size(), 0u);
}

}  // namespace
}  // namespace kibblet::testing
