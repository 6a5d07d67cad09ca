// The engine driving real pet views through their adapter.
#include <gtest/gtest.h>

#include "platform/Symbols.h"
#include "platform/fake/FakeWindowList.h"
#include "platform/layers/Engine.h"
#include "stage/PetViewReactionPet.h"
#include "tests/petview/PetViewHarness.h"
#include "tests/reactions/ReactionHarness.h"

namespace kibblet::testing {
namespace {

// Puts a real view, wrapped in its adapter, on a stage that otherwise uses fakes. The view shares
// the stage's clock and scheduler, so advancing the stage also moves the view's timers. The pet is
// registered in the constructor, before a test calls start().
struct ViewStage {
  ViewStage() {
    view = std::make_shared<PetView>(testPack(), 0.5, PetViewServices{stage.scheduler, stage.mono,
                                                                      random, pointer,
                                                                      platform::Symbols::shared()});
    view->setSize({kWidth, kHeight});
    view->setWalkway(DockEdge::bottom, false, walkwayOn(DockEdge::bottom));
    view->setActive(true);
    pet = std::make_shared<PetViewReactionPet>(view);
    stage.pets.push_back({QStringLiteral("test"), pet});
  }
  // Declared first because the layer engine below borrows its clock and scheduler: members are
  // built in this order and destroyed in reverse.
  Stage stage;
  layers::Engine engine{stage.mono, stage.scheduler};
  layers::Engine::Scope scope{engine};
  platform::FakePointerSource pointer;
  platform::SystemRandom random{7};
  std::shared_ptr<PetView> view;
  std::shared_ptr<PetViewReactionPet> pet;
};

TEST(PetViewPet, TheEngineDrivesAView) {
  ViewStage v;
  v.stage.start();
  EXPECT_TRUE(v.view->acceptsFiles());
  // Water reports whether the pet started drinking: a drinking pet does not start again.
  v.stage.engine.nudgeWater();
  EXPECT_EQ(v.view->brain().state, PetState::drinkWater);
  EXPECT_TRUE(v.stage.engine.bookkeeping().lastWater);
  EXPECT_FALSE(v.pet->drinkWater(std::nullopt));
  EXPECT_FALSE(v.pet->bedtime(std::nullopt));
  // Gives the drink time to end; the same bedtime request that was refused above is then accepted.
  v.stage.advance(5);
  EXPECT_TRUE(v.pet->bedtime(QStringLiteral("It's bedtime — time to wrap up?")));

  // The squint, on and ended by its timeout.
  v.stage.engine.squintAtLight();
  EXPECT_TRUE(v.view->isSquinting());
  v.stage.advance(6.1);
  EXPECT_FALSE(v.view->isSquinting());

  // Keycaps from a drumming pet.
  v.view->step();
  // Rendering after entering the state brings the view up to date before the engine asks for
  // sparks. Nothing is expected afterwards, so this only shows that the call completes on a real
  // view.
  v.view->brain().enter(PetState::drum, 10);
  v.view->render();
  v.stage.engine.sparkKeycaps();

  // Signals and the focus flag of the task bar.
  v.stage.focusTimer.start(25);
  // Starting the timer does not touch the view itself; the pass that runs here carries the flag to
  // it.
  v.stage.settle();
  EXPECT_TRUE(v.view->petSignals().isFocusing);
  EXPECT_TRUE(v.view->taskBar().isFocusing());
}

TEST(PetViewPet, EveryPreviewRunsOnAView) {
  ViewStage v;
  v.stage.start();
  for (Reaction r : allReactions()) {
    SCOPED_TRACE(toString(r).toStdString());
    // Previews start one second apart, so longer ones overlap with those that follow.
    v.stage.engine.preview(r);
    v.stage.advance(1);
  }
  v.stage.advance(10);
  // Once the last previews have run out, no signal may be left set.
  EXPECT_EQ(v.view->petSignals(), PetSignals{});
}

TEST(PetViewPet, AGoneViewIsLeftAlone) {
  ViewStage v;
  v.stage.start();
  v.stage.engine.contextMenu(v.pet);
  // Drops the fixture's reference while the adapter stays in the stage's pets, so the engine still
  // calls it. The adapter must not keep the view alive: it reports itself inactive and refuses
  // requests.
  v.view.reset();
  EXPECT_FALSE(v.pet->isActive());
  EXPECT_FALSE(v.pet->showButterfly());
  v.stage.engine.update();
  v.stage.engine.squintAtLight();
  v.stage.engine.preview(Reaction::holidays);
  // Lets timers started earlier come due with the view already gone.
  v.stage.advance(10);
}

}  // namespace
}  // namespace kibblet::testing
