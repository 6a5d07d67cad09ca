// The Focus record: the desktop's Do Not Disturb input while running, the link and filter inputs,
// and how they combine.
#include <gtest/gtest.h>

#include "monitors/FocusMode.h"
#include "monitors/KibbletFocusFilter.h"
#include "platform/fake/FakeFocusSource.h"
#include "platform/fake/VirtualScheduler.h"
#include "tests/monitors/Changes.h"

using namespace kibblet;
using kibblet::testing::Changes;
using platform::FocusReading;

namespace {

struct FocusModeTest : ::testing::Test {
  std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
  platform::FakeFocusSource desktop;
  platform::ManualClock clock;
  platform::VirtualScheduler scheduler{clock};
  FocusMode focus{*defaults, desktop, scheduler};
};

constexpr FocusReading kDoNotDisturb{.bannersHidden = true};
constexpr FocusReading kNotifying{.bannersHidden = false};

}  // namespace

TEST(FocusModeCombinationTest, AnyInputTurnsTheRecordOn) {
  const std::optional<bool> none;
  struct Case {
    std::optional<bool> bannersHidden, inhibited;
    bool link, filter;
    std::optional<bool> canRead;
    bool fileFocus, isOn;
  } const cases[] = {
      // Neither desktop switch exists: unreadable, yet the link and the filter still work.
      {none, none, false, false, false, false, false},
      {none, none, true, false, false, false, true},
      {none, none, false, true, false, false, true},
      // GNOME's banners, the notification server's inhibition, or both.
      {false, none, false, false, true, false, false},
      {true, none, false, false, true, true, true},
      {none, false, false, false, true, false, false},
      {none, true, false, false, true, true, true},
      {false, true, false, false, true, true, true},
      {true, false, false, false, true, true, true},
      {false, false, false, false, true, false, false},
      // Each input alone is enough; all together too.
      {false, false, true, false, true, false, true},
      {false, false, false, true, true, false, true},
      {true, true, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "banners " << c.bannersHidden.value_or(-1) << " inhibited "
                 << c.inhibited.value_or(-1) << " link " << c.link << " filter " << c.filter);
    auto defaults = platform::UserDefaults::inMemory();
    platform::FakeFocusSource desktop;
    platform::ManualClock clock;
    platform::VirtualScheduler scheduler{clock};
    FocusMode focus{*defaults, desktop, scheduler};
    desktop.reading = {c.bannersHidden, c.inhibited};
    focus.setIsRunning(true);
    focus.setLinkSaysOn(c.link);
    focus.setFilterSaysOn(c.filter);
    EXPECT_EQ(focus.canRead(), c.canRead);
    EXPECT_EQ(focus.fileFocus(), c.fileFocus);
    EXPECT_EQ(focus.isOn(), c.isOn);
  }
}

TEST_F(FocusModeTest, TheFirstReadingRecordsTheStateAndNotificationsFollowTheDesktop) {
  Changes<bool> on{[this] { return focus.isOn(); }};
  Changes<std::optional<bool>> readable{[this] { return focus.canRead(); }};
  desktop.reading = kDoNotDisturb;
  EXPECT_EQ(focus.canRead(), std::nullopt);  // nothing read before the first start

  focus.setIsRunning(true);
  EXPECT_EQ(desktop.reads, 1);
  EXPECT_TRUE(desktop.isWatched());
  EXPECT_TRUE(focus.fileFocus());
  EXPECT_EQ(on.seen(), std::vector<bool>{true});
  EXPECT_EQ(readable.seen(), std::vector<std::optional<bool>>{true});

  desktop.fire();  // a notification without a change wakes nobody
  EXPECT_EQ(desktop.reads, 2);
  EXPECT_EQ(on.count(), 1u);

  desktop.change(kNotifying);
  EXPECT_FALSE(focus.isOn());
  desktop.change({.notificationsInhibited = true});
  EXPECT_TRUE(focus.isOn());
  // The desktop's switches vanish (the notification server quits, say): unreadable and off.
  desktop.change({});
  EXPECT_EQ(focus.canRead(), false);
  EXPECT_FALSE(focus.fileFocus());
  EXPECT_EQ(on.seen(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(readable.seen(), (std::vector<std::optional<bool>>{true, false}));
}

TEST_F(FocusModeTest, TheDesktopIsReadAgainEveryThirtySecondsWhileRunning) {
  desktop.canWatch = false;  // no notifications: the re-reading alone follows the desktop
  desktop.reading = kNotifying;
  focus.setIsRunning(true);
  desktop.reading = kDoNotDisturb;
  scheduler.advance(29.9);
  EXPECT_EQ(desktop.reads, 1);
  EXPECT_FALSE(focus.fileFocus());
  scheduler.advance(0.1);
  EXPECT_EQ(desktop.reads, 2);
  EXPECT_TRUE(focus.fileFocus());
  scheduler.advance(60);
  EXPECT_EQ(desktop.reads, 4);

  // Notifications do not replace the re-reading.
  FocusMode watched{*defaults, desktop, scheduler};
  desktop.canWatch = true;
  desktop.reads = 0;
  focus.setIsRunning(false);
  watched.setIsRunning(true);
  desktop.fire();
  scheduler.advance(30);
  EXPECT_EQ(desktop.reads, 3);
}

TEST_F(FocusModeTest, SwitchingOffClearsTheDesktopInputAndReadsNothingMore) {
  desktop.reading = kDoNotDisturb;
  focus.setIsRunning(true);
  focus.setLinkSaysOn(true);
  focus.setIsRunning(false);
  EXPECT_FALSE(focus.fileFocus());
  EXPECT_EQ(focus.canRead(), true);  // kept
  EXPECT_TRUE(focus.isOn());         // through the link
  EXPECT_FALSE(desktop.isWatched());
  EXPECT_EQ(scheduler.pendingSleeps(), 0u);

  desktop.change(kDoNotDisturb);
  scheduler.advance(120);
  EXPECT_EQ(desktop.reads, 1);
  EXPECT_FALSE(focus.fileFocus());
  focus.setLinkSaysOn(false);
  EXPECT_FALSE(focus.isOn());

  // Every start reads at once.
  focus.setIsRunning(true);
  EXPECT_EQ(desktop.reads, 2);
  EXPECT_TRUE(focus.isOn());
}

TEST_F(FocusModeTest, WritingTheSameSwitchAgainStartsNothingMore) {
  Changes<bool> running{[this] { return focus.isRunning(); }};
  focus.setIsRunning(true);
  focus.setIsRunning(true);
  EXPECT_EQ(desktop.reads, 1);
  EXPECT_EQ(desktop.watches, 1);
  scheduler.advance(30);
  EXPECT_EQ(desktop.reads, 2);  // one re-reading loop, not two
  focus.setIsRunning(false);
  focus.setIsRunning(false);
  EXPECT_EQ(running.seen(), (std::vector<bool>{true, false}));
}

TEST_F(FocusModeTest, TheLinkFlagCountsWhateverTheDesktopInputDoes) {
  // A link while the desktop input is off, and while it cannot be read.
  focus.setLinkSaysOn(true);
  EXPECT_TRUE(focus.isOn());
  focus.setIsRunning(true);  // unreadable desktop
  EXPECT_EQ(focus.canRead(), false);
  EXPECT_TRUE(focus.isOn());

  // The desktop's Do Not Disturb and the link overlap: either keeps the record on.
  // An observer wakes on the inputs it read: while the desktop says on, the link is not read.
  desktop.change(kDoNotDisturb);
  Changes<bool> on{[this] { return focus.isOn(); }};
  focus.setLinkSaysOn(false);
  focus.setLinkSaysOn(true);
  EXPECT_EQ(on.count(), 0u);
  desktop.change(kNotifying);  // wakes it, still on through the link
  EXPECT_TRUE(focus.isOn());
  focus.setLinkSaysOn(false);
  EXPECT_EQ(on.seen(), (std::vector<bool>{true, false}));

  // Stopping the desktop input touches neither the link nor the filter.
  focus.setFilterSaysOn(true);
  focus.setLinkSaysOn(true);
  focus.setIsRunning(false);
  EXPECT_TRUE(focus.linkSaysOn());
  EXPECT_TRUE(focus.filterSaysOn());
}

TEST_F(FocusModeTest, NothingReachesAnInstanceThatIsGone) {
  {
    FocusMode gone{*defaults, desktop, scheduler};
    gone.setIsRunning(true);
    EXPECT_TRUE(desktop.isWatched());
  }
  EXPECT_FALSE(desktop.isWatched());
  const int reads = desktop.reads;
  scheduler.advance(90);
  EXPECT_EQ(desktop.reads, reads);
}

TEST_F(FocusModeTest, TheFilterSwitchIsTheFilterInputAndMarksTheFilterSetUp) {
  desktop.reading = {};  // the desktop cannot be read
  focus.setIsRunning(true);

  KibbletFocusFilter{.curlsUp = false}.perform(focus);
  EXPECT_FALSE(focus.isFilterSetUp());
  EXPECT_FALSE(defaults->isStored(FocusMode::kFilterSetUpKey));

  KibbletFocusFilter{.curlsUp = true}.perform(focus);
  EXPECT_TRUE(focus.isOn());
  EXPECT_EQ(defaults->boolean(FocusMode::kFilterSetUpKey), true);

  // Switched off, the filter stops keeping the pet quiet but stays set up.
  Changes<bool> setUp{[this] { return focus.isFilterSetUp(); }};
  KibbletFocusFilter{}.perform(focus);
  EXPECT_FALSE(focus.filterSaysOn());
  EXPECT_FALSE(focus.isOn());
  EXPECT_TRUE(focus.isFilterSetUp());
  EXPECT_EQ(defaults->boolean(FocusMode::kFilterSetUpKey), true);
  // Setting the marker to its own value writes it but wakes nobody.
  defaults->remove(FocusMode::kFilterSetUpKey);
  focus.setIsFilterSetUp(true);
  EXPECT_EQ(defaults->boolean(FocusMode::kFilterSetUpKey), true);
  EXPECT_EQ(setUp.count(), 0u);

  EXPECT_EQ(KibbletFocusFilter::suggestedFocusFilters(),
            std::vector<KibbletFocusFilter>{{.curlsUp = true}});
  EXPECT_EQ(KibbletFocusFilter{}.displayTitle(), "Pet carries on as usual");
  EXPECT_EQ(KibbletFocusFilter{.curlsUp = true}.displayTitle(), "Pet curls up quietly");
}

TEST_F(FocusModeTest, TheLaunchTimeFilterQueryFindsNoneAndWritesNothing) {
  Changes<bool> on{[this] { return focus.isOn(); }};
  focus.syncWithCurrentFilter();
  EXPECT_FALSE(focus.filterSaysOn());
  EXPECT_FALSE(focus.isFilterSetUp());
  EXPECT_FALSE(defaults->isStored(FocusMode::kFilterSetUpKey));
  EXPECT_EQ(on.count(), 0u);
}
