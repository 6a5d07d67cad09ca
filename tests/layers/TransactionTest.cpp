// Transactions: completions after the animations added inside them, implicit animations only
// inside a transaction with an animation duration, and the animation driver's ticking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/layers/Animation.h"
#include "platform/layers/Layer.h"
#include "platform/layers/Renderer.h"
#include "platform/layers/Transaction.h"
#include "tests/layers/LayerWorld.h"

namespace kibblet::layers {
namespace {

// Builds small layer trees and moves virtual time past known animation ends, to pin down when
// completions and implicit animations happen. Most tests open Transaction objects in inner blocks,
// because leaving the block commits them, then call advance and look at the layers or at `done`,
// where completions append their names in the order they ran. The engine and scheduler come from
// LayerWorld. Time moves when a test advances it, so checks can sit a few hundredths of a second
// either side of an end.
class TransactionTest : public testing::LayerWorld {
 protected:
  static BasicAnimation fade(double duration) {
    BasicAnimation a("opacity", 0.0, 1.0);
    a.duration = duration;
    return a;
  }

  std::vector<std::string> done;
};

TEST_F(TransactionTest, CompletionsRunWhenTheirLastAnimationEnds) {
  auto a = std::make_shared<Layer>(), b = std::make_shared<Layer>();
  {
    Transaction t;
    t.setCompletion([&] { done.push_back("long"); });
    // This transaction waits for the later of its two ends: 1.0 s on a, not 0.3 s on b.
    a->addAnimation(fade(1.0), "fade");
    b->addAnimation(fade(0.3), "fade");
  }
  {
    Transaction t;
    t.setCompletion([&] { done.push_back("short"); });
    // A key of its own, so this joins b's running "fade" instead of replacing it, which would end
    // that one early.
    b->addAnimation(fade(0.5), "other");
  }
  // The checks fall at 0.45, 0.55, 0.95 and 1.05 s. At 0.45 b's first fade is over, but "long"
  // still waits for a; "short" is due at 0.5 and "long" at 1.0.
  advance(0.45);
  EXPECT_TRUE(done.empty());
  advance(0.1);
  EXPECT_EQ(done, std::vector<std::string>{"short"});
  advance(0.4);
  EXPECT_EQ(done, std::vector<std::string>{"short"});
  advance(0.1);
  EXPECT_EQ(done, (std::vector<std::string>{"short", "long"}));
  EXPECT_FALSE(engine.isDriving());
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
}

TEST_F(TransactionTest, WithoutAnimationsTheCompletionRunsAtCommit) {
  Transaction t;
  t.setCompletion([&] { done.push_back("empty"); });
  EXPECT_TRUE(done.empty());
  t.commit();
  EXPECT_EQ(done, std::vector<std::string>{"empty"});
  // A second commit must not run the completion again.
  t.commit();
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(TransactionTest, StaggeredBurstCompletesAfterItsLastPiece) {
  // Bats: each piece's group starts 0.12 s after the last, filling backwards.
  auto container = std::make_shared<Layer>();
  auto root = std::make_shared<Layer>();
  root->addSublayer(container);
  // Held weakly so that the completion doesn't keep the container alive, which the last check of
  // the test would notice.
  std::weak_ptr<Layer> weak = container;
  {
    Transaction t;
    t.setCompletion([weak] {
      if (auto c = weak.lock()) c->removeFromSuperlayer();
    });
    for (int i = 0; i < 3; ++i) {
      auto bat = std::make_shared<Layer>();
      bat->setOpacity(0);
      AnimationGroup g;
      g.duration = 1.4;
      // The groups begin at 0, 0.12 and 0.24 s, so the last one ends at 0.24 + 1.4 = 1.64 s. The
      // two checks below stand at 1.62 and 1.66 s.
      g.beginTime = mediaTime() + 0.12 * i;
      g.fillMode = FillMode::backwards;
      g.add(fade(0));
      container->addSublayer(bat);
      bat->addAnimation(g, "flutter");
    }
  }
  // From here the tree under root is the container's owner, so removing it from there must also
  // destroy it.
  container.reset();
  advance(1.4 + 0.24 - 0.02);
  EXPECT_EQ(root->sublayers().size(), 1u);
  advance(0.04);
  EXPECT_TRUE(root->sublayers().empty());
  EXPECT_TRUE(weak.expired());
}

TEST_F(TransactionTest, NestedTransactionsCountForTheOuterOne) {
  auto l = std::make_shared<Layer>();
  {
    Transaction outer;
    outer.setCompletion([&] { done.push_back("outer"); });
    l->addAnimation(fade(0.2), "a");
    {
      Transaction inner;
      inner.setCompletion([&] { done.push_back("inner"); });
      l->addAnimation(fade(0.5), "b");
    }
  }
  // At 0.3 s "a" is over, but "b", added in the inner transaction, holds back the outer completion
  // as well until 0.5 s. Both then run in one advance, the inner one first.
  advance(0.3);
  EXPECT_TRUE(done.empty());
  advance(0.25);
  EXPECT_EQ(done, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(TransactionTest, RemovedReplacedOrDroppedAnimationsEndTheirTransaction) {
  auto looping = std::make_shared<Layer>();
  auto replaced = std::make_shared<Layer>();
  auto dropped = std::make_shared<Layer>();
  BasicAnimation spin("transform.rotation.z", 0.0, 1.0);
  spin.duration = 0.7;
  spin.repeatCount = repeatForever;
  struct Case {
    const char* name;
    std::shared_ptr<Layer>* layer;
  };
  for (const Case& c :
       {Case{"removed", &looping}, Case{"replaced", &replaced}, Case{"dropped", &dropped}}) {
    Transaction t;
    // The name is copied because the completion runs long after the loop variable c is gone.
    t.setCompletion([&, name = c.name] { done.push_back(name); });
    (*c.layer)->addAnimation(spin, "spin");
  }
  advance(10);
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(engine.isDriving());

  looping->removeAnimation("spin");
  // Adding under the same key ends the looping animation. The new fade belongs to no transaction
  // here, so it adds no name to `done`.
  replaced->addAnimation(fade(0.1), "spin");
  dropped.reset();
  EXPECT_TRUE(done.empty());  // completions run on a later turn, not inside the call
  scheduler.drain();
  EXPECT_EQ(done, (std::vector<std::string>{"removed", "replaced", "dropped"}));
}

TEST_F(TransactionTest, ChangesAnimateOnlyInsideATransactionWithADuration) {
  auto l = std::make_shared<Layer>();
  l->setOpacity(0.2);
  EXPECT_TRUE(l->animationKeys().empty());
  {
    Transaction t;
    t.setAnimationDuration(0.12);
    l->setOpacity(1.0);
    l->setTransform(AffineTransform::scale(1.18, 1.18));
    l->setBackgroundColor(QColor(255, 0, 0));
    l->setPosition({5, 5});  // not animated
  }
  EXPECT_EQ(l->animationKeys(),
            (std::vector<std::string>{"opacity", "transform", "backgroundColor"}));
  // Halfway through the 0.12 s. The layer had no background colour before, so the red fades in
  // through partial alpha, and the scale lies between 1 and 1.18.
  const LayerPresentation mid = l->presentation(now() + 0.06);
  EXPECT_GT(mid.opacity, 0.2);
  EXPECT_LT(mid.opacity, 1.0);
  EXPECT_GT(mid.transform.a, 1.0);
  EXPECT_LT(mid.transform.a, 1.18);
  ASSERT_TRUE(mid.backgroundColor);
  EXPECT_GT(mid.backgroundColor->alphaF(), 0);
  EXPECT_LT(mid.backgroundColor->alphaF(), 1);
  EXPECT_EQ(mid.position, (Point{5, 5}));
  advance(0.2);
  EXPECT_TRUE(l->animationKeys().empty());

  {
    Transaction t;
    t.setAnimationDuration(0.12);
    {
      Transaction quiet;
      // Switches implicit animations off for this block although the enclosing transaction has a
      // duration.
      quiet.setDisableActions(true);
      l->setOpacity(0.5);
    }
    Transaction nested;  // takes the outer duration
    l->setCornerRadius(3);
  }
  // Just 0.01 s in, the opacity already has its final value, so no animation was made for it.
  EXPECT_EQ(l->presentation(now() + 0.01).opacity, 0.5);
  advance(0.2);
  EXPECT_TRUE(l->animationKeys().empty());
}

TEST_F(TransactionTest, TheDriverTicksAtMostSixtyTimesASecondAndOnlyWhileAnimating) {
  auto root = std::make_shared<Layer>();
  root->setBounds({0, 0, 50, 50});
  root->setPosition({25, 25});
  root->setBackgroundColor(QColor(0, 0, 255));
  Renderer renderer(engine);
  renderer.setSize({50, 50});
  renderer.setRootLayer(root);
  int updates = 0;
  renderer.setUpdateHandler([&](const QRegion&) { ++updates; });
  scheduler.drain();
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(engine.isDriving());

  root->addAnimation(fade(1.0), "fade");
  EXPECT_TRUE(engine.isDriving());
  updates = 0;
  advance(1.0);
  // The lower bound leaves room for a few missed ticks; the upper one allows sixty ticks and one
  // more at the edge.
  EXPECT_GE(updates, 55);
  EXPECT_LE(updates, 61);
  advance(0.05);
  EXPECT_FALSE(engine.isDriving());
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);
  updates = 0;
  advance(1.0);
  EXPECT_EQ(updates, 0);
}

}  // namespace
}  // namespace kibblet::layers
