/*
 * Plays scripted announcements from several media players to MusicMonitor through a fake source.
 * The monitor counts as playing while at least one player's last announcement was exactly
 * "Playing". After each step the flag is compared, and at the end of a case the number of times
 * observers were told of a change. A further test checks that the monitor lets go of the source
 * when it is destroyed.
 */
#include "monitors/MusicMonitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/FakeMediaPlayerSource.h"
#include "tests/monitors/Changes.h"

using kibblet::MusicMonitor;
using kibblet::platform::FakeMediaPlayerSource;
using kibblet::testing::Changes;

namespace {
const QString kSpotify = QStringLiteral("org.mpris.MediaPlayer2.spotify");
const QString kRhythmbox = QStringLiteral("org.mpris.MediaPlayer2.rhythmbox");
const QString kOther = QStringLiteral("org.mpris.MediaPlayer2.vlc");

struct Step {
  enum Kind { report, reportNoState, quit } kind;
  QString player;
  QString state;
  // The flag expected for all players together, not for the player of this step: Rhythmbox pausing
  // leaves it true while Spotify plays.
  bool playingAfter;
};
}  // namespace

TEST(MusicMonitor, FollowsEachPlayersLastAnnouncement) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // Counts flips of the overall flag, not announcements. In the first case four reports flip it
    // twice: on with the first, off with the last.
    int notifications;
  };
  const std::vector<Case> cases = {
      {"a second player keeps it playing while the first pauses",
       {{Step::report, kRhythmbox, "Playing", true},
        {Step::report, kSpotify, "Playing", true},
        {Step::report, kRhythmbox, "Paused", true},
        {Step::report, kSpotify, "Stopped", false}},
       2},
      {"an announcement without a state stops that player",
       {{Step::report, kSpotify, "Playing", true}, {Step::reportNoState, kSpotify, "", false}},
       2},
      {"a player that quits while playing stops counting",
       {{Step::report, kSpotify, "Playing", true}, {Step::quit, kSpotify, "", false}},
       2},
      {"other players quitting or pausing change nothing",
       {{Step::report, kSpotify, "Playing", true},
        {Step::quit, kOther, "", true},
        {Step::report, kRhythmbox, "Paused", true}},
       1},
      {"only the exact text Playing counts",
       {{Step::report, kSpotify, "playing", false}, {Step::report, kSpotify, "Playing ", false}},
       0},
      {"repeated Playing notifies once",
       {{Step::report, kSpotify, "Playing", true}, {Step::report, kSpotify, "Playing", true}},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeMediaPlayerSource players;
    MusicMonitor monitor(players);
    ASSERT_TRUE(players.isStarted());
    EXPECT_FALSE(monitor.isPlaying());
    // Declared after the monitor that its lambda reads, so it is destroyed before it.
    Changes<bool> watch([&] { return monitor.isPlaying(); });
    for (const auto& step : c.steps) {
      switch (step.kind) {
        case Step::report:
          players.report(step.player, step.state);
          break;
        case Step::reportNoState:
          // Passes no state at all, which is different from an empty text; the player then no
          // longer counts as playing.
          players.report(step.player, std::nullopt);
          break;
        case Step::quit:
          players.quit(step.player);
          break;
      }
      EXPECT_EQ(monitor.isPlaying(), step.playingAfter) << step.player.toStdString();
    }
    EXPECT_EQ(watch.count(), size_t(c.notifications));
  }
}

TEST(MusicMonitor, StopsListeningWhenDestroyed) {
  // The source outlives the monitor, so the report below would call into a destroyed object if the
  // destructor left its callback in place.
  FakeMediaPlayerSource players;
  { MusicMonitor monitor(players); }
  EXPECT_FALSE(players.isStarted());
  players.report(kSpotify, QStringLiteral("Playing"));  // reaches no one
}
