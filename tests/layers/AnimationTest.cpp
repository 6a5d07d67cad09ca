// Presentation values of explicit animations at chosen times on the media clock.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/layers/Animation.h"
#include "platform/layers/Layer.h"
#include "tests/layers/LayerWorld.h"

namespace kibblet::layers {
namespace {

constexpr double pi = std::numbers::pi;

class AnimationTest : public testing::LayerWorld {
 protected:
  // Opacity shown `t` seconds after `start`.
  double opacityAt(double start, double t) { return layer.presentation(start + t).opacity; }

  // New for each test. Tests that loop over cases make their own layers, because an animation left
  // on this one would still show in the next case.
  Layer layer;
};

TEST_F(AnimationTest, TimingFunctionsFollowTheirCurves) {
  struct Case {
    const char* what;
    TimingFunction f;
    double t, expected;
  };
  // The functions map elapsed time to progress. Ease-in and ease-out mirror each other, so their
  // values at 0.5 add up to 1. The expected numbers are rounded to four places, hence the loose
  // tolerance below.
  const Case cases[] = {
      {"linear", TimingFunction::linear(), 0.3, 0.3},
      {"ease-in", TimingFunction::easeIn(), 0.5, 0.3153},
      {"ease-out", TimingFunction::easeOut(), 0.5, 0.6847},
      {"ease-in-ease-out", TimingFunction::easeInEaseOut(), 0.5, 0.5},
      {"ease-in-ease-out early", TimingFunction::easeInEaseOut(), 0.25, 0.1291},
      {"custom burst curve", TimingFunction(0.1, 0.7, 0.3, 1.0), 0.0, 0.0},
      {"custom burst curve at the end", TimingFunction(0.1, 0.7, 0.3, 1.0), 1.0, 1.0},
      {"default curve", TimingFunction::defaultCurve(), 0.5, 0.8024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.f(c.t), c.expected, 1e-3);
  }
  // The burst curve shoots off and settles: most of the way there at a third of the time.
  EXPECT_GT(TimingFunction(0.1, 0.7, 0.3, 1.0)(1.0 / 3), 0.75);
}

TEST_F(AnimationTest, BasicAnimationsRepeatReverseAndOffsetOnTheMediaClock) {
  struct Case {
    const char* what;
    double duration, repeat, offset;
    bool autoreverses;
    double t, expected;  // opacity animated 0 -> 1, model opacity 0.5
  };
  // A repeat count of 0 still plays one pass. An animation covers its start but not its end: at
  // exactly 2 s the model shows again. Reversing at 1.25 s is 0.25 into the way back, so 0.75. An
  // offset moves the place within the pass and not the end: 0.3 + 0.99 wraps to 0.29 while the
  // animation is still running.
  const Case cases[] = {
      {"half way", 2, 0, 0, false, 1, 0.5},
      {"before its start there is only the model", 2, 0, 0, false, -0.1, 0.5},
      {"after its end the model again", 2, 0, 0, false, 2, 0.5},
      {"second pass", 1, 2, 0, false, 1.25, 0.25},
      {"ends after the passes", 1, 2, 0, false, 2.01, 0.5},
      {"a fraction of a pass", 1, 1.5, 0, false, 1.4, 0.4},
      {"forever", 1, repeatForever, 0, false, 1000.25, 0.25},
      {"reversing", 1, 0, 0, true, 1.25, 0.75},
      {"a reversing pass takes twice the duration", 1, 0, 0, true, 1.99, 0.01},
      {"reversing forever", 1, repeatForever, 0, true, 2.5, 0.5},
      {"offset starts part way", 1, repeatForever, 0.3, false, 0, 0.3},
      {"offset wraps around", 1, repeatForever, 0.3, false, 0.8, 0.1},
      {"offset keeps the active length", 1, 0, 0.3, false, 0.99, 0.29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Layer l;
    l.setOpacity(0.5);
    BasicAnimation a("opacity", 0.0, 1.0);
    a.duration = c.duration;
    a.repeatCount = c.repeat;
    a.timeOffset = c.offset;
    a.autoreverses = c.autoreverses;
    const double start = now();
    l.addAnimation(a, "fade");
    // The presentation is worked out for whatever time is asked, even one before the start, so the
    // clock does not have to move.
    EXPECT_NEAR(l.presentation(start + c.t).opacity, c.expected, 1e-9);
    EXPECT_EQ(l.opacity(), 0.5);  // the model never changes
  }
}

TEST_F(AnimationTest, BeginTimeWithBackwardsFillHoldsTheFirstValue) {
  struct Case {
    FillMode fill;
    double beforeStart;
  };
  // Before the begin time only a backwards or both fill shows the first value, 0.2; without one
  // the model's 1.0 shows.
  for (const Case& c :
       {Case{FillMode::backwards, 0.2}, Case{FillMode::removed, 1.0}, Case{FillMode::both, 0.2}}) {
    Layer l;
    l.setOpacity(1);
    BasicAnimation a("opacity", 0.2, 0.8);
    a.duration = 1;
    // Begin times on a layer are absolute media times, so the start is built from now(). The
    // second check, at now() + 1.0, is then half way through the pass: 0.5 between 0.2 and 0.8.
    a.beginTime = now() + 0.5;
    a.fillMode = c.fill;
    l.addAnimation(a, "flutter");
    EXPECT_NEAR(l.presentation(now()).opacity, c.beforeStart, 1e-9);
    EXPECT_NEAR(l.presentation(now() + 1.0).opacity, 0.5, 1e-9);
  }
}

TEST_F(AnimationTest, ForwardsFillIsKeptOnlyWhenNotRemovedOnCompletion) {
  Layer kept, removed;
  for (Layer* l : {&kept, &removed}) {
    BasicAnimation a("transform.scale", 0.0, 1.5);
    a.duration = 0.4;
    a.fillMode = FillMode::forwards;
    // The sole difference between the two layers: both fill forwards, but only one animation stays
    // attached after its end.
    a.removedOnCompletion = l == &removed;
    l->addAnimation(a, "pop");
  }
  // Moves the clock well past the 0.4 s so the engine can finish both animations; asking for a
  // later presentation would not remove anything.
  advance(1.0);
  EXPECT_EQ(kept.presentation().transform, AffineTransform::scale(1.5, 1.5));
  EXPECT_EQ(kept.animationKeys(), std::vector<std::string>{"pop"});
  EXPECT_TRUE(removed.presentation().transform.isIdentity());
  EXPECT_TRUE(removed.animationKeys().empty());
  // Holding the end value does not write it to the model, so removing "pop" would bring the layer
  // back to its identity transform.
  EXPECT_TRUE(kept.transform().isIdentity());
  EXPECT_FALSE(engine.isDriving());  // a kept, finished animation needs no more frames
}

TEST_F(AnimationTest, AGroupHeldAtItsEndHoldsItsMembersLastValues) {
  Layer l;
  AnimationGroup pop;
  KeyframeAnimation fade("opacity");
  // Without key times the values are spread evenly: the opacity stays at 1 for the first half and
  // falls to 0 in the second.
  fade.values = {1.0, 1.0, 0.0};
  pop.add(fade);                                     // the group's duration
  BasicAnimation grow("transform.scale", 0.2, 0.9);  // its own, the same
  grow.duration = 0.5;
  pop.add(grow);
  pop.duration = 0.5;
  pop.fillMode = FillMode::forwards;
  pop.removedOnCompletion = false;
  l.addAnimation(pop, "pop");
  // Far beyond the group's 0.5 s. The held group has to evaluate its members at their very end,
  // where a member treated as already over would give the model's value instead of its last one.
  advance(2.0);
  EXPECT_NEAR(l.presentation().opacity, 0.0, 1e-9);
  EXPECT_NEAR(l.presentation().transform.a, 0.9, 1e-9);
  EXPECT_NEAR(l.presentation().transform.d, 0.9, 1e-9);
}

TEST_F(AnimationTest, KeyframesUseKeyTimesAndSegmentTimingFunctions) {
  KeyframeAnimation fade("opacity");
  fade.values = {0.0, 1.0, 1.0, 0.0};
  // Key times are fractions of the duration, here 2 s, so the second key lies at 0.2 s. At 1.7 s
  // the fraction is 0.85, half way from 0.7 to 1, and the opacity is half way down.
  fade.keyTimes = {0, 0.1, 0.7, 1};
  fade.duration = 2;
  const double start = now();
  layer.addAnimation(fade, "fade");
  EXPECT_NEAR(opacityAt(start, 0.1), 0.5, 1e-9);
  EXPECT_NEAR(opacityAt(start, 0.2), 1.0, 1e-9);
  EXPECT_NEAR(opacityAt(start, 1.0), 1.0, 1e-9);
  EXPECT_NEAR(opacityAt(start, 1.7), 0.5, 1e-9);

  // The water drop: up with ease-out, down with ease-in.
  KeyframeAnimation drop("transform.translation.y");
  drop.values = {0.0, 10.0, 0.0};
  // One function per segment, each bending the time inside its own segment only. At 0.25 s the
  // first segment is half over and the drop stands at 10 * 0.6847; at 0.75 s it is at 10 - 10 *
  // 0.3153, the same height.
  drop.timingFunctions = {TimingFunction::easeOut(), TimingFunction::easeIn()};
  drop.duration = 1;
  layer.addAnimation(drop, "drop");
  auto ty = [&](double t) { return layer.presentation(start + t).transform.ty; };
  EXPECT_NEAR(ty(0.25), 10 * TimingFunction::easeOut()(0.5), 1e-6);
  EXPECT_NEAR(ty(0.75), 10 - 10 * TimingFunction::easeIn()(0.5), 1e-6);
  EXPECT_NEAR(ty(0.5), 10, 1e-9);
}

TEST_F(AnimationTest, CubicKeyframesPassSmoothlyThroughTheValues) {
  KeyframeAnimation stride("transform.rotation.z");
  stride.values = {0.0, 1.0, 0.0};
  stride.calculationMode = CalculationMode::cubic;
  stride.duration = 1;
  const double start = now();
  layer.addAnimation(stride, "stride");
  auto rotation = [&](double t) {
    const AffineTransform m = layer.presentation(start + t).transform;
    // Reads the angle back from the matrix; this works because nothing else scales or turns the
    // layer.
    return std::atan2(m.b, m.a);
  };
  EXPECT_NEAR(rotation(0.5), 1.0, 1e-9);
  // Level at the ends and the turning point: a quarter into the first half it has covered
  // 5/32 of the way, where a straight line would have covered a quarter.
  EXPECT_NEAR(rotation(0.125), 5.0 / 32, 1e-9);
  // The way back mirrors the way out: three quarters into the second half, 1 - (3 * 0.75² - 2 *
  // 0.75³) = 5/32 is left.
  EXPECT_NEAR(rotation(0.875), 5.0 / 32, 1e-9);
  EXPECT_LT(rotation(0.49), 1.0);
}

TEST_F(AnimationTest, PathsAreFollowedPacedOrSegmentBySegment) {
  Path track;
  track.moveTo({0, 0});
  track.lineTo({10, 0});
  track.lineTo({10, 30});
  KeyframeAnimation move("position");
  move.path = track;
  move.duration = 1;
  const double start = now();
  layer.addAnimation(move, "linear");
  // Linear: each segment takes the same time.
  EXPECT_EQ(layer.presentation(start + 0.25).position, (Point{5, 0}));
  // Half way through the second segment, so 15 of its 30 points, although that segment is three
  // times as long as the first.
  EXPECT_EQ(layer.presentation(start + 0.75).position, (Point{10, 15}));

  // Changing `move` does not touch the animation already on the layer; it has to be added again.
  // The clock has not moved, so `start` is also the start of the replacement.
  move.calculationMode = CalculationMode::paced;
  layer.addAnimation(move, "linear");  // replaces
  ASSERT_EQ(layer.animationKeys().size(), 1u);
  const Point half = layer.presentation(start + 0.5).position;
  EXPECT_NEAR(half.x, 10, 1e-6);
  EXPECT_NEAR(half.y, 10, 1e-6);  // 20 of the 40 points along

  // An orbit: the ellipse starts at its rightmost point and goes counter-clockwise, so a
  // quarter of the way round it is at the top.
  Path orbit;
  // The rectangle is centred on the origin, so the ellipse reaches 11 points to each side and 3.5
  // up and down.
  orbit.addEllipse({-11, -3.5, 22, 7});
  KeyframeAnimation round("position");
  round.path = orbit;
  round.calculationMode = CalculationMode::paced;
  round.duration = 0.6;
  round.repeatCount = repeatForever;
  round.timeOffset = 0.6 / 3;
  Layer star;
  star.addAnimation(round, "dizzy");
  auto at = [&](double t) { return star.presentation(start + t).position; };
  const Point third = at(0);  // the offset puts it a third of the way round
  EXPECT_LT(third.x, 0);
  EXPECT_GT(third.y, 0);
  // The offset adds 0.2 s, so a quarter turn (0.15 s) needs a time of -0.05 s. That is before the
  // start, where only the model shows, so one whole turn of 0.6 s is added: 0.55 + 0.2 wraps to
  // 0.15.
  const Point top = at(0.15 - 0.2 + 0.6);
  EXPECT_NEAR(top.x, 0, 1e-3);
  EXPECT_NEAR(top.y, 3.5, 1e-3);
  // 0.1 + 0.2 = 0.3 s is half a turn, the leftmost point.
  const Point left = at(0.1);
  EXPECT_NEAR(left.x, -11, 1e-3);
  EXPECT_NEAR(left.y, 0, 1e-3);
}

TEST_F(AnimationTest, PacedKeyValuesMoveAtEvenSpeed) {
  KeyframeAnimation move("position");
  move.values = {Point{0, 0}, Point{10, 0}, Point{10, 30}};
  // Pacing goes by distance: the legs are 10 and 30 points long, 40 in all. At 0.125 s 5 points
  // are done, and at 0.625 s 25, which is 15 up the second leg. With these key times the first
  // check would find x near 1.4.
  move.keyTimes = {0, 0.9, 1};  // ignored when paced
  move.calculationMode = CalculationMode::paced;
  move.duration = 1;
  const double start = now();
  layer.addAnimation(move, "paced");
  EXPECT_EQ(layer.presentation(start + 0.125).position, (Point{5, 0}));
  EXPECT_EQ(layer.presentation(start + 0.625).position, (Point{10, 15}));
}

TEST_F(AnimationTest, GroupMembersRunOnTheirOwnTimingInsideTheGroup) {
  auto holder = std::make_shared<Layer>();
  AnimationGroup g;
  g.duration = 1.2;
  BasicAnimation spin("transform.rotation.z", 0.0, 2 * pi);
  spin.duration = 0.6;
  spin.repeatCount = repeatForever;  // cut off by the group
  g.add(spin);
  BasicAnimation fade("opacity", 1.0, 0.0);  // no duration: the group's
  g.add(fade);
  BasicAnimation late("position.y", 0.0, 10.0);
  // Inside a group the begin time counts from the group's start, not from the media clock, so this
  // member runs from 0.5 s to 0.7 s.
  late.beginTime = 0.5;
  late.duration = 0.2;
  g.add(late);
  // Differs from the values that "position.y" runs through, so the model's y of -1 can be told
  // from the animation's first value of 0.
  holder->setPosition({3, -1});
  const double start = now();
  holder->addAnimation(g, "dizzy");
  auto at = [&](double t) { return holder->presentation(start + t); };

  // The fade has no duration of its own and spreads over the group's 1.2 s, so at 0.6 s it is half
  // done.
  EXPECT_NEAR(at(0.6).opacity, 0.5, 1e-9);
  const AffineTransform spun = at(0.75).transform;  // second pass of the spin, a quarter in
  EXPECT_NEAR(std::atan2(spun.b, spun.a), pi / 2, 1e-9);
  EXPECT_EQ(at(0.4).position, (Point{3, -1}));  // the late member has not started
  EXPECT_NEAR(at(0.6).position.y, 5, 1e-9);
  EXPECT_EQ(at(0.8).position, (Point{3, -1}));  // and has ended
  // After the group nothing runs, though the spin repeats forever.
  EXPECT_TRUE(at(1.2).transform.isIdentity());
  EXPECT_EQ(at(1.2).opacity, 1.0);

  // A repeating group replays its members; its timing function warps their time.
  g.repeatCount = 2;
  // The curve bends the time of each pass. At 0.3 s into the second pass the plain fraction is
  // 0.25, the eased one about 0.129, and the opacity about 0.871.
  g.timingFunction = TimingFunction::easeInEaseOut();
  // Same key and same time as before, so this replaces the first group and `start` still holds.
  holder->addAnimation(g, "dizzy");
  EXPECT_NEAR(at(1.2 + 0.3).opacity, 1 - TimingFunction::easeInEaseOut()(0.25), 1e-9);
}

TEST_F(AnimationTest, ComponentKeyPathsReplaceTheirPartAndCompose) {
  // The fan: a model rotation of -0.55 that its wave replaces while it runs.
  layer.setTransform(AffineTransform::rotation(-0.55));
  layer.setPosition({4, 5});
  const double start = now();
  // The middle of the wave is -0.55, equal to the model's rotation. If the animation were added to
  // the model instead of replacing its part, the angle at half time would be -1.1.
  BasicAnimation wave("transform.rotation.z", -0.85, -0.25);
  wave.duration = 1;
  layer.addAnimation(wave, "wave");
  BasicAnimation grow("transform.scale", 1.0, 3.0);
  grow.duration = 1;
  layer.addAnimation(grow, "grow");
  BasicAnimation rise("transform.translation.y", 0.0, 8.0);
  rise.duration = 1;
  layer.addAnimation(rise, "rise");
  BasicAnimation bob("position.y", 5.0, 15.0);
  bob.duration = 1;
  layer.addAnimation(bob, "bob");

  const LayerPresentation p = layer.presentation(start + 0.5);
  // All animations are half way: the translation at 4, the scale at 2. The translation stands
  // outermost, so it is neither turned nor scaled and ty stays exactly 4.
  const AffineTransform expected = AffineTransform::translation(0, 4) *
                                   AffineTransform::rotation(-0.55) * AffineTransform::scale(2, 2);
  EXPECT_NEAR(p.transform.a, expected.a, 1e-9);
  EXPECT_NEAR(p.transform.b, expected.b, 1e-9);
  EXPECT_NEAR(p.transform.c, expected.c, 1e-9);
  EXPECT_NEAR(p.transform.d, expected.d, 1e-9);
  EXPECT_NEAR(p.transform.ty, 4, 1e-9);
  // "position.y" replaces only y, half way from 5 to 15, and leaves the model's x.
  EXPECT_EQ(p.position, (Point{4, 10}));
  EXPECT_EQ(layer.transform(), AffineTransform::rotation(-0.55));

  // Scale components on a mirrored layer keep the mirror in the other axis.
  Layer wings;
  wings.setTransform(AffineTransform::scale(-1, 1));
  BasicAnimation flap("transform.scale.y", 1.0, 0.0);
  flap.duration = 1;
  wings.addAnimation(flap, "flap");
  // The animation squashes y to one half; a scale rebuilt without regard to the model would lose
  // the -1 in x and turn the wings round.
  const AffineTransform w = wings.presentation(start + 0.5).transform;
  EXPECT_NEAR(w.a, -1, 1e-9);
  EXPECT_NEAR(w.d, 0.5, 1e-9);

  // The bird's hop moves the sublayers.
  Layer bird;
  KeyframeAnimation hop("sublayerTransform.translation.y");
  hop.values = {0.0, 6.0, 0.0};
  hop.duration = 1;
  bird.addAnimation(hop, "hop");
  EXPECT_EQ(bird.presentation(start + 0.5).sublayerTransform, AffineTransform::translation(0, 6));
}

TEST_F(AnimationTest, WholeTransformKeyframesInterpolateByComponent) {
  KeyframeAnimation flicker("transform");
  // Five values make four segments of 0.15 s, so the two times checked, 0.075 and 0.225 s, are the
  // middles of the first and second.
  flicker.values = {AffineTransform::identity(), AffineTransform::scale(0.9, 1.12),
                    AffineTransform::rotation(0.1), AffineTransform::scale(1.05, 0.9),
                    AffineTransform::identity()};
  flicker.duration = 0.6;
  const double start = now();
  layer.addAnimation(flicker, "flicker");
  const AffineTransform a = layer.presentation(start + 0.075).transform;
  EXPECT_NEAR(a.a, 0.95, 1e-9);
  EXPECT_NEAR(a.d, 1.06, 1e-9);
  const AffineTransform b = layer.presentation(start + 0.225).transform;  // half way to the turn
  // Scale and angle are blended separately: half way from 0 to 0.1 in angle, half way from 0.9 to
  // 1 in x scale. Blending the matrix entries would give an angle near 0.0526 and fail the tight
  // tolerance.
  EXPECT_NEAR(std::atan2(b.b, b.a), 0.05, 1e-9);
  // The length of the first column is the x scale whatever the rotation.
  EXPECT_NEAR(std::hypot(b.a, b.b), 0.95, 1e-9);
}

TEST_F(AnimationTest, AddingUnderAKeyReplacesAndRemovalRestoresTheModel) {
  layer.setOpacity(0.3);
  BasicAnimation a("opacity", 0.0, 1.0);
  a.duration = 1;
  layer.addAnimation(a, "fade");
  BasicAnimation b("opacity", 1.0, 0.0);
  b.duration = 1;
  layer.addAnimation(b, "fade");
  BasicAnimation c("position", Point{0, 0}, Point{10, 10});
  c.duration = 1;
  layer.addAnimation(c, "move");
  EXPECT_EQ(layer.animationKeys(), (std::vector<std::string>{"fade", "move"}));
  // The second fade runs downwards, so a quarter in it shows 0.75; the one it replaced would show
  // 0.25.
  EXPECT_NEAR(layer.presentation(now() + 0.25).opacity, 0.75, 1e-9);

  layer.removeAnimation("fade");
  // The other key is still running: removing one animation hands only its own property back to the
  // model.
  EXPECT_EQ(layer.presentation(now() + 0.25).opacity, 0.3);
  EXPECT_EQ(layer.presentation(now() + 0.5).position, (Point{5, 5}));
  layer.removeAllAnimations();
  EXPECT_TRUE(layer.animationKeys().empty());
  EXPECT_EQ(layer.presentation(now() + 0.5).position, (Point{0, 0}));
}

TEST_F(AnimationTest, AnimationsThatDoNotFitAreRefused) {
  // Not every property or axis can be animated: bounds and a turn about x are refused, as is a
  // pair of end values of different types.
  EXPECT_THROW(layer.addAnimation(BasicAnimation("bounds", 0.0, 1.0), "x"), std::invalid_argument);
  EXPECT_THROW(layer.addAnimation(BasicAnimation("transform.rotation.x", 0.0, 1.0), "x"),
               std::invalid_argument);
  EXPECT_THROW(layer.addAnimation(BasicAnimation("opacity", Point{0, 0}, 1.0), "x"),
               std::invalid_argument);
  KeyframeAnimation k("opacity");
  k.values = {0.0, 1.0};
  // Three key times for two values, so the counts do not match. This animation and the next are
  // built outside the checks, which shows that it is adding them that throws.
  k.keyTimes = {0, 0.5, 1};
  EXPECT_THROW(layer.addAnimation(k, "x"), std::invalid_argument);
  KeyframeAnimation p("opacity");
  p.path = Path();
  EXPECT_THROW(layer.addAnimation(p, "x"), std::invalid_argument);
  // A refused animation leaves no trace under its key.
  EXPECT_TRUE(layer.animationKeys().empty());
}

TEST_F(AnimationTest, TheAnimationAsAddedIsACopy) {
  BasicAnimation a("opacity", 0.0, 1.0);
  a.duration = 1;
  AnimationGroup g;
  g.add(a);
  g.duration = 1;
  layer.addAnimation(a, "fade");
  // Changed only after both the layer and the group have taken `a`. If either still shared it, the
  // opacity would head for 0 over 100 s instead of showing 0.5 half a second in.
  a.duration = 100;
  a.toValue = 0.0;
  EXPECT_NEAR(layer.presentation(now() + 0.5).opacity, 0.5, 1e-9);
  Layer other;
  other.addAnimation(g, "group");
  // Emptying the list afterwards checks that the layer holds its own members and not the caller's
  // group.
  g.animations.clear();
  EXPECT_NEAR(other.presentation(now() + 0.5).opacity, 0.5, 1e-9);
}

TEST(AnimationLifetimeTest, ALayerMayOutliveTheEngineItWasAnimatedOn) {
  // Declared outside the inner block so that both layers outlive the first engine.
  Layer finished, running;
  BasicAnimation brief("opacity", 0.0, 1.0);
  brief.duration = 0.1;
  BasicAnimation endless("opacity", 0.0, 1.0);
  endless.repeatCount = repeatForever;
  {
    platform::ManualClock clock;
    platform::VirtualScheduler scheduler(clock);
    // Built on the clock and scheduler above it, which therefore have to be declared first: locals
    // are destroyed in reverse order, so the engine goes before them.
    Engine engine(clock, scheduler);
    Engine::Scope scope(engine);
    finished.addAnimation(brief, "brief");
    running.addAnimation(endless, "endless");
    // Ends the brief animation, while the endless one is still attached when the block closes and
    // its engine is destroyed.
    scheduler.advance(1);
    EXPECT_TRUE(finished.animationKeys().empty());
  }
  // Starts at 50 so that times on the new clock differ from those the layers saw on the first one.
  platform::ManualClock clock(50);
  platform::VirtualScheduler scheduler(clock);
  Engine engine(clock, scheduler);
  Engine::Scope scope(engine);
  // Removing an animation whose engine is gone must work without reaching for that engine.
  running.removeAnimation("endless");
  finished.addAnimation(brief, "again");
  running.addAnimation(brief, "again");
  // Half of the 0.1 s after the new start at 50, so the animation was timed by the second clock.
  EXPECT_NEAR(finished.presentation(50.05).opacity, 0.5, 1e-9);
  scheduler.advance(1);
  EXPECT_TRUE(running.animationKeys().empty());
  // With the brief animations over, nothing carried over from the first engine keeps the second
  // one running.
  EXPECT_FALSE(engine.isDriving());
}

}  // namespace
}  // namespace kibblet::layers
