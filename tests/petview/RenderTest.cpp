// Drawing a frame: the work done once per entered state, the frame chosen, which effects show
// for which states and signals, and the ball's, butterfly's and visitor's places per edge.
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "platform/layers/Transaction.h"
#include "tests/petview/PetViewHarness.h"

namespace kibblet::testing {
namespace {

using layers::Point;

// The sprite's effect layers, in the order the view adds them.
enum Effect {
  // The enumerators double as indices into the sprite's sublayers: heat is 0, heldBall is 20, and
  // kSpriteEffects is the count, 24. A layer added to or taken from the view needs the same change
  // at the same place here, or the names after it point at their neighbours.
  heat, offline, headphones, notes, leash, sniff, drive, dig, dugUpFile, beachball, juggling,
  outfitPiece, hat, hearts, diya, cake, bath, trick, waterBowl, pillow, heldBall, treat, shout,
  shades, kSpriteEffects
};
// Root layers above the sprite, in order.
constexpr size_t kFireworksLayer = 8;

// Returns the indices of the effects now visible, so a test can compare the exact set and catch an
// effect that should have stayed hidden as well as a missing one.
std::set<int> shownEffects(const PetView& view) {
  std::set<int> shown;
  const auto& subs = view.sprite().sublayers();
  // This catches a change in the number of layers but not in their order. It does not stop the
  // loop, so a count that is off may be followed by odd sets from the same view.
  EXPECT_EQ(subs.size(), static_cast<size_t>(kSpriteEffects));
  for (size_t i = 0; i < subs.size(); ++i) {
    // The held ball's container always shows; the ball in it comes and goes.
    const bool hidden = i == heldBall ? view.ball().held().isHidden() : subs[i]->isHidden();
    if (!hidden) shown.insert(static_cast<int>(i));
  }
  return shown;
}

TEST_F(PetViewTest, StateEntryCallbacksAndCareFollowTheirGates) {
  auto view = makeView();
  // Lists rather than flags, so that comparing a whole list also proves that nothing else was
  // reported and that nothing came twice.
  std::vector<PetState> entered;
  std::vector<Care> cares;
  view->onStateEntered = [&](PetState s) { entered.push_back(s); };
  view->onCare = [&](Care c) { cares.push_back(c); };
  EXPECT_EQ(view->drawnState(), PetState::idle);  // the first render recorded the state
  EXPECT_TRUE(entered.empty());

  // Inactive: no state callback, but the care still counts.
  view->brain().enter(PetState::bellyRub, 2);
  view->render();
  EXPECT_TRUE(entered.empty());
  EXPECT_EQ(cares, std::vector<Care>{Care::bellyRub});

  view->setActive(true);
  scheduler.drain();
  enter(*view, PetState::pickUpBall, 1);
  // The list holds this one state alone, so neither the inactive belly rub nor the activation
  // itself was reported late.
  EXPECT_EQ(entered, std::vector<PetState>{PetState::pickUpBall});
  EXPECT_EQ(cares.back(), Care::fetch);

  // The pounce that ends a preview of the chase is no care; a later one is.
  enter(*view, PetState::idle, 30);
  view->previewChase();
  ASSERT_EQ(view->brain().state, PetState::stalk);
  // The size is compared because the callback is expected to stay silent; the last entry is still
  // the fetch from the ball, which a wrongly repeated fetch would not reveal.
  const size_t before = cares.size();
  enter(*view, PetState::pounce, 0.6);
  EXPECT_EQ(cares.size(), before);
  // Passing through idle makes the next pounce a newly entered state; drawing pounce again while
  // it is already the drawn state would not count as an entry.
  enter(*view, PetState::idle, 2);
  enter(*view, PetState::pounce, 0.6);
  EXPECT_EQ(cares.back(), Care::pounce);
}

TEST_F(PetViewTest, LinesSaidOrDroppedOnEntry) {
  auto view = makeView(DockEdge::bottom, true);
  scheduler.drain();
  // The arrival line waits through the trot and is said at the hop.
  view->trotToBounce(0.9, PetView::ArrivalLine{"Over here!", 2});
  ASSERT_EQ(view->brain().state, PetState::trotToBounce);
  enter(*view, PetState::hopAtBounce, 1);
  EXPECT_TRUE(view->isShowingLine(QStringLiteral("Over here!")));

  // Entering run takes the bubble down at once.
  enter(*view, PetState::run, 2);
  EXPECT_FALSE(view->bubble().isShowing());

  // Another state drops an arrival line unsaid.
  enter(*view, PetState::idle, 30);
  view->trotToBounce(0.9, PetView::ArrivalLine{"Hey!", 2});
  enter(*view, PetState::sit, 3);
  // Goes straight to the state that would have spoken the line, so its absence shows that sit
  // dropped it rather than merely put it off.
  enter(*view, PetState::hopAtBounce, 1);
  EXPECT_FALSE(view->isShowingLine(QStringLiteral("Hey!")));

  // A sniffed drive says its line as the sniff begins and is cleared afterwards.
  enter(*view, PetState::idle, 30);
  view->sniffDrive(DriveKind::drive, QStringLiteral("A new drive!"), 0.9);
  ASSERT_EQ(view->brain().state, PetState::trotToBadge);
  enter(*view, PetState::sniff, 2);
  EXPECT_TRUE(view->isShowingLine(QStringLiteral("A new drive!")));
  // The drive's picture goes with the sniff, not with the line: the chew that follows has a line
  // of its own while the drive is already hidden.
  EXPECT_EQ(shownEffects(*view).count(drive), 1u);
  enter(*view, PetState::chew, 1.4);
  EXPECT_TRUE(view->isShowingLine(QStringLiteral("Yum!")));
  EXPECT_EQ(shownEffects(*view).count(drive), 0u);
  enter(*view, PetState::dropBall, 8);
  EXPECT_TRUE(view->isShowingLine(QStringLiteral("Again?")));
}

TEST_F(PetViewTest, TheWetShakePlaysTheSecondHalfAndABadTimeShowsTheFirstFrame) {
  const PetPack pack = testPack(4, 4);
  // Images are matched by cacheKey, which Qt keeps equal for copies sharing the same pixel data.
  // That is why one pack feeds both these frames and the view; a second call to testPack would
  // give equal pixels under other keys.
  const SpriteFrames frames(pack);
  auto view = makeView(DockEdge::bottom, false, pack);
  view->brain().enter(PetState::shakeOff, 1);
  view->brain().isFreshFromBath = true;
  view->render();
  ASSERT_TRUE(view->shownImage());
  EXPECT_EQ(view->shownImage()->cacheKey(),
            frames.animation(PetState::shakeOff)->frames[2]->cacheKey());
  // At 4 frames a second, 0.3 s is 1.2 frames, so one whole frame has passed. The second half of
  // four frames starts at index 2, and 2 + 1 gives 3.
  view->brain().elapsed = 0.3;  // frame 1 of the half: index 3
  view->render();
  EXPECT_EQ(view->shownImage()->cacheKey(),
            frames.animation(PetState::shakeOff)->frames[3]->cacheKey());

  // None of these times yields a usable frame number: converting NaN, infinity or 4e300 to an
  // integer is undefined in C++, and a negative time would index before the first frame. Each must
  // fall back to frame 0.
  for (double e : {std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity(), 1e300, -5.0}) {
    view->brain().enter(PetState::sit, 10);
    view->brain().elapsed = e;
    view->render();
    EXPECT_EQ(view->shownImage()->cacheKey(),
              frames.animation(PetState::sit)->frames[0]->cacheKey());
  }
}

TEST_F(PetViewTest, EffectsShowForTheirStatesAndSignals) {
  struct Case {
    const char* name;
    PetState state;
    PetSignals petSignals;
    std::optional<Holiday> holiday;
    std::optional<Outfit> outfit;
    bool birthday;
    bool squint;
    std::set<int> shown;
  };
  PetSignals none, phones, shouting;
  phones.isWearingHeadphones = true;
  shouting.isTyping = shouting.isCapsLockOn = true;
  // Several rows differ from a neighbour in one input to pin down which effect wins. Diwali alone
  // lights the lamp, but with a birthday the cake takes its place; a crown shows on a walk but not
  // in sleep or under headphones; squinting brings shades unless the outfit already has
  // sunglasses.
  const Case cases[] = {
      {"plain idle", PetState::idle, none, {}, {}, false, false, {}},
      {"hot", PetState::hot, none, {}, {}, false, false, {heat}},
      {"offline", PetState::offline, none, {}, {}, false, false, {offline}},
      {"trying headphones", PetState::headphones, none, {}, {}, false, false, {headphones}},
      {"dance", PetState::dance, none, {}, {}, false, false, {notes}},
      {"dance in headphones", PetState::dance, phones, {}, {}, false, false, {headphones, notes}},
      {"leash", PetState::leash, none, {}, {}, false, false, {leash}},
      {"sniff", PetState::sniff, none, {}, {}, false, false, {sniff}},
      {"dig", PetState::dig, none, {}, {}, false, false, {dig}},
      {"unearth", PetState::unearth, none, {}, {}, false, false, {dugUpFile}},
      {"chase the ball", PetState::chaseBall, none, {}, {}, false, false, {beachball}},
      {"juggle", PetState::juggle, none, {}, {}, false, false, {juggling}},
      {"bath", PetState::bath, none, {}, {}, false, false, {bath}},
      {"play dead", PetState::playDead, none, {}, {}, false, false, {trick}},
      {"drink", PetState::drinkWater, none, {}, {}, false, false, {waterBowl}},
      {"bedtime", PetState::bedtime, none, {}, {}, false, false, {pillow}},
      {"drum", PetState::drum, none, {}, {}, false, false, {}},
      {"drum shouting", PetState::drum, shouting, {}, {}, false, false, {shout}},
      {"ball at the paws", PetState::dropBall, none, {}, {}, false, false, {heldBall}},
      {"catch a treat", PetState::catchTreat, none, {}, {}, false, false, {treat}},
      {"birthday idle", PetState::idle, none, {}, {}, true, false, {cake, hat}},
      {"birthday walk", PetState::walk, none, {}, {}, true, false, {hat}},
      {"birthday on Diwali", PetState::sit, none, Holiday::diwali, {}, true, false, {cake, hat}},
      {"Diwali", PetState::sit, none, Holiday::diwali, {}, false, false, {diya}},
      {"Valentine's walk", PetState::walk, none, Holiday::valentines, {}, false, false, {hearts}},
      {"Valentine's sleep", PetState::sleep, none, Holiday::valentines, {}, false, false, {}},
      {"Christmas", PetState::idle, none, Holiday::christmas, {}, false, false, {hat}},
      {"bandana", PetState::idle, none, {}, Outfit::bandana, false, false, {outfitPiece}},
      {"crown", PetState::walk, none, {}, Outfit::crown, false, false, {hat}},
      {"crown asleep", PetState::sleep, none, {}, Outfit::crown, false, false, {}},
      {"crown in headphones", PetState::headphones, none, {}, Outfit::crown, false, false,
       {headphones}},
      {"squint", PetState::idle, none, {}, {}, false, true, {shades}},
      {"squint in sunglasses", PetState::idle, none, {}, Outfit::sunglasses, false, true,
       {outfitPiece}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new view, so no signal, outfit or effect is left over from the row before.
    auto view = makeView();
    view->setPetSignals(c.petSignals);
    view->setHoliday(c.holiday);
    view->setOutfit(c.outfit);
    view->setBirthday(c.birthday);
    view->setSquinting(c.squint);
    view->brain().enter(c.state, 10);
    view->render();
    EXPECT_EQ(shownEffects(*view), c.shown);
  }
}

TEST_F(PetViewTest, TheFlungBallRollsWithItsTravelOnEveryEdge) {
  for (DockEdge edge : {DockEdge::bottom, DockEdge::left, DockEdge::right}) {
    SCOPED_TRACE(static_cast<int>(edge));
    auto view = makeView(edge);
    PetBrain& b = view->brain();
    // Two seconds with one elapsed puts the ball in mid-flight, which the checks below rely on: it
    // must lie strictly between the throw's two ends.
    b.enter(PetState::watchBall, 2);
    b.throwFrom = 10;
    b.throwTo = 150;
    b.throwHeight = 0;
    b.throwArc = 20;
    b.elapsed = 1;
    const auto placement = view->ballPlacement(std::nullopt);
    ASSERT_TRUE(placement);
    ASSERT_EQ(placement->kind, BallEffect::Placement::Kind::loose);
    // The ball moved toward larger x (bottom) or y (sides); with the contact on the dock's side
    // it turns clockwise on the bottom and right edges and counter-clockwise on the left.
    const double expectedSign = edge == DockEdge::left ? 1 : -1;
    // Positive angles turn counter-clockwise, so multiplying by the expected sign lets one
    // comparison serve all three edges.
    EXPECT_GT(placement->angle * expectedSign, 0);
    const Point start = walkwayOn(edge).start;
    // Distance travelled is measured from the walkway's start, along x on the bottom and along y
    // on the sides, where x is the same at both ends.
    const double along = edge == DockEdge::bottom ? placement->at.x - start.x
                                                  : placement->at.y - start.y;
    EXPECT_GT(along, 10);
    EXPECT_LT(along, 150);
  }
}

TEST_F(PetViewTest, ABallFlungBetweenWallsReflects) {
  auto view = makeView();
  PetBrain& b = view->brain();
  b.enter(PetState::fetchBall, 10);  // the flight is over: at its end
  b.throwFrom = 0;
  b.throwTo = 250;
  // The target lies outside the walls, so the path is folded back: from 100 the remaining 150
  // leads to -50, and the wall at 0 turns that into 50. The view point is then 200 + 50 = 250.
  b.throwWalls = ClosedRange{0, 100};
  const auto placement = view->ballPlacement(std::nullopt);
  ASSERT_TRUE(placement);
  EXPECT_NEAR(placement->at.x - walkwayOn(DockEdge::bottom).start.x, 50, 1e-9);
}

TEST_F(PetViewTest, CompanionsStandOnTheWalkwayOfEachEdge) {
  // The two arguments are 30 points along the walkway and 10 points away from the dock. On the
  // right edge, away from the dock means toward smaller x, hence 1400 - 10.
  const struct {
    DockEdge edge;
    Point point;
  } cases[] = {
      {DockEdge::bottom, {200 + 30, 40 + 10}},
      {DockEdge::left, {40 + 10, 20 + 30}},
      {DockEdge::right, {1400 - 10, 20 + 30}},
  };
  for (const auto& c : cases) {
    auto view = makeView(c.edge);
    const Point p = view->visitorPoint(30, 10);
    EXPECT_DOUBLE_EQ(p.x, c.point.x);
    EXPECT_DOUBLE_EQ(p.y, c.point.y);
  }
}

TEST_F(PetViewTest, HolidayJumpsFireTheirBurstsOnlyWhenActiveAndMoving) {
  auto view = makeView(DockEdge::bottom, true);
  scheduler.drain();
  // Live bursts are counted as sublayers of this layer. The reference belongs to the view's tree,
  // so the view has to outlive it.
  const auto& fireworks = *view->layer()->sublayers().at(kFireworksLayer);
  view->setHoliday(Holiday::newYear);
  enter(*view, PetState::jump, 0.8);
  advance(0.01);
  EXPECT_EQ(fireworks.sublayers().size(), 1u);

  // Six shots 0.38 s apart.
  advance(2);
  view->launchFireworks(6, std::nullopt);
  // Bursts come and go, so the highest count over the samples is kept. The sixth shot leaves 5 ×
  // 0.38 = 1.9 s after the first, within the 2.5 s the loop covers, and three at once shows that
  // they overlap.
  size_t most = 0;
  for (int i = 0; i < 25; ++i) {
    advance(0.1);
    most = std::max(most, fireworks.sublayers().size());
  }
  EXPECT_GE(most, 3u);
  // Long enough for the last burst to end; an empty layer shows that finished bursts are removed
  // rather than left hidden.
  advance(3);
  EXPECT_EQ(fireworks.sublayers().size(), 0u);

  PetSignals still;
  still.reducesMotion = true;
  view->setPetSignals(still);
  view->launchFireworks(6, std::nullopt);
  // Half a second would include the first shots if any were launched, since they are 0.38 s apart.
  advance(0.5);
  EXPECT_EQ(fireworks.sublayers().size(), 0u);
}

// Whether some layer of the tree runs an animation under `key`.
bool animates(const layers::Layer& layer, const std::string& key) {
  for (const auto& k : layer.animationKeys()) {
    if (k == key) return true;
  }
  for (const auto& sub : layer.sublayers()) {
    if (animates(*sub, key)) return true;
  }
  return false;
}

TEST_F(PetViewTest, AFrameShowsAtOnceEvenInsideAnAnimatedTransaction) {
  auto view = makeView(DockEdge::right, true);
  scheduler.drain();
  view->brain().enter(PetState::offline, 10);
  view->brain().visit(VisitorKind::cat, 60);
  view->render();
  advance(0.5);
  {
    // Property changes made inside this scope would by default pick up its one-second animation.
    // Render has to switch that off for its own changes, or the sprite would glide and turn slowly
    // between frames.
    layers::Transaction outer;
    outer.setAnimationDuration(1);
    view->step();
    // Turning the pet round forces a new transform; without a real change there would be nothing
    // to animate and the checks below would pass for no reason.
    view->brain().facing = view->brain().facing == PetFacing::forward ? PetFacing::backward
                                                                         : PetFacing::forward;
    view->brain().position += 20;
    view->render();
  }
  // Checked once the outer transaction has closed, over the whole tree, so the offline effect and
  // the visiting cat are covered along with the sprite.
  EXPECT_FALSE(animates(*view->layer(), "transform"));
  EXPECT_FALSE(animates(*view->layer(), "opacity"));
}

}  // namespace
}  // namespace kibblet::testing

namespace kibblet::testing {
namespace {

// The view drawn alone, 2 pixels a point.
QImage picture(PetView& view) {
  // Draws the view's layer tree offscreen, without a window, at the view's own size in points.
  layers::Renderer renderer;
  renderer.setRootLayer(view.layer());
  renderer.setSize(view.size());
  renderer.setDevicePixelRatio(2);
  return renderer.renderImage();
}

TEST_F(PetViewTest, TheBirthdayHatBeatsTheHolidaysWhichBeatsTheOutfits) {
  struct Day {
    bool birthday;
    std::optional<Holiday> holiday;
    std::optional<Outfit> outfit;
  };
  auto draw = [&](const Day& d) {
    auto view = makeView();
    // Walking shows the birthday hat without the cake, which idle and sit would add, so the
    // pictures can differ by the hat alone.
    view->brain().enter(PetState::walk, 10);
    view->setBirthday(d.birthday);
    view->setHoliday(d.holiday);
    view->setOutfit(d.outfit);
    view->render();
    return picture(*view);
  };
  const QImage party = draw({true, {}, {}});
  // Equal pixels mean the lower-ranked hats leave no trace, not even beside or beneath the winner.
  EXPECT_EQ(draw({true, Holiday::christmas, Outfit::crown}), party);
  const QImage santa = draw({false, Holiday::christmas, {}});
  // The inequalities give the equalities their meaning: if all hats looked alike, or none were
  // drawn, the comparisons for rank would pass anyway.
  EXPECT_NE(santa, party);
  EXPECT_EQ(draw({false, Holiday::christmas, Outfit::crown}), santa);
  const QImage crown = draw({false, {}, Outfit::crown});
  EXPECT_NE(crown, santa);
  // Compared with a bare head, to show that the crown is really drawn when nothing outranks it.
  const QImage plain = draw({false, {}, {}});
  EXPECT_NE(crown, plain);
}

}  // namespace
}  // namespace kibblet::testing
