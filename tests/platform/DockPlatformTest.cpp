#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/ScreenCoordinates.h"
#include "platform/linux/LinuxDockSource.h"
#include "platform/linux/QtScreenSource.h"

namespace kibblet::platform {
namespace {

TEST(ScreenCoordinates, FlipsAboutThePrimaryScreensBottom) {
  struct Case {
    const char* name;
    QRectF r;
    QRectF primary;
    layers::Rect expected;
  };
  const Case cases[] = {
      {"the primary itself", {0, 0, 1440, 900}, {0, 0, 1440, 900}, {0, 0, 1440, 900}},
      {"a bottom panel", {0, 870, 1440, 30}, {0, 0, 1440, 900}, {0, 0, 1440, 30}},
      {"a top bar", {0, 0, 1440, 25}, {0, 0, 1440, 900}, {0, 875, 1440, 25}},
      {"a taller screen to the right",
       {1440, 0, 1920, 1080},
       {0, 0, 1440, 900},
       {1440, -180, 1920, 1080}},
      {"a primary that is not at the root's origin",
       {1440, 100, 100, 50},
       {1440, 0, 1920, 1080},
       {0, 930, 100, 50}},
  };
  for (const Case& c : cases) EXPECT_EQ(toModelRect(c.r, c.primary), c.expected) << c.name;
}

TEST(LinuxDockSource, LaunchersNameApplicationsTheTrashOrSomethingElse) {
  using Kind = PlankItem::Kind;
  struct Case {
    const char* launcher;
    PlankItem expected;
  };
  const Case cases[] = {
      {"file:///usr/share/applications/firefox-esr.desktop", {Kind::application, "firefox-esr"}},
      {"file:///home/me/.local/share/applications/org.gnome.Nautilus.desktop",
       {Kind::application, "org.gnome.Nautilus"}},
      {"docklet://trash", {Kind::trash, {}}},
      {"docklet://clock", {Kind::other, {}}},
      {"file:///home/me/Downloads", {Kind::other, {}}},
      {"file:///usr/share/applications/.desktop", {Kind::other, {}}},
      {"", {Kind::other, {}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LinuxDockSource::itemFromLauncher(c.launcher), c.expected) << c.launcher;
}

TEST(QtScreenSource, GivesThePrimaryScreenFirstWithYUp) {
  QtScreenSource source;
  const std::vector<ScreenFrames> screens = source.screens();
  ASSERT_FALSE(screens.empty());
  const QRect g = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(screens.front().frame, (layers::Rect{0, 0, double(g.width()), double(g.height())}));
  EXPECT_EQ(screens.size(), size_t(QGuiApplication::screens().size()));
}

}  // namespace
}  // namespace kibblet::platform
