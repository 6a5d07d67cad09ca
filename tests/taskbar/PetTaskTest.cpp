// The task list by learned tricks, task identity, and the icons and titles that depend on the
// focus state.
#include "pet/PetTask.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/Symbols.h"

namespace kibblet {
namespace {

using T = PetTask;

// The learned tricks fill one slot between butterfly and focus. With none learned, the general
// trick task holds that slot, so the row never has fewer than eight tasks here.
TEST(PetTask, ListOrderByLearnedTricks) {
  struct Case {
    std::vector<Trick> learned;
    std::vector<PetTask> tasks;
  };
  const Case cases[] = {
      {{},
       {T::treat(), T::ball(), T::bath(), T::butterfly(), T::trick(), T::focus(), T::happiness(),
        T::settings()}},
      {{Trick::playDead},
       {T::treat(), T::ball(), T::bath(), T::butterfly(), T::learned(Trick::playDead), T::focus(),
        T::happiness(), T::settings()}},
      // The given order, not the declared one.
      {{Trick::highFive, Trick::chaseTail, Trick::playDead},
       {T::treat(), T::ball(), T::bath(), T::butterfly(), T::learned(Trick::highFive),
        T::learned(Trick::chaseTail), T::learned(Trick::playDead), T::focus(), T::happiness(),
        T::settings()}},
  };
  for (const Case& c : cases) {
    // The sizes 0, 1 and 3 differ, so the trace alone tells which case failed.
    SCOPED_TRACE(c.learned.size());
    EXPECT_EQ(PetTask::list(c.learned), c.tasks);
  }
}

TEST(PetTask, LearnedTasksDifferByTrick) {
  std::vector<PetTask> all = PetTask::list({});
  for (Trick t : allTricks) all.push_back(T::learned(t));
  const std::unordered_set<PetTask> set(all.begin(), all.end());
  // Eight default tasks, the general trick among them, plus one for each of the three tricks: 8 +
  // 3 = 11. A smaller set would mean that two tasks compare equal.
  EXPECT_EQ(set.size(), 11u);
  for (const PetTask& t : all) EXPECT_EQ(set.count(t), 1u);
  EXPECT_NE(T::learned(Trick::chaseTail), T::learned(Trick::highFive));
  EXPECT_NE(T::trick(), T::learned(Trick::chaseTail));
  EXPECT_EQ(T::learned(Trick::highFive).learnedTrick(), Trick::highFive);
  EXPECT_EQ(T::trick().learnedTrick(), std::nullopt);
}

TEST(PetTask, FocusButtonFollowsTheSession) {
  // The argument tells whether a focus session is running.
  EXPECT_EQ(T::focus().title(false), QStringLiteral("Focus for 25 minutes"));
  EXPECT_EQ(T::focus().title(true), QStringLiteral("Stop focus timer"));
  EXPECT_EQ(T::focus().symbolName(false), QStringLiteral("timer"));
  // The list is built with every trick learned, so the general trick task is not covered by this
  // loop.
  EXPECT_EQ(T::focus().symbolName(true), QStringLiteral("stop.circle.fill"));
  // Every other task ignores it.
  for (const PetTask& t : PetTask::list(std::vector<Trick>(allTricks.begin(), allTricks.end()))) {
    if (t == T::focus()) continue;
    EXPECT_EQ(t.title(false), t.title(true));
    EXPECT_EQ(t.symbolName(false), t.symbolName(true));
  }
}

// Every symbol a button asks for has a glyph of its own; only the drawn skull has none.
TEST(PetTask, EverySymbolHasAGlyph) {
  // Stops at once when the symbols did not load, instead of failing again for each task below.
  ASSERT_TRUE(platform::Symbols::shared().isLoaded());
  std::vector<PetTask> all = PetTask::list({});
  for (Trick t : allTricks) all.push_back(T::learned(t));
  for (const PetTask& t : all) {
    for (bool focusing : {false, true}) {
      const auto name = t.symbolName(focusing);
      SCOPED_TRACE(t.title(focusing).toStdString());
      // Play dead names no symbol because the task bar draws its skull itself; the continue also
      // skips the tint check for it.
      if (t == T::learned(Trick::playDead)) {
        EXPECT_EQ(name, std::nullopt);
        continue;
      }
      ASSERT_TRUE(name.has_value());
      EXPECT_TRUE(platform::Symbols::shared().hasGlyph(*name));
      // The tint must be opaque: the bar adds its own fading through the icon's opacity and the
      // highlight's alpha.
      EXPECT_EQ(t.tint().alphaF(), 1.0);
    }
  }
}

}  // namespace
}  // namespace kibblet
