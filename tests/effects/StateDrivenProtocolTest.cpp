// The state-driven protocol, checked the same way on every state-driven picture: rebuilt only
// when its inputs change, animations left running, still pictures without animations, hiding
// that drops the drawing (or keeps it, for the drive and the shout).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "effects/BathEffect.h"
#include "effects/DigEffect.h"
#include "effects/DriveEffect.h"
#include "effects/DugUpFileEffect.h"
#include "effects/HeadphonesEffect.h"
#include "effects/HeatEffect.h"
#include "effects/JuggleEffect.h"
#include "effects/LeashEffect.h"
#include "effects/MusicNotesEffect.h"
#include "effects/OfflineEffect.h"
#include "effects/PillowEffect.h"
#include "effects/ShoutEffect.h"
#include "effects/SniffEffect.h"
#include "effects/TrickEffect.h"
#include "effects/WaterBowlEffect.h"
#include "tests/effects/EffectHarness.h"

namespace kibblet {
namespace {

using effects::testing::animationCount;
using effects::testing::EffectTest;
using effects::testing::forEachLayer;
using layers::Layer;
using layers::Rect;

// One state-driven effect behind a common face.
struct Subject {
  // Tests own their subjects through a pointer to this base, so deleting one has to reach the
  // derived destructor and the effect inside it.
  virtual ~Subject() = default;
  virtual Layer& layer() = 0;
  virtual void show(bool still, const Rect& rect) = 0;
  virtual void hide() = 0;
};

// Wraps an effect of any type, whatever arguments its update takes: the two callbacks turn show
// and hide into the right call. The type must be default constructible and have a layer that can
// be dereferenced.
template <class E>
struct SubjectOf final : Subject {
  using Show = std::function<void(E&, bool, const Rect&)>;
  using Hide = std::function<void(E&)>;
  SubjectOf(Show s, Hide h) : showFn(std::move(s)), hideFn(std::move(h)) {}
  Layer& layer() override { return *effect.layer; }
  void show(bool still, const Rect& rect) override { showFn(effect, still, rect); }
  void hide() override { hideFn(effect); }
  E effect;
  Show showFn;
  Hide hideFn;
};

enum class Still {
  redraws,  // a change of the still flag alone rebuilds without loops
  ignored,  // no still input (never animated), or a key without it
};

// One row of the table. GoogleTest copies parameters, so a row holds a factory and not a subject,
// and each test makes its own effect from it.
struct Case {
  const char* name;
  std::function<std::unique_ptr<Subject>()> make;
  // When false, the tests do not ask the moving picture for animations.
  bool animates;          // the moving picture has animations
  Still still;            // what the still flag does
  bool hideKeepsDrawing;  // hiding only hides
};

// GoogleTest finds this by the argument's namespace and uses it to print the parameter in failure
// messages, in place of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The effect type cannot be deduced from these parameters, so callers name it, and their generic
// lambdas then convert to the exact function types. The factory captures the callbacks by value
// and can be called repeatedly, each time giving a new subject.
template <class E>
std::function<std::unique_ptr<Subject>()> subject(typename SubjectOf<E>::Show show,
                                                  typename SubjectOf<E>::Hide hide) {
  return [show, hide] { return std::make_unique<SubjectOf<E>>(show, hide); };
}

// Hiding passes an empty rectangle, so it must not depend on the size. The high five is the odd
// row: it animates and takes the still flag, yet a change of the flag alone does not rebuild it.
// The flag counts when the picture is first drawn. A new row needs a unique name of letters,
// digits or underscores, as it becomes part of the test's name.
const Case kCases[] = {
    {"bathTub",
     subject<BathEffect>([](auto& e, bool s, auto& r) { e.update(BathEffect::Mode::tub, s, r); },
                         [](auto& e) { e.update(std::nullopt, false, {}); }),
     true, Still::redraws, false},
    {"bathSparkles",
     subject<BathEffect>(
         [](auto& e, bool s, auto& r) { e.update(BathEffect::Mode::sparkles, s, r); },
         [](auto& e) { e.update(std::nullopt, false, {}); }),
     true, Still::redraws, false},
    {"dig",
     subject<DigEffect>([](auto& e, bool s, auto& r) { e.update(true, s, r); },
                        [](auto& e) { e.update(false, false, {}); }),
     true, Still::redraws, false},
    {"dugUpFile",
     subject<DugUpFileEffect>([](auto& e, bool s, auto& r) { e.update(true, s, r); },
                              [](auto& e) { e.update(false, false, {}); }),
     true, Still::redraws, false},
    {"drive",
     subject<DriveEffect>([](auto& e, bool, auto& r) { e.update(DriveKind::drive, r); },
                          [](auto& e) { e.update(std::nullopt, {}); }),
     false, Still::ignored, true},
    {"headphones",
     subject<HeadphonesEffect>(
         [](auto& e, bool, auto& r) { e.update(true, HeadphonesEffect::Pose::sitting, r); },
         [](auto& e) { e.update(false, HeadphonesEffect::Pose::sitting, {}); }),
     false, Still::ignored, false},
    {"leash",
     subject<LeashEffect>([](auto& e, bool, auto& r) { e.update(true, r); },
                          [](auto& e) { e.update(false, {}); }),
     false, Still::ignored, false},
    {"heat",
     subject<HeatEffect>([](auto& e, bool s, auto& r) { e.update(true, s, r); },
                         [](auto& e) { e.update(false, false, {}); }),
     true, Still::redraws, false},
    {"juggle",
     subject<JuggleEffect>([](auto& e, bool s, auto& r) { e.update(true, s, r); },
                           [](auto& e) { e.update(false, false, {}); }),
     true, Still::redraws, false},
    {"musicNotes",
     subject<MusicNotesEffect>([](auto& e, bool s, auto& r) { e.update(true, s, false, r, 2); },
                               [](auto& e) { e.update(false, false, false, {}, 2); }),
     true, Still::redraws, false},
    {"shout",
     subject<ShoutEffect>([](auto& e, bool s, auto& r) { e.update(true, std::nullopt, s, r); },
                          [](auto& e) { e.update(false, std::nullopt, false, {}); }),
     true, Still::redraws, true},
    {"sniff",
     subject<SniffEffect>([](auto& e, bool s, auto& r) { e.update(true, s, r); },
                          [](auto& e) { e.update(false, false, {}); }),
     true, Still::redraws, false},
    {"offline",
     subject<OfflineEffect>([](auto& e, bool s, auto& r) { e.update(true, s, r, 2, false); },
                            [](auto& e) { e.update(false, false, {}, 2, false); }),
     true, Still::redraws, false},
    {"pillow",
     subject<PillowEffect>([](auto& e, bool s, auto& r) { e.update(true, s, r); },
                           [](auto& e) { e.update(false, false, {}); }),
     true, Still::redraws, false},
    {"waterBowl",
     subject<WaterBowlEffect>([](auto& e, bool s, auto& r) { e.update(true, s, r); },
                              [](auto& e) { e.update(false, false, {}); }),
     true, Still::redraws, false},
    {"deadEyes",
     subject<TrickEffect>(
         [](auto& e, bool s, auto& r) { e.update(TrickEffect::Mode::deadEyes, s, r); },
         [](auto& e) { e.update(std::nullopt, false, {}); }),
     false, Still::ignored, false},
    {"highFive",
     subject<TrickEffect>(
         [](auto& e, bool s, auto& r) { e.update(TrickEffect::Mode::highFive, s, r); },
         [](auto& e) { e.update(std::nullopt, false, {}); }),
     true, Still::ignored, false},
};

// Every layer under the effect's layer, in tree order.
std::vector<const Layer*> drawing(const Layer& layer) {
  // Comparing two of these lists compares addresses, so equal lists mean the very same layers in
  // the same order. The pointers own nothing: after a rebuild, use an old list for comparison
  // only.
  std::vector<const Layer*> out;
  forEachLayer(layer, [&](const Layer& l) {
    // The effect's own layer outlives every rebuild, so it is left out as it says nothing about
    // one.
    if (&l != &layer) out.push_back(&l);
  });
  return out;
}

// What each layer of the drawing shows at `t`: a restarted animation shows another phase.
std::vector<std::tuple<layers::Point, layers::AffineTransform, double>> phases(const Layer& layer,
                                                                               double t) {
  // Unlike the list of layers, this includes the effect's own layer. Two results are comparable
  // only when taken for the same time.
  std::vector<std::tuple<layers::Point, layers::AffineTransform, double>> out;
  forEachLayer(layer, [&](const Layer& l) {
    const auto p = l.presentation(t);
    out.emplace_back(p.position, p.transform, p.opacity);
  });
  return out;
}

// How many layers of the drawing draw something (plain layers only hold others).
int drawnLayers(const Layer& layer) {
  // The effect may hold plain containers even while it shows nothing, so an empty picture is
  // judged by this count and not by an empty tree.
  int n = 0;
  forEachLayer(layer, [&](const Layer& l) {
    if (l.kind() != Layer::Kind::plain) ++n;
  });
  return n;
}

class StateDrivenProtocolTest : public EffectTest, public ::testing::WithParamInterface<Case> {
 protected:
  const Rect rect{0, 0, 60, 46};
};

TEST_P(StateDrivenProtocolTest, SameInputsKeepTheDrawingAndItsAnimationPhases) {
  auto s = GetParam().make();
  EXPECT_TRUE(s->layer().isHidden()) << "starts hidden";
  EXPECT_EQ(drawnLayers(s->layer()), 0) << "nothing is drawn before the first update";
  s->show(false, rect);
  EXPECT_FALSE(s->layer().isHidden());
  EXPECT_EQ(s->layer().frame(), rect);
  EXPECT_GT(drawnLayers(s->layer()), 0);
  if (GetParam().animates) {
    EXPECT_GT(animationCount(s->layer()), 0);
  }
  // Without this step a restarted animation would look like one left running. After it, the sample
  // 0.05 s ahead falls 0.18 s into the old animation but only 0.05 s into a restarted one.
  advance(0.13);
  const auto before = drawing(s->layer());
  const auto phasesBefore = phases(s->layer(), now() + 0.05);
  s->show(false, rect);
  EXPECT_EQ(drawing(s->layer()), before);
  // The clock stands still between the two samples, so both are taken for the same moment.
  EXPECT_EQ(phases(s->layer(), now() + 0.05), phasesBefore);
}

TEST_P(StateDrivenProtocolTest, TheStillFlagAloneRedrawsWithoutAnimations) {
  auto s = GetParam().make();
  s->show(false, rect);
  const auto moving = drawing(s->layer());
  s->show(true, rect);
  if (GetParam().still == Still::redraws) {
    EXPECT_NE(drawing(s->layer()), moving);
    EXPECT_EQ(animationCount(s->layer()), 0);
    s->show(false, rect);
    if (GetParam().animates) {
      EXPECT_GT(animationCount(s->layer()), 0) << "motion allowed again";
    }
  } else {
    // Only the layers are compared here. Animations are not counted, because the high five keeps
    // the moving picture it already has.
    EXPECT_EQ(drawing(s->layer()), moving);
  }
}

TEST_P(StateDrivenProtocolTest, AStillPictureHasNoAnimations) {
  auto s = GetParam().make();
  // The first show is already still, so this also holds for effects that ignore a later change of
  // the flag.
  s->show(true, rect);
  EXPECT_GT(drawnLayers(s->layer()), 0);
  EXPECT_EQ(animationCount(s->layer()), 0);
}

TEST_P(StateDrivenProtocolTest, ANewSizeRebuilds) {
  auto s = GetParam().make();
  s->show(false, rect);
  const auto small = drawing(s->layer());
  // One and a half times the first size in both directions, so the proportions stay and only the
  // scale differs.
  const Rect big{0, 0, 90, 69};
  s->show(false, big);
  // New layers are expected, not the old ones resized.
  EXPECT_NE(drawing(s->layer()), small);
  EXPECT_EQ(s->layer().frame(), big);
}

TEST_P(StateDrivenProtocolTest, HidingDropsTheDrawingOnceAndShowingRebuilds) {
  auto s = GetParam().make();
  s->show(false, rect);
  const auto shown = drawing(s->layer());
  s->hide();
  EXPECT_TRUE(s->layer().isHidden());
  // The drive and the shout keep their layers through a hide, so the same inputs only unhide them.
  // The return skips the checks below, which expect the drawing to be gone.
  if (GetParam().hideKeepsDrawing) {
    EXPECT_EQ(drawing(s->layer()), shown);
    s->show(false, rect);
    EXPECT_FALSE(s->layer().isHidden());
    EXPECT_EQ(drawing(s->layer()), shown) << "unhidden, not rebuilt";
    return;
  }
  EXPECT_EQ(drawnLayers(s->layer()), 0);
  EXPECT_EQ(animationCount(s->layer()), 0);

  // A second hide leaves the (hidden) layer alone.
  auto marker = std::make_shared<Layer>();
  s->layer().addSublayer(marker);
  s->hide();
  EXPECT_EQ(marker->superlayer(), &s->layer());
  marker->removeFromSuperlayer();

  // Hiding has to forget the inputs along with the drawing. If they were remembered, this call
  // would look like no change and leave the layer shown but empty.
  s->show(false, rect);
  EXPECT_FALSE(s->layer().isHidden());
  EXPECT_GT(drawnLayers(s->layer()), 0) << "the same rectangle as before the hide rebuilds";
}

// The last argument names each test after its row, so a single effect can be picked with a filter,
// as in Effects/StateDrivenProtocolTest.ANewSizeRebuilds/dig.
INSTANTIATE_TEST_SUITE_P(Effects, StateDrivenProtocolTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kibblet
