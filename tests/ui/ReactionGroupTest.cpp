/*
 * Pins down the fixed tables behind the reactions settings: which group lists which reaction and
 * in what order, the group titles and footers, and each reaction's badge. It also checks the rule
 * that picks an extra row from a reaction, its switch, the calendar status and the focus state.
 * The tests call free functions with plain values and build no widgets, so a failure here points
 * at the tables or the rule and not at the tab that shows them.
 */
#include "ui/ReactionGroup.h"

#include <gtest/gtest.h>

#include "platform/Symbols.h"

using namespace kibblet;
using platform::CalendarAuthorization;

TEST(ReactionGroup, SectionsHoldTheirReactionsInListOrder) {
  using R = Reaction;
  const std::vector<std::pair<ReactionGroup, std::vector<Reaction>>> table{
      {ReactionGroup::work,
       {R::typing, R::idle, R::wakeUp, R::focusMode, R::breaks, R::water, R::lateNight, R::bedtime,
        R::focusTimer, R::meetings}},
      {ReactionGroup::mac,
       {R::diskFull, R::hot, R::memory, R::offline, R::trash, R::badges, R::bounces, R::drives,
        R::hangs, R::downloads, R::screenshot, R::battery}},
      {ReactionGroup::fun,
       {R::music, R::headphones, R::mute, R::feeding, R::chase, R::holidays, R::lightMode,
        R::butterflies, R::visitors}},
  };
  // The lists hold 10, 12 and 9 reactions, 31 together. Comparing the sum with kReactionCount
  // makes the test fail when a reaction is added without being given a place in a group.
  size_t total = 0;
  for (const auto& [group, reactions] : table) {
    EXPECT_EQ(reactionsIn(group), reactions) << title(group).toStdString();
    total += reactions.size();
  }
  EXPECT_EQ(total, kReactionCount);
  EXPECT_EQ(title(ReactionGroup::work), "While You Work");
  EXPECT_EQ(title(ReactionGroup::mac), "Around Your Mac");
  EXPECT_EQ(title(ReactionGroup::fun), "Just for Fun");
  EXPECT_FALSE(footer(ReactionGroup::work));
  EXPECT_FALSE(footer(ReactionGroup::mac));
  EXPECT_EQ(footer(ReactionGroup::fun),
            "Kibblet never records which keys you press or reads your files.");
}

TEST(ReactionGroup, EveryBadgeHasAGlyphAndTheTableHolds) {
  // The symbol name is streamed on failure, so a missing glyph can be found without a debugger.
  for (Reaction r : allReactions())
    EXPECT_TRUE(platform::Symbols::shared().hasGlyph(QString::fromLatin1(badge(r).symbol)))
        << badge(r).symbol;
  EXPECT_STREQ(badge(Reaction::typing).symbol, "keyboard.fill");
  EXPECT_EQ(badge(Reaction::typing).color, PaletteColor::blue);
  EXPECT_STREQ(badge(Reaction::visitors).symbol, "bird.fill");
  EXPECT_EQ(badge(Reaction::visitors).color, PaletteColor::brown);
  EXPECT_STREQ(badge(Reaction::chase).symbol, "cursorarrow.motionlines");
  EXPECT_EQ(badge(Reaction::chase).color, PaletteColor::yellow);
}

TEST(ReactionGroup, ExtraRowsFollowTheSwitchAndWhatTheyAreAbout) {
  using A = CalendarAuthorization;
  using X = ReactionExtraRow;
  // The first value says whether the focus state could be read and is empty until that was tried;
  // the second says whether the filter ran. Only a failed read with no filter run calls for the
  // access row.
  const FocusReadability unknown{std::nullopt, false}, unreadable{false, false},
      readable{true, false}, filterRan{false, true};
  struct Case {
    Reaction reaction;
    bool enabled;
    A calendar;
    FocusReadability focus;
    X expected;
  };
  // Meetings looks only at the calendar, focusMode only at the focus state and bedtime at neither.
  // The last case has both accesses failing and still expects none, because typing depends on
  // neither.
  const Case cases[] = {
      {Reaction::meetings, true, A::notDetermined, unknown, X::none},
      {Reaction::meetings, true, A::fullAccess, unknown, X::none},
      {Reaction::meetings, true, A::denied, unknown, X::calendarAccess},
      {Reaction::meetings, true, A::restricted, unknown, X::calendarAccess},
      {Reaction::meetings, true, A::writeOnly, unknown, X::calendarAccess},
      {Reaction::meetings, false, A::denied, unknown, X::none},
      {Reaction::focusMode, true, A::denied, unknown, X::none},  // not tried yet
      {Reaction::focusMode, true, A::fullAccess, unreadable, X::focusAccess},
      {Reaction::focusMode, true, A::fullAccess, readable, X::none},
      {Reaction::focusMode, true, A::fullAccess, filterRan, X::none},
      {Reaction::focusMode, false, A::fullAccess, unreadable, X::none},
      {Reaction::bedtime, true, A::denied, unreadable, X::bedtime},
      {Reaction::bedtime, false, A::denied, unreadable, X::none},
      {Reaction::typing, true, A::denied, unreadable, X::none},
  };
  for (const Case& c : cases)
    EXPECT_EQ(extraRow(c.reaction, c.enabled, c.calendar, c.focus), c.expected)
        << toString(c.reaction).toStdString() << " enabled " << c.enabled << " calendar "
        << int(c.calendar);
}
