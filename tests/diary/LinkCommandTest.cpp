// The kibblet:// links, the request counters and what an opened link does.
#include <gtest/gtest.h>

#include "monitors/LinkCommandHandler.h"
#include "platform/UserDefaults.h"
#include "platform/fake/FakeFocusSource.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/diary/DiaryTesting.h"

using namespace kibblet;

TEST(LinkCommandTest, ParsesTheLinkGrammar) {
  struct Case {
    const char* url;
    LinkCommand command;
  } const cases[] = {
      {"kibblet://treat", LinkCommand::treat},
      {"kibblet://ball", LinkCommand::ball},
      {"kibblet://bath", LinkCommand::bath},
      {"kibblet://butterfly", LinkCommand::butterfly},
      {"kibblet://happiness", LinkCommand::happiness},
      {"kibblet://focus/on", LinkCommand::focusOn},
      {"kibblet://focus/off", LinkCommand::focusOff},
      // Letter case of scheme, host and the on/off word does not matter.
      {"KIBBLET://TREAT", LinkCommand::treat},
      {"Kibblet://HapPiness", LinkCommand::happiness},
      {"kibblet://FOCUS/ON", LinkCommand::focusOn},
      {"kibblet://focus/Off", LinkCommand::focusOff},
      // A trailing slash, and empty path pieces, are no path.
      {"kibblet://treat/", LinkCommand::treat},
      {"kibblet://treat//", LinkCommand::treat},
      {"kibblet://focus/on/", LinkCommand::focusOn},
      {"kibblet://focus//on", LinkCommand::focusOn},
      // Further components: none on the one-word links, ignored after on/off.
      {"kibblet://treat/x", LinkCommand::none},
      {"kibblet://ball/ball", LinkCommand::none},
      {"kibblet://focus/off/x", LinkCommand::focusOff},
      {"kibblet://focus/on/off", LinkCommand::focusOn},
      {"kibblet://focus", LinkCommand::none},
      {"kibblet://focus/", LinkCommand::none},
      {"kibblet://focus/maybe", LinkCommand::none},
      {"kibblet://focus/onn", LinkCommand::none},
      // Queries and fragments are not looked at.
      {"kibblet://treat?x=1#y", LinkCommand::treat},
      {"kibblet://treat#frag", LinkCommand::treat},
      {"kibblet://focus/on?off", LinkCommand::focusOn},
      {"kibblet://focus?/on", LinkCommand::none},
      // The host is compared as written: escapes are not decoded. Path components are.
      {"kibblet://tr%65at", LinkCommand::none},
      {"kibblet://%74reat", LinkCommand::none},
      {"kibblet://focus/%6Fn", LinkCommand::focusOn},
      {"kibblet://treat/%2F", LinkCommand::treat},
      {"kibblet://focus/o%zz", LinkCommand::none},
      {"kibblet://focus/on%", LinkCommand::none},
      // User information and a port are not part of the host.
      {"kibblet://me@treat", LinkCommand::treat},
      {"kibblet://treat:80", LinkCommand::treat},
      {"kibblet://treat:x", LinkCommand::none},
      // No host.
      {"kibblet:treat", LinkCommand::none},
      {"kibblet:/treat", LinkCommand::none},
      {"kibblet:///treat", LinkCommand::none},
      {"kibblet://", LinkCommand::none},
      {"kibblet://?treat", LinkCommand::none},
      {"kibblet://me@/treat", LinkCommand::none},
      // Other or no schemes, other hosts.
      {"other://treat", LinkCommand::none},
      {"kibblets://treat", LinkCommand::none},
      {"http://kibblet/treat", LinkCommand::none},
      {"treat", LinkCommand::none},
      {"://treat", LinkCommand::none},
      {" kibblet://treat", LinkCommand::none},
      {"kib blet://treat", LinkCommand::none},
      {"kibblet://treats", LinkCommand::none},
      {"kibblet://none", LinkCommand::none},
      {"kibblet://focusOn", LinkCommand::none},
      {"", LinkCommand::none},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toString(parseLinkCommand(QString::fromUtf8(c.url))), toString(c.command)) << c.url;
}

namespace {

// Counts the changes of what `read` reads, staying armed after each.
struct Watch {
  explicit Watch(std::function<void()> r) : read(std::move(r)) { arm(); }
  ~Watch() { subscription.cancel(); }
  void arm() {
    subscription = platform::track(read, [this] {
      ++wakes;
      arm();
    });
  }
  std::function<void()> read;
  platform::Subscription subscription;
  int wakes = 0;
};

struct LinkCommandHandlerTest : ::testing::Test {
  std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
  platform::FakeFocusSource desktop;
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  FocusMode focus{*defaults, desktop, scheduler};
  Treats treats;
  BallThrows balls;
  Baths baths;
  ButterflyCalls butterflies;
  LinkCommandHandler handler{focus, treats, balls, baths, butterflies};
};

}  // namespace

TEST_F(LinkCommandHandlerTest, CountersAdvanceOncePerLinkAndAlwaysNotify) {
  Watch ballWatch([&] { (void)balls.count(); });
  handler.open(u"kibblet://ball");
  handler.open(u"kibblet://BALL/");
  EXPECT_EQ(balls.count(), 2);
  EXPECT_EQ(ballWatch.wakes, 2);

  handler.open(u"kibblet://treat");
  handler.open(u"kibblet://bath");
  handler.open(u"kibblet://butterfly");
  handler.open(u"kibblet://treat/extra");
  handler.open(u"other://bath");
  EXPECT_EQ(treats.count(), 1);
  EXPECT_EQ(baths.count(), 1);
  EXPECT_EQ(butterflies.count(), 1);
  EXPECT_EQ(balls.count(), 2);

  // Setting a count to the value it has wakes nobody; another value does.
  Watch treatWatch([&] { (void)treats.count(); });
  treats.setCount(1);
  EXPECT_EQ(treatWatch.wakes, 0);
  treats.setCount(7);
  EXPECT_EQ(treatWatch.wakes, 1);
}

TEST_F(LinkCommandHandlerTest, FocusLinksSetTheFlagAndNotifyOnlyOnAChange) {
  Watch watch([&] { (void)focus.linkSaysOn(); });
  handler.open(u"kibblet://focus/on");
  handler.open(u"kibblet://focus/ON");  // already on
  EXPECT_EQ(watch.wakes, 1);
  EXPECT_TRUE(focus.linkSaysOn());
  EXPECT_TRUE(focus.isOn());
  handler.open(u"kibblet://focus/off");
  handler.open(u"kibblet://focus");
  EXPECT_EQ(watch.wakes, 2);
  EXPECT_FALSE(focus.linkSaysOn());
  EXPECT_FALSE(focus.isOn());
}

TEST_F(LinkCommandHandlerTest, TheHappinessLinkOpensTheMeterOnceItIsWired) {
  handler.open(u"kibblet://happiness");  // nothing to open yet, nothing happens
  int shown = 0;
  handler.showHappinessMeter = [&] { ++shown; };
  handler.open(u"kibblet://happiness/");
  handler.open(u"kibblet://happiness/x");
  EXPECT_EQ(shown, 1);
}

TEST(ReactionPreviewsTest, AnUnchangedReactionWakesNobodyButTheIncrementDoes) {
  ReactionPreviews previews;
  previews.setLatest(Reaction::music);
  int latestWakes = 0, countWakes = 0;
  platform::track([&] { (void)previews.latest(); }, [&] { ++latestWakes; });
  platform::track([&] { (void)previews.count(); }, [&] { ++countWakes; });
  previews.setLatest(Reaction::music);
  previews.increment();
  EXPECT_EQ(latestWakes, 0);
  EXPECT_EQ(countWakes, 1);
  EXPECT_EQ(previews.count(), 1);
  EXPECT_EQ(previews.latest(), Reaction::music);
  previews.setLatest(std::nullopt);
  EXPECT_EQ(latestWakes, 1);
}

TEST(FocusModeTest, TheFilterMarkerIsReadFromAndWrittenToTheDefaults) {
  platform::FakeFocusSource desktop;
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  auto defaults = platform::UserDefaults::inMemory({{"focusFilterSetUp", true}});
  FocusMode focus(*defaults, desktop, scheduler);
  EXPECT_TRUE(focus.isFilterSetUp());
  EXPECT_FALSE(focus.canRead().has_value());
  EXPECT_FALSE(focus.isOn());

  auto fresh = platform::UserDefaults::inMemory({{"focusFilterSetUp", "yes"}});  // wrong type
  FocusMode other(*fresh, desktop, scheduler);
  EXPECT_FALSE(other.isFilterSetUp());
  other.setIsFilterSetUp(false);  // written even when unchanged
  EXPECT_EQ(fresh->boolean("focusFilterSetUp"), false);

  // Any input turns it on; an observer of isOn wakes on the input it read.
  int wakes = 0;
  platform::track([&] { (void)other.isOn(); }, [&] { ++wakes; });
  other.setFilterSaysOn(true);
  EXPECT_EQ(wakes, 1);
  EXPECT_TRUE(other.isOn());
  other.setFilterSaysOn(false);
  desktop.reading.bannersHidden = true;  // Do Not Disturb on the desktop
  other.setIsRunning(true);
  EXPECT_TRUE(other.isOn());
  EXPECT_EQ(FocusMode::focusOnURL(), "kibblet://focus/on");
  EXPECT_EQ(parseLinkCommand(FocusMode::focusOffURL()), LinkCommand::focusOff);
}
