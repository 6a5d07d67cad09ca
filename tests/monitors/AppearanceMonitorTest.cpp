/*
 * Checks how a change notice turns into a count of switches, and how the raw portal and settings
 * values are read as dark or light. A notice carries no value: the test sets source.dark, calls
 * notify, and the monitor reads the source in a task that runs when the scheduler drains. The
 * count depends on what that read finds, compared with the scheme known before.
 */
#include "monitors/AppearanceMonitor.h"

#include <gtest/gtest.h>

#include <QDBusVariant>
#include <memory>
#include <vector>

#include "platform/MonotonicClock.h"
#include "platform/fake/FakeAppearanceSource.h"
#include "platform/fake/VirtualScheduler.h"
#include "platform/linux/PortalAppearanceSource.h"

using kibblet::AppearanceMonitor;
using namespace kibblet::platform;

// The scheme at creation is the one the first read is compared with. Starting dark, the notices
// light, dark, light, dark give two switches each way, while two notices that both find dark give
// none.
TEST(AppearanceMonitor, CountsEachSwitchButNotTheSchemeAtCreation) {
  struct Case {
    const char* name;
    bool atCreation;
    std::vector<bool> notices;  // the scheme at each change notice
    bool dark;
    int64_t toLight, toDark;
  } cases[] = {
      {"starting dark", true, {}, true, 0, 0},
      {"light to dark and back", false, {true, false}, false, 1, 1},
      {"a notice that leaves the scheme as it was", true, {true, true}, true, 0, 0},
      {"dark, light, dark", true, {false, true, false, true}, true, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ManualClock clock;
    VirtualScheduler scheduler(clock);
    FakeAppearanceSource source;
    source.dark = c.atCreation;
    AppearanceMonitor monitor(scheduler, source);
    for (bool dark : c.notices) {
      source.dark = dark;
      source.notify();
      // Draining after each notice lets its read happen before the next flip; otherwise several
      // flips would collapse into one read.
      scheduler.drain();
    }
    EXPECT_EQ(monitor.isDark(), c.dark);
    EXPECT_EQ(monitor.switchedToLightCount(), c.toLight);
    EXPECT_EQ(monitor.switchedToDarkCount(), c.toDark);
  }
}

TEST(AppearanceMonitor, ReadsOnTheNextTurnAndIsDarkBeforeTheCount) {
  ManualClock clock;
  VirtualScheduler scheduler(clock);
  FakeAppearanceSource source;
  AppearanceMonitor monitor(scheduler, source);
  bool darkWhenCounted = false;
  // The first function names the value to watch and the second runs when it changes, so it records
  // what an observer of the count finds in isDark at that moment.
  kibblet::platform::track([&] { (void)monitor.switchedToDarkCount(); },
                           [&] { darkWhenCounted = monitor.isDark(); });
  source.dark = true;
  source.notify();
  EXPECT_EQ(monitor.switchedToDarkCount(), 0);  // the handler only posts
  source.dark = false;                          // flips back before the task runs
  scheduler.drain();
  EXPECT_EQ(monitor.switchedToDarkCount(), 0);
  source.dark = true;
  source.notify();
  scheduler.drain();
  EXPECT_EQ(monitor.switchedToDarkCount(), 1);
  EXPECT_TRUE(darkWhenCounted);
}

TEST(AppearanceMonitor, AGoneMonitorIgnoresPendingNotices) {
  ManualClock clock;
  VirtualScheduler scheduler(clock);
  FakeAppearanceSource source;
  auto monitor = std::make_unique<AppearanceMonitor>(scheduler, source);
  source.dark = true;
  source.notify();
  monitor.reset();
  // The destructor has to take its handler out of the source, which outlives the monitor.
  EXPECT_FALSE(source.changed);
  scheduler.drain();  // the posted refresh finds nothing to refresh
}

// Of the portal's numbers 1 alone means dark here, and a text value isn't accepted in its place,
// not even "dark".
TEST(PortalAppearanceSource, SchemeValues) {
  EXPECT_TRUE(PortalAppearanceSource::portalSchemeIsDark(QVariant(1u)));
  EXPECT_FALSE(PortalAppearanceSource::portalSchemeIsDark(QVariant(2u)));
  EXPECT_FALSE(PortalAppearanceSource::portalSchemeIsDark(QVariant(0u)));
  // The portal's Read answers with the value wrapped twice.
  const QVariant wrapped =
      QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(1u)))));
  EXPECT_TRUE(PortalAppearanceSource::portalSchemeIsDark(wrapped));
  EXPECT_FALSE(PortalAppearanceSource::portalSchemeIsDark(QVariant(QStringLiteral("dark"))));

  EXPECT_TRUE(PortalAppearanceSource::gsettingsSchemeIsDark("prefer-dark"));
  EXPECT_FALSE(PortalAppearanceSource::gsettingsSchemeIsDark("prefer-light"));
  EXPECT_FALSE(PortalAppearanceSource::gsettingsSchemeIsDark("default"));
}
