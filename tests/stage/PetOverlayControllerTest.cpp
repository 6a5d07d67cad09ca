/*
 * Drives the overlay controller through the fixture's panel, pointer, screens, lock and scheduler,
 * and reads the results back from the panel's frame, region and visibility and from the pets'
 * views. State the controller must find at construction, such as a squad or earlier treat
 * requests, is set before make(). Later changes to settings, treats or the lock are checked after
 * the scheduler has run, while pointer moves made with pointAt() are checked directly.
 */
#include "tests/stage/ControllerFixture.h"

namespace kibblet {
namespace {

using ControllerTest = ControllerFixture;

TEST_F(ControllerTest, ThePanelCoversTheDockWithTheHeadroomAndThePetsWalkOnItsTopEdge) {
  make();
  ASSERT_TRUE(panel->visible);
  // The work area's dock spans the bottom edge, 80 points high; regular pets add 192 points.
  EXPECT_EQ(panel->frame, Rect(0, 0, 1440, 80 + headroom(settings.petSize())));
  ASSERT_EQ(controller->members().size(), 1u);
  EXPECT_TRUE(pet().isActive());
  EXPECT_EQ(pet().walkway(), (Walkway{{0, 80}, {1440, 80}}));
  EXPECT_EQ(pet().sizeScale(), scale(settings.petSize()));
  EXPECT_TRUE(panel->region.empty()) << "no pointer over a pet: every click goes through";
}

TEST_F(ControllerTest, ASquadStartsItsPetsAtAHalfAQuarterAndThreeQuartersAndReusesViews) {
  settings.setSquad({"a", "b", "c", "d"});
  make();
  ASSERT_EQ(controller->members().size(), 4u);
  // The fourth pet starts at the middle again, like the first.
  const double expected[] = {0.5, 0.25, 0.75, 0.5};
  for (size_t i = 0; i < 4; ++i) {
    const PetBrain& brain = pet(i).brain();
    EXPECT_NEAR(brain.position / brain.track, expected[i], 1e-9) << i;
  }
  // Holding both pointers keeps the dropped view alive for the checks below. Pet b moves from
  // index 1 to index 0, so the view has to follow the pet's id and not its place in the squad.
  std::shared_ptr<PetView> kept = controller->members()[1].view;
  std::shared_ptr<PetView> dropped = controller->members()[0].view;
  settings.setSquad({"b", "e"});
  scheduler.drain();
  ASSERT_EQ(controller->members().size(), 2u);
  EXPECT_EQ(controller->members()[0].view, kept) << "a pet that stays keeps its view";
  EXPECT_FALSE(dropped->isActive());
  EXPECT_EQ(dropped->layer()->superlayer(), nullptr);
}

TEST_F(ControllerTest, HiddenPetsFullScreenAndNoScreenOrderThePanelOut) {
  make();
  settings.setPetVisible(false);
  scheduler.drain();
  EXPECT_FALSE(panel->visible);
  EXPECT_FALSE(pet().isActive());
  settings.setPetVisible(true);
  scheduler.drain();
  EXPECT_TRUE(panel->visible);
  EXPECT_TRUE(pet().isActive());

  screens.change({});
  scheduler.advance(1);
  EXPECT_FALSE(panel->visible) << "no screen, no dock layout";
}

TEST_F(ControllerTest, APetThatNeedsRoomGrowsThePanelToTheScreen) {
  make();
  const double frameChanges = panel->frameChanges;
  // Picked up: the press on the pet, then a drag past the threshold.
  const Point p = onPet();
  pointAt(p);
  panel->onMouse({platform::PanelMouseEvent::Kind::press, p - panel->frame.origin, p, false});
  // The pointer moves 30 points right and 40 up, 50 points in a straight line.
  pointAt({p.x + 30, p.y + 40}, true);
  panel->onMouse({platform::PanelMouseEvent::Kind::drag,
                  Point{p.x + 30, p.y + 40} - panel->frame.origin, {p.x + 30, p.y + 40}, false});
  scheduler.drain();
  ASSERT_TRUE(pet().needsRoom());
  EXPECT_EQ(panel->frame, kScreen.frame);
  EXPECT_GT(panel->frameChanges, frameChanges);
  EXPECT_EQ(panel->region, std::vector<Rect>{Rect(0, 0, 1440, 900)})
      << "a carried pet keeps the pointer wherever it goes";
}

TEST_F(ControllerTest, ThePanelTakesThePointerOnlyOverAPetAndOnlyChangesTheRegionWhenNeeded) {
  make();
  // For regular pets the panel ends at 80 + 192 = 272 points, so y = 600 lies well above it.
  pointAt({5, 600});
  EXPECT_TRUE(panel->region.empty());
  pointAt(onPet());
  ASSERT_FALSE(panel->region.empty());
  EXPECT_EQ(panel->region, pet().hitAreas());
  EXPECT_EQ(controller->hoveredPet().get(), &pet());
  EXPECT_FALSE(controller->hoverLine().isEmpty());
  EXPECT_TRUE(pet().isShowingLine(controller->hoverLine()));
  const int changes = panel->regionChanges;
  // The pointer has not moved since the last update, so the same region comes out and the write
  // counter must stand still.
  controller->updatePointer();
  EXPECT_EQ(panel->regionChanges, changes) << "an unchanged region is not written again";
  pointAt({5, 600});
  EXPECT_TRUE(panel->region.empty());
  EXPECT_EQ(controller->hoveredPet(), nullptr);
  EXPECT_FALSE(pet().showsTasks());
}

TEST_F(ControllerTest, APressElsewhereIsFollowedEvery50msWhileTheButtonStaysDown) {
  make();
  pointAt({5, 600});
  // The button goes down away from the pet, so no press reaches it and the controller has to
  // follow the pointer itself.
  pointAt({5, 601}, true);
  EXPECT_TRUE(controller->isDragTracking());
  const int reads = pointer.reads;
  scheduler.advance(0.5);
  EXPECT_GE(pointer.reads - reads, 10) << "fed about every 50 ms";
  // No event announces the release; the tracking has to notice it at one of its own reads.
  pointer.buttons = 0;
  scheduler.advance(0.1);
  EXPECT_FALSE(controller->isDragTracking());
}

TEST_F(ControllerTest, CareRequestsMadeBeforeTheControllerAreNotReplayed) {
  // These two set the count the controller starts from; only the third, made after it exists, is a
  // request to act on.
  treats.increment();
  treats.increment();
  make();
  EXPECT_NE(pet().brain().state, PetState::catchTreat);
  treats.increment();
  scheduler.drain();
  EXPECT_EQ(pet().brain().state, PetState::catchTreat);
}

TEST_F(ControllerTest, ALockedScreenStopsThePetsAndTheActivityMonitor) {
  make();
  ASSERT_TRUE(controller->activity().isRunning());
  lock.send(true);
  scheduler.drain();
  // Unlike hiding the pets, locking leaves the panel on screen and only stops what runs in it.
  EXPECT_TRUE(panel->visible);
  EXPECT_FALSE(pet().isActive());
  EXPECT_FALSE(controller->activity().isRunning());
  lock.send(false);
  scheduler.drain();
  EXPECT_TRUE(pet().isActive());
  EXPECT_TRUE(controller->activity().isRunning());
}

}  // namespace
}  // namespace kibblet
