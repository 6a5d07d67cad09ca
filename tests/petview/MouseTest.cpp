// The mouse state machine driven by synthetic events: clicks, carrying and falling, the tug of
// war, grabbing and throwing the ball, context clicks, hover petting, and file drops through
// Qt's drag-and-drop events.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <cmath>
#include <vector>

#include "pet/view/PetViewDrops.h"
#include "tests/petview/PetViewHarness.h"

namespace kibblet::testing {
namespace {

using layers::Point;

class MouseTest : public PetViewTest {
 protected:
  MouseTest() {
    view = makeView(DockEdge::bottom, true);
    view->onCare = [this](Care c) { cares.push_back(c); };
    view->onNeedsRoomChanged = [this] { ++roomReports; };
    scheduler.drain();
  }

  Point spriteCentre() const {
    const layers::Rect f = view->sprite().frame();
    return {f.midX(), f.midY()};
  }
  Point heldBall() const {
    const layers::Rect r =
        view->layer()->convertRect(view->ball().held().frame(), *view->ball().heldLayer);
    return {r.midX(), r.midY()};
  }
  // A press at `p` with the pointer there (no window: screen points are view points).
  void press(Point p) {
    pointAt(p, true);
    view->mouseDown(p, false);
  }
  void dragTo(Point p) {
    pointAt(p, true);
    view->mouseDragged(p);
  }
  void release() {
    pointer.buttons = 0;
    view->mouseUp(*pointer.point);
  }
  int count(Care c) const { return static_cast<int>(std::count(cares.begin(), cares.end(), c)); }

  std::unique_ptr<PetView> view;
  std::vector<Care> cares;
  int roomReports = 0;
};

TEST_F(MouseTest, AClickOnTheFrontHopsAndOnTheTailRunsAndEveryClickIsAPat) {
  enter(*view, PetState::sit, 30);
  view->brain().facing = PetFacing::forward;
  view->render();
  const layers::Rect f = view->sprite().frame();
  press({f.maxX() - 5, f.midY()});
  dragTo({f.maxX() - 3, f.midY() + 2});  // under 4 points: still a click
  release();
  EXPECT_EQ(view->brain().state, PetState::jump);
  EXPECT_EQ(count(Care::pet), 1);

  advance(2);
  enter(*view, PetState::sit, 30);
  press({view->sprite().frame().minX() + 5, f.midY()});  // the rear 28 %
  release();
  EXPECT_EQ(view->brain().state, PetState::run);
  EXPECT_EQ(count(Care::pet), 2);

  // A busy pet neither hops nor runs, and the click is still a pat.
  enter(*view, PetState::bath, 3);
  press(spriteCentre());
  release();
  EXPECT_EQ(view->brain().state, PetState::bath);
  EXPECT_EQ(count(Care::pet), 3);

  // Outside the pet nothing happens.
  press({5, 250});
  EXPECT_FALSE(view->pressPoint());
}

TEST_F(MouseTest, ADragCarriesThePetAndLettingGoAboveTheWalkwayMakesItFall) {
  const Point c = spriteCentre();
  press(c);
  EXPECT_TRUE(view->isGrabbing());
  dragTo({c.x + 50, c.y + 120});
  ASSERT_EQ(view->brain().state, PetState::dragged);
  EXPECT_TRUE(view->needsRoom());
  EXPECT_EQ(roomReports, 1);
  EXPECT_EQ(view->bubble().text(), QStringLiteral("Whoa! Put me down!"));
  EXPECT_TRUE(view->taskBar().layer()->isHidden());
  // The grab point stays under the pointer.
  advance(0.2);
  const Point grabbedAt = view->sprite().position();
  EXPECT_NEAR(grabbedAt.x, c.x + 50, 1.0);
  EXPECT_NEAR(grabbedAt.y, 40 + 120, 1.0);

  // Let go past the walkway's end: the fall also brings the pet back onto the walkway.
  dragTo({1300, c.y + 120});
  advance(0.1);
  release();
  EXPECT_EQ(view->brain().state, PetState::fall);
  EXPECT_NEAR(view->fallOffset(), (1300 - 200 - 30) - (1040 - 60), 1e-6);
  EXPECT_FALSE(view->pressPoint());
  advance(2);
  EXPECT_NE(view->brain().state, PetState::fall);
  EXPECT_EQ(view->fallOffset(), 0);
  EXPECT_FALSE(view->needsRoom());
  EXPECT_EQ(roomReports, 2);
}

TEST_F(MouseTest, ADragOnTheBallInTheMouthTugsAndPullingLongEnoughWinsTheBall) {
  enter(*view, PetState::bringBall, 30);
  view->brain().fetchHome = 0;
  const Point ball = heldBall();
  ASSERT_TRUE(view->hitTest(ball));
  press(ball);
  const double away = view->brain().facing == PetFacing::forward ? 1 : -1;
  dragTo({ball.x + 6 * away, ball.y});
  ASSERT_EQ(view->brain().state, PetState::tug);
  EXPECT_EQ(count(Care::tug), 1);
  EXPECT_EQ(view->bubble().text(), QStringLiteral("Grrr!"));

  // Let go early: the pet keeps the ball and says so.
  release();
  EXPECT_EQ(view->brain().state, PetState::bringBall);
  EXPECT_EQ(view->bubble().text(), QStringLiteral("Mine!"));

  // A drag on the mouth ball of a pet that cannot tug carries the pet instead.
  advance(0.1);
  const Point again = heldBall();
  press(again);
  view->step();
  view->brain().enter(PetState::fall, 1);  // not a state that tugs
  view->brain().carriesBall = true;
  view->render();
  dragTo({again.x, again.y + 40});
  EXPECT_EQ(view->brain().state, PetState::dragged);
  EXPECT_TRUE(view->brain().carriesBall);
}

TEST_F(MouseTest, APetPickedUpInATugKeepsTheBallInItsMouth) {
  enter(*view, PetState::tug, 2.4);
  view->brain().pickUp();
  EXPECT_TRUE(view->brain().carriesBall);
}

TEST_F(MouseTest, TheBallIsGrabbedOnlyFromThePawsAndThrownWithTheLastTenthOfASecond) {
  view->setWindowFrame(layers::Rect(0, 0, kWidth, kHeight));
  view->setScreenFrame(layers::Rect(0, 0, kWidth, kHeight));
  enter(*view, PetState::dropBall, 8);
  const Point ball = heldBall();
  press(ball);
  ASSERT_TRUE(view->isHoldingBall());
  EXPECT_EQ(view->brain().state, PetState::watchBall);
  EXPECT_TRUE(view->needsRoom());

  // Samples 0.05 s apart; the release sees the one at most 0.1 s old: 0.1 s and 20 points.
  const double along0 = ball.x;
  for (int i = 1; i <= 6; ++i) {
    clock.advance(0.05);
    dragTo({along0 + 10.0 * i, ball.y + 5.0 * i});
  }
  release();
  EXPECT_EQ(count(Care::fling), 1);
  const PetBrain& b = view->brain();
  EXPECT_EQ(b.state, PetState::watchBall);
  EXPECT_FALSE(b.isBallHeld);
  const double from = (along0 + 60 - 200);
  EXPECT_NEAR(b.throwFrom, from, 1e-9);
  EXPECT_NEAR(b.throwTo, from + 0.35 * 200, 1e-9);   // vAlong 200 points a second
  EXPECT_NEAR(b.throwArc, 0.06 * 100, 1e-9);         // vUp 100
  const double r = 0.075 * 46;
  EXPECT_NEAR(b.throwHeight, (ball.y + 30 - 40 - r), 1e-9);
  ASSERT_TRUE(b.throwWalls);
  EXPECT_NEAR(b.throwWalls->lo, std::min(0.0, -200 + r), 1e-9);
  EXPECT_NEAR(b.throwWalls->hi, kWidth - 200 - r, 1e-9);
  ASSERT_TRUE(b.throwCeiling);
  EXPECT_NEAR(*b.throwCeiling, kHeight - 40 - 2 * r, 1e-9);
  EXPECT_NEAR(b.ballSpot, from + 70, 1e-9);

  // In any other state the paw ball is no grab, and the press is no click on the pet either.
  advance(5);
  enter(*view, PetState::sit, 5);
  view->mouseDown({5, 250}, false);
  EXPECT_FALSE(view->isHoldingBall());
}

TEST_F(MouseTest, ABallReleasedWithoutMovingFallsStraightDown) {
  enter(*view, PetState::dropBall, 8);
  const Point ball = heldBall();
  press(ball);
  clock.advance(0.3);
  release();
  EXPECT_EQ(view->brain().throwArc, 0);
  EXPECT_DOUBLE_EQ(view->brain().throwTo, view->brain().throwFrom);
  // Without a window there is no screen: the dock's own ends are the walls.
  ASSERT_TRUE(view->brain().throwWalls);
  EXPECT_NEAR(view->brain().throwWalls->lo, 0.075 * 46, 1e-9);
  EXPECT_FALSE(view->brain().throwCeiling);
}

TEST_F(MouseTest, AControlClickOrARightClickOnThePetAsksForTheMenu) {
  std::vector<Point> menus;
  view->onContextClick = [&](Point p) { menus.push_back(p); };
  view->mouseDown(spriteCentre(), true);
  EXPECT_EQ(menus.size(), 1u);
  EXPECT_FALSE(view->pressPoint());
  view->rightMouseDown(spriteCentre());
  EXPECT_EQ(menus.size(), 2u);
  view->rightMouseDown({5, 250});
  view->mouseDown({5, 250}, true);
  EXPECT_EQ(menus.size(), 2u);
}

TEST_F(MouseTest, StrokingBackAndForthLeansInThenRubsTheBellyWithHearts) {
  enter(*view, PetState::idle, 30);
  const layers::Rect f = view->sprite().frame();
  double x = f.midX() - 20;
  double dir = 1;
  for (int i = 0; i < 400 && view->brain().state != PetState::bellyRub; ++i) {
    clock.advance(0.02);
    x += 4 * dir;
    if (x > f.midX() + 20 || x < f.midX() - 20) dir = -dir;
    view->pointerMoved({x, f.midY()});
  }
  EXPECT_EQ(view->brain().state, PetState::bellyRub);
  EXPECT_EQ(count(Care::bellyRub), 1);
  EXPECT_GT(count(Care::rubHeart), 0);
  EXPECT_EQ(view->bubble().text(), QStringLiteral("Ahh, right there!"));

  // Leaving the pet ends the stroking and takes the line down.
  view->pointerMoved({5, 250});
  EXPECT_FALSE(view->bubble().isShowing());
}

QMimeData* files(const QStringList& paths) {
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
  data->setUrls(urls);
  return data;
}

TEST_F(MouseTest, FilesDroppedOnThePetFeedItOnceAndAreNeverTouched) {
  const Point c = spriteCentre();
  const QPointF qt(c.x, kHeight - c.y);  // Qt's points are y down
  std::unique_ptr<QMimeData> two(files({"/nonexistent/a.txt", "/nonexistent/b.txt"}));

  // Entering anywhere is taken, so the moves come; each move answers for its place.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, two.get(), Qt::LeftButton,
                        Qt::NoModifier);
  answerDrag(*view, enter, kHeight);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
  QDragMoveEvent away(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, two.get(), Qt::LeftButton,
                      Qt::NoModifier);
  answerDrag(*view, away, kHeight);
  EXPECT_FALSE(away.isAccepted());
  QDragMoveEvent over(qt.toPoint(), Qt::CopyAction | Qt::MoveAction, two.get(), Qt::LeftButton,
                      Qt::NoModifier);
  answerDrag(*view, over, kHeight);
  EXPECT_TRUE(over.isAccepted());
  EXPECT_EQ(over.dropAction(), Qt::CopyAction);
  QMimeData onlyText;
  onlyText.setText(QStringLiteral("hello"));
  QDragEnterEvent textEnter(qt.toPoint(), Qt::CopyAction, &onlyText, Qt::LeftButton,
                            Qt::NoModifier);
  answerDrag(*view, textEnter, kHeight);
  EXPECT_FALSE(textEnter.isAccepted());

  QDropEvent drop(qt, Qt::CopyAction | Qt::MoveAction, two.get(), Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(takeDrop(*view, drop, kHeight));
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  EXPECT_EQ(view->brain().state, PetState::eat);
  EXPECT_EQ(count(Care::feed), 1);
  EXPECT_EQ(view->bubble().text(), QStringLiteral("Yum!"));

  // Outside the sprite, only text, only web links, or with files refused: no.
  QDropEvent outside(QPointF(5, 5), Qt::CopyAction, two.get(), Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(takeDrop(*view, outside, kHeight));
  QMimeData text;
  text.setText(QStringLiteral("hello"));
  QDropEvent textDrop(qt, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(takeDrop(*view, textDrop, kHeight));
  QMimeData web;
  web.setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
  QDropEvent webDrop(qt, Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(takeDrop(*view, webDrop, kHeight));
  view->setAcceptsFiles(false);
  QDragMoveEvent move(qt.toPoint(), Qt::CopyAction, two.get(), Qt::LeftButton, Qt::NoModifier);
  answerDrag(*view, move, kHeight);
  EXPECT_FALSE(move.isAccepted());
  EXPECT_EQ(count(Care::feed), 1);
}

}  // namespace
}  // namespace kibblet::testing

namespace kibblet::testing {
namespace {

TEST_F(MouseTest, OnlyThePetItsButtonsAndItsHeldBallTakeTheMouse) {
  const layers::Rect f = view->sprite().frame();
  EXPECT_TRUE(view->hitTest({f.midX(), f.midY()}));
  EXPECT_FALSE(view->hitTest({f.maxX() + 3, f.midY()}));  // no slop around the pet itself
  EXPECT_EQ(view->hitAreas().size(), 1u);

  enter(*view, PetState::dropBall, 8);
  const layers::Rect ball =
      view->layer()->convertRect(view->ball().held().frame(), *view->ball().heldLayer);
  // 6 points of slop around the ball, below the sprite's bottom edge.
  ASSERT_LE(ball.minY(), f.minY() + 1);
  EXPECT_TRUE(view->hitTest({ball.midX(), ball.minY() - 5}));
  EXPECT_FALSE(view->hitTest({ball.midX(), ball.minY() - 7}));
  EXPECT_EQ(view->hitAreas().size(), 2u);

  // The task bar shows while the pointer is over the pet, and its buttons take presses.
  view->setShowsTasks(true);
  ASSERT_FALSE(view->taskBar().layer()->isHidden());
  const auto& button = view->taskBar().buttons().front();
  const layers::Rect circle =
      view->layer()->convertRect(button.circle->frame(), *view->taskBar().layer());
  const layers::Point onButton{circle.midX(), circle.midY()};
  EXPECT_TRUE(view->hitTest(onButton));
  std::vector<PetTask> tasks;
  view->onTask = [&](const PetTask& t) {
    tasks.push_back(t);
    view->say(QStringLiteral("Here's a treat!"), 2);
  };
  view->mouseDown(onButton, false);
  EXPECT_EQ(tasks, std::vector<PetTask>{button.task});
  EXPECT_FALSE(view->pressPoint());
  // Hovering the buttons afterwards keeps the reply up instead of the button's title.
  view->setHoveredTask(view->taskBar().buttons()[1].task);
  EXPECT_TRUE(view->isShowingLine(QStringLiteral("Here's a treat!")));
  EXPECT_EQ(view->taskBar().highlighted(), view->taskBar().buttons()[1].task);

  // The pointer leaving the pet hides the bar and clears the hovered button.
  view->setShowsTasks(false);
  EXPECT_TRUE(view->taskBar().layer()->isHidden());
  EXPECT_FALSE(view->hoveredTask());
}

}  // namespace
}  // namespace kibblet::testing
