// The intents' effects on the request counters and the focus timer, and the shortcut table.
#include <gtest/gtest.h>

#include "tests/ui/MenuFixture.h"
#include "ui/PetIntents.h"

using namespace kibblet;

namespace {

struct PetIntentsTest : ::testing::Test, kibblet::testing::MenuFixture {
  Treats treats;
  BallThrows balls;
  Baths baths;
  ButterflyCalls butterflies;
  // Declared after the four counters because members are initialised in declaration order and this
  // one is built from them. The timer belongs to the base, which exists by then.
  IntentTargets targets{treats, balls, baths, butterflies, timer};

  using Counts = std::array<int64_t, 4>;
  // The order is treats, balls, baths, butterflies, and the expected rows below rely on it.
  Counts counts() const {
    return {treats.count(), balls.count(), baths.count(), butterflies.count()};
  }
};

}  // namespace

TEST_F(PetIntentsTest, EachCareIntentRaisesItsOwnCounterByOneWhateverTheSettings) {
  // Hidden pets and switched-off reactions do not matter to the intents.
  settings.setPetVisible(false);
  settings.setEnabledReactions({});
  struct Case {
    PetIntent intent;
    Counts after;
  };
  // The values are running totals, since the counters carry over between cases: the ball case
  // expects {2, 1, 0, 0} because two treats came before it.
  const Case cases[] = {
      {GiveTreatIntent{}, {1, 0, 0, 0}},
      {GiveTreatIntent{}, {2, 0, 0, 0}},  // two quick treats count two
      {ThrowBallIntent{}, {2, 1, 0, 0}},
      {GiveBathIntent{}, {2, 1, 1, 0}},
      {CallButterflyIntent{}, {2, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(title(c.intent).toStdString());
    int notified = 0;
    // Reading all four counters puts each of them under watch, so a change to the wrong one would
    // be noticed as well.
    auto watch = platform::track([this] { (void)counts(); }, [&] { ++notified; });
    perform(c.intent, targets);
    EXPECT_EQ(counts(), c.after);
    EXPECT_EQ(notified, 1);
    watch.cancel();
  }
  // None of the care intents touches the focus timer.
  EXPECT_EQ(timer.endDate(), std::nullopt);
}

TEST_F(PetIntentsTest, FocusIntentsStartReplaceAndStopTheSession) {
  // A new intent holds 25 minutes.
  perform(StartFocusSessionIntent{}, targets);
  // That is 09:25 UTC.
  EXPECT_EQ(timer.endDate(), nine.addSecs(25 * 60));

  // Starting again replaces the session; the replaced one never counts.
  pass(5 * 60);
  perform(StartFocusSessionIntent{.minutes = 180}, targets);
  // Five minutes have passed, so the new session runs from 09:05 to 12:05 UTC and nothing of the
  // old one is added to it.
  EXPECT_EQ(timer.endDate(), nine.addSecs(5 * 60 + 180 * 60));
  // Moves to 09:35, beyond the replaced session's end at 09:25. Had that one stayed scheduled, it
  // would have been counted here.
  pass(30 * 60);
  EXPECT_EQ(timer.completedCount(), 0);

  perform(StopFocusSessionIntent{}, targets);
  EXPECT_EQ(timer.endDate(), std::nullopt);
  // Moves to 13:35, beyond the 12:05 end of the stopped session.
  pass(4 * 3600);
  EXPECT_EQ(timer.completedCount(), 0);

  // Stopping with no session changes nothing anyone sees.
  int notified = 0;
  // Both values are read so that a change to either would notify; the casts to void discard the
  // results.
  auto watch = platform::track([this] { (void)timer.endDate(), (void)timer.completedCount(); },
                               [&] { ++notified; });
  perform(StopFocusSessionIntent{}, targets);
  EXPECT_EQ(notified, 0);
  watch.cancel();

  // A session from the intent that runs out counts once.
  perform(StartFocusSessionIntent{.minutes = 1}, targets);
  pass(60);
  // The count covers the whole test, so 1 also confirms that the replaced and the stopped session
  // were left out.
  EXPECT_EQ(timer.completedCount(), 1);
  EXPECT_EQ(counts(), Counts({0, 0, 0, 0}));
}

TEST(PetIntents, TheMinutesParameterAndSummary) {
  const IntentParameter& minutes = StartFocusSessionIntent::minutesParameter();
  EXPECT_EQ(minutes.title, "Minutes");
  // The parameter's default and the minutes of a fresh intent have to agree, so both are checked
  // against 25.
  EXPECT_EQ(minutes.defaultValue, 25);
  EXPECT_EQ(StartFocusSessionIntent{}.minutes, 25);
  // The range includes both ends, 1 and 180, and is tested on either side of each.
  EXPECT_FALSE(minutes.accepts(0));
  EXPECT_TRUE(minutes.accepts(1));
  EXPECT_TRUE(minutes.accepts(180));
  EXPECT_FALSE(minutes.accepts(181));
  EXPECT_EQ(StartFocusSessionIntent{.minutes = 40}.parameterSummary(),
            "Start a 40-minute focus session");
}

TEST(PetIntents, SixShortcutsInOrderWithTheirPhrasesTitlesAndSymbols) {
  struct Row {
    QString intentTitle;
    QStringList phrases;
    QString shortTitle;
    QString symbol;
  };
  // The position counts as well as the content, since the loop compares index by index.
  const Row expected[] = {
      {"Give a Treat",
       {"Give my pet a treat in Kibblet", "Kibblet treat"},
       "Give a Treat",
       "fork.knife"},
      {"Throw a Ball",
       {"Throw a ball in Kibblet", "Play fetch in Kibblet"},
       "Throw a Ball",
       "tennisball.fill"},
      {"Give a Bath", {"Give my pet a bath in Kibblet"}, "Give a Bath", "bathtub.fill"},
      {"Call a Butterfly", {"Call a butterfly in Kibblet"}, "Call a Butterfly", "ladybug.fill"},
      {"Start a Focus Session",
       {"Start a focus session in Kibblet", "Start focusing in Kibblet"},
       "Start Focusing",
       "timer"},
      {"Stop the Focus Session",
       {"Stop the focus session in Kibblet"},
       "Stop Focusing",
       "stop.circle"},
  };
  const auto shortcuts = KibbletShortcuts::appShortcuts();
  // Must stop the test on a mismatch, because the loop below uses the number of shortcuts to index
  // the expected rows.
  ASSERT_EQ(shortcuts.size(), std::size(expected));
  for (size_t i = 0; i < shortcuts.size(); ++i) {
    SCOPED_TRACE(i);
    QStringList phrases;
    // text() is given the application's name, so phrases are compared with the name filled in.
    for (const ShortcutPhrase& p : shortcuts[i].phrases) phrases << p.text("Kibblet");
    EXPECT_EQ(title(shortcuts[i].intent), expected[i].intentTitle);
    EXPECT_EQ(phrases, expected[i].phrases);
    EXPECT_EQ(shortcuts[i].shortTitle, expected[i].shortTitle);
    EXPECT_EQ(shortcuts[i].systemImageName, expected[i].symbol);
  }
  // The start shortcut is made with a new intent, so it starts 25 minutes.
  EXPECT_EQ(std::get<StartFocusSessionIntent>(shortcuts[4].intent).minutes, 25);
}
