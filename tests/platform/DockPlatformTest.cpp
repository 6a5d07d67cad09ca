/*
 * Checks how desktop state is turned into the application's own terms: window-system rectangles
 * into model rectangles with y up, Plank launcher strings into item kinds, and a window's names
 * into a desktop file id. The first three tests run tables of fixed inputs through the conversion
 * code, so they need no real dock. The last one compares QtScreenSource with what Qt itself
 * reports, so it needs a running QGuiApplication with a screen.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/ScreenCoordinates.h"
#include "platform/linux/DesktopFileIds.h"
#include "platform/linux/LinuxDockSource.h"
#include "platform/linux/QtScreenSource.h"

namespace kibblet::platform {
namespace {

// Model x is the rectangle's x less the primary's x, and model y is the primary's bottom edge less
// the rectangle's bottom edge. A screen reaching below the primary therefore gets a negative y:
// 900 - (0 + 1080) = -180. In the last case x is 1440 - 1440 = 0 and y is 1080 - (100 + 50) = 930.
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

// A file URL gives an application only when something stands before the .desktop suffix, and that
// part becomes the id, dots included. A bare ".desktop" would give an empty id, so it falls to
// other, as do a plain folder, an unlisted docklet and an empty launcher.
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

TEST(DesktopFileIds, AClientIsNamedByTheDesktopFileOfItsApplication) {
  // Each pair is a desktop file id and its StartupWMClass, empty where the file sets none. Both
  // gimp and org.gimp.GIMP can answer to the class "Gimp", so this pair is where the reading order
  // could show.
  std::vector<std::pair<QString, QString>> files{
      {"display-im6.q16", ""},        {"org.gnome.Nautilus", "org.gnome.Nautilus"},
      {"firefox-esr", "Firefox-esr"}, {"com.visualstudio.code", "Code"},
      {"gimp", ""},                   {"org.gimp.GIMP", "gimp"},
      {"vim", ""}};
  for (const bool reversed : {false, true}) {  // the order the files are read in does not matter
    if (reversed) std::reverse(files.begin(), files.end());
    DesktopFileIds::Index index;
    for (const auto& [id, wmClass] : files) DesktopFileIds::add(index, id, wmClass);
    // The index is moved from here, so each pass fills a fresh one.
    const DesktopFileIds ids(std::move(index));
    struct Case {
      const char* name;
      QString gtk, wmClass, instance;
      QString expected;
    };
    const Case cases[] = {
        {"the class in another case", "", "Display-im6.q16", "display-im6.q16", "display-im6.q16"},
        {"the GTK application id", "org.gnome.Nautilus", "Org.gnome.Nautilus", "nautilus",
         "org.gnome.Nautilus"},
        {"StartupWMClass", "", "Firefox-esr", "Navigator", "firefox-esr"},
        {"StartupWMClass unlike the file's name", "", "Code", "code", "com.visualstudio.code"},
        {"StartupWMClass wins over a file named the same", "", "Gimp", "gimp", "org.gimp.GIMP"},
        {"the instance when the class names nothing", "", "Xterm-like", "vim", "vim"},
        {"no desktop file: the class as it stands", "", "Xmessage", "xmessage", "Xmessage"},
        {"no names", "", "", "", ""},
    };
    for (const Case& c : cases)
      EXPECT_EQ(ids.idFor({c.gtk, c.wmClass, c.instance}), c.expected) << c.name << reversed;
  }
}

TEST(QtScreenSource, GivesThePrimaryScreenFirstWithYUp) {
  QtScreenSource source;
  const std::vector<ScreenFrames> screens = source.screens();
  // Must stop the test when the list is empty, since front() on an empty vector is undefined.
  ASSERT_FALSE(screens.empty());
  const QRect g = QGuiApplication::primaryScreen()->geometry();
  // The model's origin is the primary screen's bottom left corner, so its frame starts at 0, 0
  // wherever Qt places that screen.
  EXPECT_EQ(screens.front().frame, (layers::Rect{0, 0, double(g.width()), double(g.height())}));
  EXPECT_EQ(screens.size(), size_t(QGuiApplication::screens().size()));
}

}  // namespace
}  // namespace kibblet::platform
