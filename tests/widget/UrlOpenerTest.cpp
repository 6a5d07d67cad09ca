/*
 * Checks the two ways a link can be opened: the opener tries its desktop function first and starts
 * the given program only when that returns false. Lambdas stand in for both steps, so the tests
 * launch nothing.
 */
#include "widget/UrlOpener.h"

#include <gtest/gtest.h>

using namespace kibblet;

namespace {
// One recorded start. Keeping the arguments as a list shows whether the link arrived as a single
// argument.
struct Started {
  QString program;
  QStringList arguments;
};
}  // namespace

TEST(DesktopUrlOpener, OpensThroughTheDesktopFirst) {
  std::vector<QUrl> desktop;
  std::vector<Started> started;
  DesktopUrlOpener opener(
      [&](const QUrl& u) {
        desktop.push_back(u);
        return true;
      },
      [&](const QString& p, const QStringList& a) {
        started.push_back({p, a});
        return true;
      },
      "/opt/kibblet/bin/kibblet");
  EXPECT_TRUE(opener.open(QUrl("kibblet://treat")));
  EXPECT_EQ(desktop, std::vector{QUrl("kibblet://treat")});
  EXPECT_TRUE(started.empty());
}

// Without a desktop handler the application itself is started with the link as its only
// argument, never through a shell command line.
TEST(DesktopUrlOpener, FallsBackToStartingKibbletWithTheLinkAsOneArgument) {
  std::vector<Started> started;
  bool startWorks = true;
  DesktopUrlOpener opener([](const QUrl&) { return false; },
                          [&](const QString& p, const QStringList& a) {
                            started.push_back({p, a});
                            return startWorks;
                          },
                          "/opt/kibblet/bin/kibblet");
  EXPECT_TRUE(opener.open(QUrl("kibblet://butterfly")));
  EXPECT_TRUE(opener.open(QUrl("kibblet://happiness")));
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].program, "/opt/kibblet/bin/kibblet");
  EXPECT_EQ(started[0].arguments, QStringList{"kibblet://butterfly"});
  EXPECT_EQ(started[1].arguments, QStringList{"kibblet://happiness"});

  // The lambda holds this flag by reference, so the opener built above now sees its starts fail.
  startWorks = false;
  EXPECT_FALSE(opener.open(QUrl("kibblet://bath")));
  EXPECT_FALSE(opener.open(QUrl()));
  // The bath link adds a third attempt although it failed; the empty URL is refused before
  // anything is started.
  EXPECT_EQ(started.size(), 3u);
}

TEST(DesktopUrlOpener, TheProgramIsKibbletItself) {
  // Either a bare name, to be looked up on the PATH, or a full path to the program.
  const QString program = DesktopUrlOpener::defaultProgram();
  EXPECT_TRUE(program == "kibblet" || program.endsWith("/kibblet")) << program.toStdString();
}
