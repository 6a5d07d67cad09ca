// The speech bubble (its size, its timing, its place above the pet and the task bar) and the
// actions' gates and lines.
#include <cmath>

#include "platform/layers/TextLayer.h"
#include "tests/petview/PetViewHarness.h"

namespace kibblet::testing {
namespace {

TEST_F(PetViewTest, TheBubbleFitsItsLineWithPadding) {
  auto view = makeView();
  const QString line = QStringLiteral("Hi, I'm Biscuit!");
  view->say(line, 2);
  // Measured with the bubble's own font, so the expected size follows whatever font the machine
  // has. The padding is 7 points on each side and 3 above and below, which makes the 14 and 6.
  const layers::Size text = layers::TextLayer::measure(PetView::bubbleFont(), 11, line);
  const layers::Layer& bubble = *view->bubble().layer;
  EXPECT_EQ(bubble.bounds().size,
            (layers::Size{std::ceil(text.width) + 14, std::ceil(text.height) + 6}));
  EXPECT_EQ(view->bubble().textLayer->frame(),
            layers::Rect(7, 3, std::ceil(text.width), std::ceil(text.height)));
  EXPECT_EQ(view->bubble().textLayer->fontSize(), 11);
  EXPECT_EQ(PetView::bubbleFont().weight(), QFont::Medium);
  EXPECT_EQ(bubble.cornerRadius(), 7);
  EXPECT_NEAR(bubble.backgroundColor()->alphaF(), 0.92, 1e-3);
  // A longer line makes a wider bubble: nothing wraps.
  view->say(line + line + line, 2);
  // Rounding up three times adds less than 3 points, which the 14 points of padding outweigh, so
  // the comparison holds for an unwrapped line.
  EXPECT_GT(bubble.bounds().width(), 3 * std::ceil(text.width));
  EXPECT_EQ(bubble.bounds().height(), std::ceil(text.height) + 6);
}

TEST_F(PetViewTest, ANewLineReplacesTheOldOneWithItsOwnTime) {
  auto view = makeView();
  view->say(QStringLiteral("first"), 3);
  advance(1);
  view->say(QStringLiteral("second"), 3);
  // The clock is now at 3.5 s: the first line would have ended at 3, the second, said at 1, ends
  // at 4. A timer left over from the first line would hide the second too early.
  advance(2.5);  // the first line's time is up; the second's is not
  EXPECT_TRUE(view->isShowingLine(QStringLiteral("second")));
  advance(0.6);
  EXPECT_FALSE(view->bubble().isShowing());
  EXPECT_EQ(view->bubble().text(), QStringLiteral("second"));  // hidden, not cleared

  view->say(QStringLiteral("Again?"), 8);
  // Neither a different case nor a trailing space counts as the same line, so both calls leave the
  // bubble up.
  view->hideBubbleIfShowing(QStringLiteral("again?"));
  view->hideBubbleIfShowing(QStringLiteral("Again? "));
  EXPECT_TRUE(view->bubble().isShowing());
  view->hideBubbleIfShowing(QStringLiteral("Again?"));
  EXPECT_FALSE(view->bubble().isShowing());
  // No line is not a match for a hidden bubble, although its old text is still there.
  EXPECT_FALSE(view->isShowingLine(std::nullopt));
}

TEST_F(PetViewTest, TheBubbleSitsAboveThePetAndTheBarInsideTheView) {
  auto view = makeView();
  view->say(QStringLiteral("Hello"), 2);
  const layers::Rect pet = view->sprite().frame();
  layers::Rect b = view->bubble().layer->frame();
  // The view's y axis points up, so "above the pet" means a larger y, 4 points past its top edge.
  EXPECT_DOUBLE_EQ(b.minY(), pet.maxY() + 4);
  EXPECT_DOUBLE_EQ(b.midX(), pet.midX());

  view->setShowsTasks(true);
  const layers::Rect bar = view->taskBar().layer()->frame();
  EXPECT_FALSE(view->taskBar().layer()->isHidden());
  EXPECT_DOUBLE_EQ(bar.minY(), pet.maxY() + 4);
  // The bubble already on screen moves up when the bar takes its place; no new say() is needed.
  EXPECT_DOUBLE_EQ(view->bubble().layer->frame().minY(), bar.maxY() + 4);

  // Near the view's right side the bubble is pushed left; wider than the view it starts at 0.
  view->setShowsTasks(false);
  view->step();
  view->brain().position = view->brain().track;
  // The position was written straight into the brain, so the sprite must be drawn there before
  // say() places the bubble over it.
  view->render();
  view->say(QString(80, QChar(0x77)), 2);
  b = view->bubble().layer->frame();
  EXPECT_DOUBLE_EQ(b.maxX(), kWidth);
  view->say(QString(400, QChar('w')), 2);
  // When both sides cannot fit, the left edge wins and the start of the line stays in view.
  EXPECT_DOUBLE_EQ(view->bubble().layer->frame().minX(), 0);
}

TEST_F(PetViewTest, ActionsRefuseABusyOrHushedPetSilently) {
  auto view = makeView(DockEdge::bottom, true);
  std::vector<Care> cares;
  view->onCare = [&](Care c) { cares.push_back(c); };
  scheduler.drain();

  enter(*view, PetState::chaseBall, 5);  // travelling: no treat
  view->giveTreat();
  EXPECT_EQ(view->brain().state, PetState::chaseBall);
  EXPECT_TRUE(cares.empty());

  enter(*view, PetState::fall, 5);
  view->celebrate(QStringLiteral("Woohoo!"));
  EXPECT_EQ(view->brain().state, PetState::fall);
  // Celebrating splits in two: the falling pet keeps its state, but the line is shown anyway.
  EXPECT_TRUE(view->isShowingLine(QStringLiteral("Woohoo!")));
  advance(3.9);
  EXPECT_TRUE(view->isShowingLine(QStringLiteral("Woohoo!")));

  enter(*view, PetState::sit, 30);
  PetSignals focusing;
  focusing.isFocusing = true;
  view->setPetSignals(focusing);
  // The hush is set in the brain by a step, not by the signals alone.
  view->step();
  ASSERT_TRUE(view->brain().isHushed);
  // Sitting is a state that accepts actions, as the treat below shows, so only the hush can be the
  // reason for refusing the water.
  enter(*view, PetState::sit, 30);
  view->drinkWater(QStringLiteral("Sip?"));
  EXPECT_NE(view->brain().state, PetState::drinkWater);
  EXPECT_FALSE(view->isShowingLine(QStringLiteral("Sip?")));

  view->setPetSignals({});
  PetSignals still;
  still.reducesMotion = true;
  view->setPetSignals(still);
  enter(*view, PetState::sit, 30);
  view->giveTreat();
  EXPECT_EQ(view->brain().state, PetState::chew);
  // The list covers the whole test, so exactly one entry also proves that the refused actions
  // reported no care.
  EXPECT_EQ(cares, std::vector<Care>{Care::treat});
  EXPECT_DOUBLE_EQ(view->brain().duration, 1.4);

  // A wave with a line on a busy pet says nothing; on a waving pet it says it again.
  enter(*view, PetState::bath, 3);
  view->wave(QStringLiteral("Bye!"));
  EXPECT_FALSE(view->isShowingLine(QStringLiteral("Bye!")));
}

TEST_F(PetViewTest, IconTrotsAimAlongTheDockFromItsStart) {
  auto side = makeView(DockEdge::left, true);
  scheduler.drain();
  side->trotToBadge(0.25);  // 0.75 of the 260-point walkway, minus the pet on the way up
  ASSERT_EQ(side->brain().state, PetState::trotToBadge);
  // A side dock counts the fraction from the other end: 0.25 becomes 0.75, and 195 - 60 gives a
  // target of 135. The bottom dock below uses it directly, 0.25 * 1040 = 260.
  EXPECT_NEAR(side->brain().walkTarget, 0.75 * 260 - 60, 1e-9);
  auto bottom = makeView(DockEdge::bottom, true);
  scheduler.drain();
  bottom->trotToBadge(0.25);
  EXPECT_NEAR(bottom->brain().walkTarget, 0.25 * 1040, 1e-9);
}

TEST_F(PetViewTest, AFinishedScreenshotFlashesAndEndsThePoseSoon) {
  auto view = makeView(DockEdge::bottom, true);
  scheduler.drain();
  enter(*view, PetState::pose, 30);
  advance(1);
  view->finishScreenshot(true);
  // Compared with the brain's own elapsed time, which moves only on loop turns and may lag behind
  // the clock. The pose now ends after about 1.6 s instead of 30, while a failed screenshot ends
  // it at once.
  EXPECT_NEAR(view->brain().duration, view->brain().elapsed + 0.6, 1e-9);
  enter(*view, PetState::pose, 30);
  view->finishScreenshot(false);
  EXPECT_NE(view->brain().state, PetState::pose);
}

TEST_F(PetViewTest, TheSquintEndsAfterSixSeconds) {
  auto view = makeView();
  view->setSquinting(true);
  view->render();
  view->startSquintTimeout();
  advance(5.9);
  EXPECT_TRUE(view->isSquinting());
  advance(0.2);
  EXPECT_FALSE(view->isSquinting());
}

TEST_F(PetViewTest, TimedTasksEndQuietlyWithTheView) {
  auto view = makeView(DockEdge::bottom, true);
  scheduler.drain();
  view->say(QStringLiteral("bye"), 2);
  view->startSquintTimeout();
  view->launchFireworks(3, std::nullopt);
  // Destroys the view while its bubble, squint and fireworks are still pending. Ten seconds pass
  // the bubble's 2 and the squint's 6, so a callback that outlived the view would run here on
  // freed memory.
  view.reset();
  advance(10);  // nothing runs on the gone view
  SUCCEED();
}

}  // namespace
}  // namespace kibblet::testing
