// The task bar's layout, hit testing, highlight, entrance, icons and press reporting, on a layer
// engine running on virtual time.
#include "pet/TaskBar.h"

#include <gtest/gtest.h>

#include "platform/Symbols.h"
#include "platform/layers/Layer.h"
#include "platform/layers/TimingFunction.h"
#include "platform/layers/Transaction.h"
#include "tests/layers/LayerWorld.h"

namespace kibblet {
namespace {

using layers::AffineTransform;
using layers::Point;
using layers::Rect;
using T = PetTask;

// Runs the bar on the layer engine of LayerWorld. Points given to the bar are in the host layer's
// coordinates, y up, so tests that hit or press a button call show() first.
class TaskBarTest : public layers::testing::LayerWorld {
 protected:
  // The bar shown at (100, 50) in a host layer.
  void show() {
    // The frame takes its size from the bar's current bounds, so a test that changes the tricks
    // rebuilds the buttons before showing the bar. With the origin at (100, 50), circle i spans x
    // from 102 + 36 * i to 132 + 36 * i and y from 52 to 82.
    host->addSublayer(bar.layer());
    bar.layer()->setFrame({{100, 50}, bar.layer()->bounds().size});
    bar.layer()->setHidden(false);
  }
  // The result refers to an entry in the bar's own list, so it has to be fetched again after
  // rebuildButtons().
  const TaskBar::Button& button(const PetTask& task) const {
    for (const auto& b : bar.buttons())
      if (b.task == task) return b;
    throw std::logic_error("no such button");
  }
  // Reads the horizontal scale at any time without moving the clock; this works as long as the
  // transform has no rotation.
  static double scaleOf(const layers::Layer& l, double at) {
    return l.presentation(at).transform.a;
  }
  // A circle at rest has no background colour at all, which counts here as alpha 0 so that the
  // fade can be compared as a number.
  static double backgroundAlpha(const layers::Layer& l, double at) {
    const auto c = l.presentation(at).backgroundColor;
    return c ? c->alphaF() : 0.0;
  }

  std::shared_ptr<layers::Layer> host = std::make_shared<layers::Layer>();
  TaskBar bar;
};

TEST_F(TaskBarTest, StartsHiddenWithTheDefaultRow) {
  EXPECT_TRUE(bar.layer()->isHidden());
  EXPECT_FALSE(bar.isFocusing());
  EXPECT_EQ(bar.highlighted(), std::nullopt);
  EXPECT_EQ(bar.scale(), 2);
  ASSERT_EQ(bar.buttons().size(), 8u);
  EXPECT_EQ(bar.buttons()[4].task, T::trick());
}

TEST_F(TaskBarTest, LayoutByLearnedTricks) {
  struct Case {
    std::vector<Trick> learned;
    size_t buttons;
    double width;
  };
  // The width is 36 * n - 2 for n buttons: 8 give 286, 9 give 322 and 10 give 358. A single
  // learned trick takes the place of the general one, so the row keeps its eight buttons.
  const Case cases[] = {
      {{}, 8, 286},
      {{Trick::highFive}, 8, 286},
      {{Trick::chaseTail, Trick::highFive}, 9, 322},
      {{Trick::chaseTail, Trick::playDead, Trick::highFive}, 10, 358},
  };
  bar.layer()->setBounds({-5, 7, 1, 1});  // the origin is kept
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    bar.setLearnedTricks(c.learned);
    // The setter comes first, since the rebuild makes the row from the tricks the bar then holds.
    bar.rebuildButtons();
    ASSERT_EQ(bar.buttons().size(), c.buttons);
    EXPECT_EQ(bar.layer()->bounds(), Rect(-5, 7, c.width, 34));
    EXPECT_EQ(bar.layer()->cornerRadius(), 17);
    EXPECT_EQ(bar.layer()->sublayers().size(), c.buttons);  // the old circles are gone
    const std::vector<PetTask> tasks = PetTask::list(c.learned);
    for (size_t i = 0; i < c.buttons; ++i) {
      const TaskBar::Button& b = bar.buttons()[i];
      EXPECT_EQ(b.task, tasks[i]);
      EXPECT_EQ(b.circle->superlayer(), bar.layer().get());
      // Each circle is 30 points wide with 6 points to the next and 2 points of capsule around the
      // row. The third, for example, spans 74 to 104.
      EXPECT_EQ(b.circle->frame(), Rect(36.0 * i + 2, 2, 30, 30));
      EXPECT_EQ(b.circle->cornerRadius(), 15);
      EXPECT_EQ(b.icon->superlayer(), b.circle.get());
      EXPECT_EQ(b.icon->frame(), Rect(0, 0, 30, 30));
      EXPECT_EQ(b.icon->contentsGravity(), layers::ContentsGravity::center);
    }
  }
}

TEST_F(TaskBarTest, HitTestingAtTheCircleEdges) {
  bar.setLearnedTricks({Trick::chaseTail, Trick::playDead, Trick::highFive});
  bar.rebuildButtons();
  show();
  struct Case {
    Point p;
    std::optional<PetTask> task;
  };
  // Hits are tested against the circle's square frame, so its corner counts although it lies
  // outside the round shape. The left and bottom edges belong to the frame, the right and top
  // edges do not: x = 102 hits and x = 132 misses.
  const Case cases[] = {
      {{102, 52}, T::treat()},      // the first circle's corner
      {{131.9, 81.9}, T::treat()},  // just inside its far corner
      {{132, 60}, std::nullopt},    // its right edge, on the capsule
      {{101, 60}, std::nullopt},    // 1 point left of it, on the capsule
      {{117, 51}, std::nullopt},    // 1 point below it
      {{117, 82}, std::nullopt},    // its top edge
      {{137, 60}, std::nullopt},    // 1 point before the second
      {{138, 60}, T::ball()},       // the second's left edge
      {{100 + 36 * 6 + 17, 67}, T::learned(Trick::highFive)},
      {{100 + 36 * 9 + 31.5, 67}, T::settings()},  // the last circle
      {{100 + 36 * 9 + 32, 67}, std::nullopt},     // past it, on the capsule
      {{90, 67}, std::nullopt},                    // outside the bar
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
    EXPECT_EQ(bar.taskAt(c.p), c.task);
  }
  // A hidden bar has no buttons to hit.
  bar.layer()->setHidden(true);
  // The same points are used again, so those that hit a button a moment ago must now miss.
  for (const Case& c : cases) EXPECT_EQ(bar.taskAt(c.p), std::nullopt);
}

TEST_F(TaskBarTest, AHighlightedCircleHitsOverItsGrownFrame) {
  show();
  bar.setHighlighted(T::bath());
  // Scaled 1.18 about its centre (189, 67): 35.4 points wide, from 171.3 to 206.7.
  EXPECT_EQ(bar.taskAt({171.5, 67}), T::bath());
  // At rest the bath circle ends at 204, so this point hits only because of the growth.
  EXPECT_EQ(bar.taskAt({206.5, 67}), T::bath());
  EXPECT_EQ(bar.taskAt({171.0, 67}), std::nullopt);
  // Hovering a point between the circles clears the highlight.
  bar.hover({100 + 36 * 3 + 1, 67});
  // The point is at x = 100 + 108 + 1 = 209, past the grown bath circle's edge at 206.7 and just
  // short of the next circle at 210.
  EXPECT_EQ(bar.highlighted(), std::nullopt);
}

TEST_F(TaskBarTest, HighlightAnimatesOverTwelveHundredthsOfASecond) {
  show();
  const double t0 = now();
  bar.hover({189, 67});
  ASSERT_EQ(bar.highlighted(), T::bath());
  const TaskBar::Button& bath = button(T::bath());
  const TaskBar::Button& ball = button(T::ball());
  // The model takes the highlighted style at once.
  ASSERT_TRUE(bath.circle->backgroundColor().has_value());
  // The highlighted background is the task's tint at 16 percent; the alpha checks below use the
  // same figure.
  QColor tint = T::bath().tint();
  tint.setAlphaF(0.16f);
  EXPECT_EQ(*bath.circle->backgroundColor(), tint);
  EXPECT_EQ(bath.circle->transform(), AffineTransform::scale(1.18, 1.18));
  EXPECT_EQ(bath.icon->opacity(), 1);
  EXPECT_EQ(ball.icon->opacity(), 0.85);
  EXPECT_EQ(ball.circle->backgroundColor(), std::nullopt);

  // The 0.06 second sample is half of the 0.12 second change. The default curve is not linear, so
  // the expected progress there comes from the curve itself.
  const double mid = layers::TimingFunction::defaultCurve()(0.5);
  struct Case {
    double at;
    double progress;
  };
  // The last sample, at 0.5 seconds, shows that the end values hold once the change is over.
  for (const Case& c : {Case{0, 0}, Case{0.06, mid}, Case{0.12, 1}, Case{0.5, 1}}) {
    SCOPED_TRACE(c.at);
    EXPECT_NEAR(scaleOf(*bath.circle, t0 + c.at), 1 + 0.18 * c.progress, 1e-3);
    EXPECT_NEAR(backgroundAlpha(*bath.circle, t0 + c.at), 0.16 * c.progress, 2e-3);
    EXPECT_NEAR(bath.icon->presentation(t0 + c.at).opacity, 0.85 + 0.15 * c.progress, 1e-3);
    EXPECT_NEAR(scaleOf(*ball.circle, t0 + c.at), 1, 1e-9);
  }

  // Moving to the neighbour: bath fades back while ball grows, both from now.
  advance(0.2);
  // The 0.2 seconds just passed are longer than the change, so bath goes back from its full 1.18
  // and not from somewhere on the way.
  const double t1 = now();
  bar.hover({153, 67});
  EXPECT_EQ(bar.highlighted(), T::ball());
  EXPECT_NEAR(scaleOf(*bath.circle, t1 + 0.06), 1 + 0.18 * (1 - mid), 1e-3);
  EXPECT_NEAR(scaleOf(*ball.circle, t1 + 0.06), 1 + 0.18 * mid, 1e-3);
  EXPECT_NEAR(bath.icon->presentation(t1 + 0.12).opacity, 0.85, 1e-9);
  EXPECT_NEAR(scaleOf(*ball.circle, t1 + 0.12), 1.18, 1e-9);

  // The same task again starts nothing: at t1 + 0.12 the change is done.
  advance(0.06);
  // This call comes at t1 + 0.06. A restarted change would run until t1 + 0.18 and still be short
  // of 1.18 at t1 + 0.12.
  bar.setHighlighted(T::ball());
  EXPECT_NEAR(scaleOf(*ball.circle, t1 + 0.12), 1.18, 1e-9);
  advance(0.5);
  // Finished animations must be removed, and with none left the engine stops driving frames.
  EXPECT_TRUE(ball.circle->animationKeys().empty());
  EXPECT_FALSE(engine.isDriving());
}

TEST_F(TaskBarTest, RebuildKeepsAHighlightWhoseButtonRemains) {
  bar.setLearnedTricks({Trick::highFive});
  bar.rebuildButtons();
  bar.setHighlighted(T::learned(Trick::highFive));
  // Lets the highlight's own animation end, so that any animation found after the rebuild comes
  // from the rebuild.
  advance(0.5);

  bar.setLearnedTricks({Trick::chaseTail, Trick::highFive});
  {
    // Even when the caller animates its own changes.
    layers::Transaction t;
    // If the rebuild took over this duration, the new circles would grow into their highlighted
    // look over 0.3 seconds.
    t.setAnimationDuration(0.3);
    bar.rebuildButtons();
  }
  EXPECT_EQ(bar.highlighted(), T::learned(Trick::highFive));
  // Looked up only now, because the rebuild replaced the circles.
  const TaskBar::Button& kept = button(T::learned(Trick::highFive));
  EXPECT_EQ(kept.circle->transform(), AffineTransform::scale(1.18, 1.18));
  // New buttons take their look at once.
  EXPECT_NEAR(scaleOf(*kept.circle, now()), 1.18, 1e-9);
  for (const auto& b : bar.buttons()) {
    EXPECT_TRUE(b.circle->animationKeys().empty());
    EXPECT_TRUE(b.icon->animationKeys().empty());
  }

  bar.setLearnedTricks({Trick::chaseTail});
  bar.rebuildButtons();
  // The high five button has left the row, so its highlight goes with it and no button keeps the
  // highlighted style.
  EXPECT_EQ(bar.highlighted(), std::nullopt);
  for (const auto& b : bar.buttons()) {
    EXPECT_EQ(b.circle->backgroundColor(), std::nullopt);
    EXPECT_EQ(b.icon->opacity(), 0.85);
  }
}

TEST_F(TaskBarTest, PressReportsTheTaskUnderThePoint) {
  std::vector<PetTask> chosen;
  bar.onTask = [&](const PetTask& t) { chosen.push_back(t); };
  EXPECT_EQ(bar.press({117, 67}), std::nullopt);  // hidden: nothing
  show();
  // This is the middle of the eighth circle: 100 + 36 * 7 + 17 = 369.
  EXPECT_EQ(bar.press({100 + 36 * 7 + 17, 67}), T::settings());
  EXPECT_EQ(bar.press({133, 67}), std::nullopt);  // between two circles
  EXPECT_EQ(bar.press({100 + 36 * 4 + 17, 67}), T::trick());
  // Of the four presses only the two that hit a circle reach the callback, in the order they were
  // made.
  EXPECT_EQ(chosen, (std::vector<PetTask>{T::settings(), T::trick()}));
}

TEST_F(TaskBarTest, AppearFadesInAndRisesUnlessMotionIsReduced) {
  show();
  const double t0 = now();
  bar.appear(false);
  EXPECT_EQ(bar.layer()->animationKeys(), (std::vector<std::string>{"fade", "rise"}));
  // Samples the bar s seconds after the start without advancing the clock.
  const auto at = [&](double s) { return bar.layer()->presentation(t0 + s); };
  EXPECT_NEAR(at(0).opacity, 0, 1e-9);
  // The bar starts 4 points below its place, as y points up.
  EXPECT_NEAR(at(0).transform.ty, -4, 1e-9);
  // Halfway through a 0.16 second entrance: the fade is linear and gives 0.5, while the rise
  // follows the ease-out curve.
  EXPECT_NEAR(at(0.08).opacity, 0.5, 1e-9);
  EXPECT_NEAR(at(0.08).transform.ty, -4 * (1 - layers::TimingFunction::easeOut()(0.5)), 1e-6);
  EXPECT_GT(at(0.08).transform.ty, -2);  // ease-out: most of the rise is done
  advance(0.2);
  EXPECT_TRUE(bar.layer()->animationKeys().empty());
  EXPECT_EQ(bar.layer()->presentation().opacity, 1);
  EXPECT_TRUE(bar.layer()->presentation().transform.isIdentity());

  bar.appear(true);
  // With reduced motion the bar still fades in but does not move.
  EXPECT_EQ(bar.layer()->animationKeys(), std::vector<std::string>{"fade"});
}

TEST_F(TaskBarTest, IconsFollowFocusAndScale) {
  const TaskBar::Button& focus = button(T::focus());
  // Draws the symbol in the focus tint at 16 points, so whole images can be compared.
  const auto expected = [&](const char* symbol, double scale) {
    return platform::Symbols::shared().image(QString::fromLatin1(symbol), T::focus().tint(), 16,
                                             scale);
  };
  ASSERT_TRUE(focus.icon->contents());
  EXPECT_EQ(*focus.icon->contents(), expected("timer", 2));
  EXPECT_EQ(focus.icon->contents()->text(QStringLiteral("Description")),
            QStringLiteral("Focus for 25 minutes"));
  EXPECT_EQ(focus.icon->contentsScale(), 2);

  bar.setFocusing(true);
  bar.setScale(1.5);
  // The setters come first and refreshIcons() then redraws the icons in place. The buttons are not
  // rebuilt, so the focus reference taken above stays usable.
  bar.refreshIcons();
  ASSERT_TRUE(focus.icon->contents());
  // 16 points at 1.5 pixels per point make 24 pixels.
  EXPECT_EQ(focus.icon->contents()->size(), QSize(24, 24));
  EXPECT_EQ(*focus.icon->contents(), expected("stop.circle.fill", 1.5));
  EXPECT_EQ(focus.icon->contentsScale(), 1.5);
  for (const auto& b : bar.buttons()) {
    ASSERT_TRUE(b.icon->contents()) << b.task.title(true).toStdString();
    EXPECT_EQ(b.icon->contents()->text(QStringLiteral("Description")), b.task.title(true));
  }

  bar.setFocusing(false);
  bar.refreshIcons();
  // Only the focus state went back; the scale of 1.5 stays in force.
  EXPECT_EQ(*focus.icon->contents(), expected("timer", 1.5));
}

TEST_F(TaskBarTest, PlayDeadShowsTheSkull) {
  bar.setLearnedTricks({Trick::playDead});
  bar.rebuildButtons();
  const TaskBar::Button& b = button(T::learned(Trick::playDead));
  ASSERT_TRUE(b.icon->contents());
  // The 2 is the scale a new bar starts with.
  EXPECT_EQ(*b.icon->contents(), TaskBar::skullImage(T::learned(Trick::playDead).tint(), 2));
}

// The skull, read in its own y-up points: solid head and jaw, see-through eyes, nose and tooth
// gaps.
TEST(TaskBarSkull, HolesArePunchedThroughTheHead) {
  const QColor tint = T::learned(Trick::playDead).tint();
  const QImage skull = TaskBar::skullImage(tint, 4).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(skull.size(), QSize(64, 64));
  EXPECT_EQ(skull.text(QStringLiteral("Description")), QStringLiteral("Play dead"));
  const auto alphaAt = [&](double x, double y) {
    // Turns a y-up point of the 16 point square into a pixel of the 64 pixel image, whose rows run
    // downwards. The forehead at (8, 13.5) becomes pixel (32, 10), the one whose colour is read at
    // the end.
    return qAlpha(skull.pixel(static_cast<int>(x * 4), static_cast<int>((16 - y) * 4)));
  };
  struct Case {
    const char* where;
    double x, y;
    bool solid;
  };
  const Case cases[] = {
      {"forehead", 8, 13.5, true},      {"left eye", 5.5, 9, false},
      {"right eye", 10.5, 9, false},    {"between the eyes", 8, 9.5, true},
      {"nose", 8, 5.9, false},          {"cheek", 3, 9, true},
      {"left tooth gap", 7, 2, false},  {"middle tooth", 8, 2, true},
      {"right tooth gap", 9, 2, false}, {"below the jaw", 8, 0.5, false},
      {"beside the jaw", 3, 2, false},  {"above the head", 8, 15.8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // The points lie clear of the shapes' edges, where smoothing gives partial alpha, so exactly
    // 255 or 0 can be asked for.
    if (c.solid)
      EXPECT_EQ(alphaAt(c.x, c.y), 255);
    else
      EXPECT_EQ(alphaAt(c.x, c.y), 0);
  }
  const QRgb forehead = skull.pixel(32, 10);
  // One step of tolerance leaves room for rounding in the colour conversion.
  EXPECT_NEAR(qRed(forehead), tint.red(), 1);
  EXPECT_NEAR(qGreen(forehead), tint.green(), 1);
  EXPECT_NEAR(qBlue(forehead), tint.blue(), 1);
}

}  // namespace
}  // namespace kibblet
