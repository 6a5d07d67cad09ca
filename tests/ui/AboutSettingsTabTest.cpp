/*
 * Checks the About tab's version text, its update controls and its way to the credits file. The
 * tests of the controls build a SettingsWorld, hand its services to the tab, and read the outcome
 * from the widgets, the stored defaults and the list of URLs the desktop was asked to open.
 */
#include "ui/AboutSettingsTab.h"

#include <gtest/gtest.h>

#include "tests/ui/SettingsTesting.h"

using namespace kibblet;
using namespace kibblet::testing;

TEST(AboutSettingsTab, VersionText) {
  using T = AboutSettingsTab;
  EXPECT_EQ(T::versionText(QString("1.2"), QString("34")), "Version 1.2 (34)");
  EXPECT_EQ(T::versionText(QString("1.0"), std::nullopt), "Version 1.0 (?)");
  EXPECT_EQ(T::versionText(std::nullopt, std::nullopt), "Version ? (?)");
  // Without arguments the text comes from the running program; only its start is compared, so any
  // 0.x version passes.
  EXPECT_TRUE(T::versionText().startsWith("Version 0."));
}

TEST(AboutSettingsTab, UpdateControlsWithoutAnUpdater) {
  SettingsWorld w;
  AboutSettingsTab tab(w.updates, w.locator, w.desktop, w.root.filePath("runtime"), w.scheduler);
  EXPECT_FALSE(tab.checkNowButton().isEnabled());
  EXPECT_FALSE(tab.automaticSwitch().isChecked());
  tab.automaticSwitch().click();
  EXPECT_TRUE(w.updates.automaticallyChecksForUpdates());
  // Kept where a later launch reads it.
  EXPECT_TRUE(Updates(*w.defaults).automaticallyChecksForUpdates());
  // Changed outside the tab, so the switch follows only once settle() has let the notification
  // through.
  w.updates.setAutomaticallyChecksForUpdates(false);
  w.settle();
  EXPECT_FALSE(tab.automaticSwitch().isChecked());
  w.updates.checkForUpdates();  // nothing to start
  EXPECT_FALSE(w.updates.canCheckForUpdates());
}

TEST(AboutSettingsTab, TheCreditsFileRowOnlyWhenThereIsOne) {
  SettingsWorld w;
  {
    AboutSettingsTab tab(w.updates, w.locator, w.desktop, w.root.filePath("runtime"),
                         w.scheduler);
    EXPECT_EQ(tab.creditsSection().rows().size(), 2);
    EXPECT_FALSE(tab.showCreditsButton());
  }
  writeFile(w.resources + "/Credits.txt", "Corgi by Kibblet\n");
  // A second tab is built after the file is written, and that one has the third row and the
  // button.
  AboutSettingsTab tab(w.updates, w.locator, w.desktop, w.root.filePath("runtime"), w.scheduler);
  EXPECT_EQ(tab.creditsSection().rows().size(), 3);
  ASSERT_TRUE(tab.showCreditsButton());
  tab.showCreditsButton()->click();
  ASSERT_EQ(w.desktop.opened.size(), 1u);
  EXPECT_EQ(w.desktop.opened[0], QUrl::fromLocalFile(w.resources + "/Credits.txt"));
}

TEST(AboutSettingsTab, ACompiledInCreditsFileIsCopiedOutToBeOpened) {
  SettingsWorld w;
  platform::ResourceLocator bundle({":/kibblet"});
  if (!bundle.path("Credits", "txt")) GTEST_SKIP() << "no credits file compiled in";
  AboutSettingsTab tab(w.updates, bundle, w.desktop, w.root.filePath("runtime"), w.scheduler);
  tab.showCredits();
  ASSERT_EQ(w.desktop.opened.size(), 1u);
  // A Qt resource path is not a file on disk that another program could open, so the tab has to
  // write a copy into its runtime directory and open that.
  const QString copy = w.root.filePath("runtime/Credits.txt");
  EXPECT_EQ(w.desktop.opened[0], QUrl::fromLocalFile(copy));
  QFile original(":/kibblet/Credits.txt"), copied(copy);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), original.readAll());
}
