/*
 * Tests the settings window at three levels: the owner that creates it on first show and then
 * keeps it, the tabbed view inside it, and the Dock icon policy it applies. The policy and the
 * window icon belong to the whole application, so the last test starts from and returns to the
 * regular policy.
 */
#include "ui/SettingsWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>

#include "platform/DockIconPolicy.h"
#include "platform/Symbols.h"
#include "tests/ui/SettingsTesting.h"

using namespace kibblet;
using namespace kibblet::testing;

TEST(SettingsWindow, OneFixedWindowThatClosingOnlyHides) {
  SettingsWorld w;
  // The owner takes a callback for the services and has no window until show() is called.
  SettingsWindow owner([&] { return w.services(); });
  EXPECT_FALSE(owner.window());
  owner.show();
  QWidget* window = owner.window();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(), "Kibblet Settings");
  EXPECT_EQ(window->size(), QSize(480, 640));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window->isVisible());
  SettingsView* view = owner.view();
  // Moves off the first tab, so that a view rebuilt on reopening would be noticed by its index.
  view->setCurrentIndex(SettingsView::pets);

  window->close();
  EXPECT_FALSE(window->isVisible());
  owner.show();
  // The second call finds the window already visible and must keep the same window and view.
  owner.show();
  w.settle();
  EXPECT_EQ(owner.window(), window);
  EXPECT_EQ(owner.view(), view);
  EXPECT_EQ(view->currentIndex(), SettingsView::pets);  // its state is kept
  EXPECT_TRUE(window->isVisible());
}

TEST(SettingsWindow, FourTabsWithTheirIcons) {
  SettingsWorld w;
  SettingsView view(w.services());
  const QStringList titles{"General", "Reactions", "Pets", "About"};
  // Stops here on a wrong count, as the loop below indexes four tabs and four titles.
  ASSERT_EQ(view.count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(view.tabText(i), titles[i]);
    EXPECT_FALSE(view.tabIcon(i).isNull()) << i;
  }
  // Ties the enum values to the actual pages; the titles alone would not show that an index leads
  // to the right widget.
  EXPECT_EQ(view.widget(SettingsView::general), &view.generalTab());
  EXPECT_EQ(view.widget(SettingsView::about), &view.aboutTab());
}

TEST(SettingsWindow, EverySymbolTheWindowDrawsHasAGlyph) {
  const char* symbols[] = {
      "gearshape.fill", "sparkles", "info.circle", "figure.walk.motion", "ellipsis.circle.fill",
      "speaker.wave.2.fill", "slider.horizontal.3", "speaker.fill", "speaker.wave.3.fill", "power",
      "exclamationmark.triangle.fill", "dock.rectangle", "play.circle", "lock.shield",
      "clock.fill", "moon.circle.fill", "arrow.triangle.2.circlepath", "hand.raised.fill",
      "lock.fill", "paintbrush.pointed.fill", "arrow.up.left.and.arrow.down.right", "tshirt.fill",
      "checkmark.circle.fill", "pawprint.fill"};
  for (const char* s : symbols)
    EXPECT_TRUE(platform::Symbols::shared().hasGlyph(QString::fromLatin1(s))) << s;
  EXPECT_TRUE(SettingIcon::imagePath("CorgiSilhouette"));
}

TEST(SettingsWindow, TheDockIconSwitchFollowsTheWindowPolicy) {
  using Policy = platform::DockIconPolicy::Policy;
  platform::DockIconPolicy& policy = platform::DockIconPolicy::application();
  ASSERT_EQ(policy.policy(), Policy::regular);
  // Cleared first, so that a non-null icon later can only have been set by the return to the
  // regular policy.
  QApplication::setWindowIcon(QIcon());
  SettingsWindow::applyDockIconPolicy(true, false);
  EXPECT_EQ(policy.policy(), Policy::accessory);
  SettingsWindow::applyDockIconPolicy(false, false);
  EXPECT_EQ(policy.policy(), Policy::regular);
  EXPECT_FALSE(QApplication::windowIcon().isNull());  // the icon comes back with it
  // Cleared again to make the next call observable: had it done its work a second time, the icon
  // would be back.
  QApplication::setWindowIcon(QIcon());
  SettingsWindow::applyDockIconPolicy(false, false);  // already so: nothing happens
  EXPECT_TRUE(QApplication::windowIcon().isNull());
}
