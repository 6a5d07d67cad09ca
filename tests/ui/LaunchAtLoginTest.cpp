/*
 * Tests the launch-at-login model first against a fake login item, which can be told to fail and
 * records each request, and then against the Linux autostart entry, written below a temporary
 * config folder. The model answers from the status it last read, so a change made behind its back
 * shows up after refresh(). Requests that already match the status are not passed on. The last
 * test covers how a program path is quoted for the Exec key.
 */
#include "ui/LaunchAtLogin.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Paths.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/linux/AutostartLoginItem.h"

using namespace kibblet;
using platform::LoginItemStatus;

TEST(LaunchAtLogin, AFailedChangeFlipsBackAndALaterSuccessClearsTheError) {
  platform::FakeLoginItem item;
  LaunchAtLogin launch(item);
  EXPECT_FALSE(launch.isOn());
  EXPECT_TRUE(item.calls.empty());  // reading the state changes nothing

  item.failWith = "Could not write x: Permission denied";
  launch.apply(true);
  EXPECT_FALSE(launch.isOn());
  EXPECT_EQ(launch.error(), "Could not write x: Permission denied");
  EXPECT_EQ(item.calls, std::vector<bool>{true});  // one attempt, no retry

  launch.apply(false);  // the switch flipping back already matches the item
  EXPECT_EQ(item.calls.size(), 1u);
  // The error survives a call that changes nothing; otherwise the switch flipping back would wipe
  // the message as soon as it appeared.
  EXPECT_TRUE(launch.error());

  item.failWith.reset();
  launch.apply(true);
  EXPECT_TRUE(launch.isOn());
  EXPECT_FALSE(launch.error());
  EXPECT_EQ(launch.status(), LoginItemStatus::enabled);

  launch.apply(true);
  // The two entries are the failed attempt and the one that worked; the repeated apply(true) added
  // none.
  EXPECT_EQ(item.calls, (std::vector<bool>{true, true}));
}

TEST(LaunchAtLogin, ApprovalCountsAsOnAndAsksForApproval) {
  platform::FakeLoginItem item;
  item.current = LoginItemStatus::requiresApproval;
  LaunchAtLogin launch(item);
  EXPECT_TRUE(launch.isOn());
  EXPECT_EQ(launch.detail(), QString::fromUtf8(LaunchAtLogin::kApprovalDetail));
  // Because approval counts as on, this is a real change and reaches the item. If it counted as
  // off, the call would be skipped as already matching.
  launch.apply(false);
  EXPECT_EQ(item.calls, std::vector<bool>{false});
  EXPECT_FALSE(launch.detail());
}

namespace {

// XDG_CONFIG_HOME pointed at a temporary folder for the life of the fixture.
struct TemporaryConfigHome : ::testing::Test {
  // The old value is read in the initialiser list, before the body overwrites the variable.
  TemporaryConfigHome() : saved(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  }
  ~TemporaryConfigHome() override { qputenv("XDG_CONFIG_HOME", saved); }

  // Works the path out from the environment on each call, so it follows the folder set by the
  // fixture.
  QString file() const { return platform::Paths::fromEnvironment().autostartFile; }

  QTemporaryDir home;
  QByteArray saved;
};

// Gives an empty array when the file cannot be opened, so a missing entry fails the content checks
// and does not stop the test.
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(TemporaryConfigHome, RegisteredRemovedOutsideAndHidden) {
  EXPECT_EQ(file(), home.path() + "/autostart/com.morrowfen.Kibblet.desktop");
  platform::AutostartLoginItem item(file(), "/opt/kibblet/bin/kibblet");
  LaunchAtLogin launch(item);
  EXPECT_FALSE(launch.isOn());

  launch.apply(true);
  EXPECT_TRUE(launch.isOn());
  EXPECT_FALSE(launch.error());
  const QByteArray entry = contents(file());
  EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
  // The newlines on both sides pin the whole line, so added quotes or arguments would fail too.
  EXPECT_TRUE(entry.contains("\nExec=/opt/kibblet/bin/kibblet\n"));
  EXPECT_TRUE(entry.contains("\nType=Application\n"));

  // Removed outside Kibblet: the next look at the tab shows it off.
  ASSERT_TRUE(QFile::remove(file()));
  // Still on, because the model has not looked again since apply().
  EXPECT_TRUE(launch.isOn());
  launch.refresh();
  EXPECT_FALSE(launch.isOn());

  // Switched off by the desktop's own settings.
  launch.apply(true);
  QFile f(file());
  ASSERT_TRUE(f.open(QIODevice::Append));
  // A desktop entry with Hidden=true is to be treated as if it did not exist, so the file is still
  // there but the status is notRegistered.
  f.write("Hidden=true\n");
  f.close();
  launch.refresh();
  EXPECT_FALSE(launch.isOn());
  EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);

  launch.apply(true);  // rewritten without Hidden
  EXPECT_EQ(item.status(), LoginItemStatus::enabled);
  launch.apply(false);
  // Switching off deletes the entry; it does not leave one marked as hidden.
  EXPECT_FALSE(QFile::exists(file()));
  EXPECT_FALSE(launch.error());
}

TEST_F(TemporaryConfigHome, AWriteThatFailsShowsTheReasonAndStaysOff) {
  // A file where the autostart folder should be.
  QFile blocker(home.path() + "/autostart");
  // Opening for writing creates the empty file, and a folder of the same name cannot be made while
  // it exists.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  platform::AutostartLoginItem item(file(), "/usr/bin/kibblet");
  LaunchAtLogin launch(item);
  launch.apply(true);
  EXPECT_FALSE(launch.isOn());
  ASSERT_TRUE(launch.error());
  // Just the start is compared, as the rest is the reason given by the system.
  EXPECT_TRUE(launch.error()->startsWith("Could not create " + home.path() + "/autostart: "))
      << launch.error()->toStdString();
  EXPECT_EQ(launch.status(), LoginItemStatus::notRegistered);
}

TEST(AutostartLoginItem, ProgramPathsAreQuotedForTheExecKey) {
  using A = platform::AutostartLoginItem;
  EXPECT_EQ(A::execValue("/usr/bin/kibblet"), "/usr/bin/kibblet");
  EXPECT_EQ(A::execValue("/home/me/My Apps/kibblet"), "\"/home/me/My Apps/kibblet\"");
  // Each quote, dollar sign and backtick ends up behind two backslashes: quoting the argument adds
  // one, and escaping the whole value as a string doubles it.
  EXPECT_EQ(A::execValue("/a\"b$c`d"), "\"/a\\\\\"b\\\\$c\\\\`d\"");
  // The same two steps turn one backslash into two and then into four.
  EXPECT_EQ(A::execValue("/a\\b"), "\"/a\\\\\\\\b\"");
  // A percent sign starts a field code in Exec, so a literal one is doubled. The space is what
  // brings in the quotes.
  EXPECT_EQ(A::execValue("/50% off/k"), "\"/50%% off/k\"");
  platform::AutostartLoginItem unknown("/tmp/x.desktop", "");
  // With an empty program path there is nothing to start, which is reported as notFound and not as
  // notRegistered.
  EXPECT_EQ(unknown.status(), LoginItemStatus::notFound);
}
