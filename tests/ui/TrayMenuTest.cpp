// The tray adapter: the QMenu shows the model, follows it on the next turn of the loop (also while
// open), carries out the chosen item, and the tray icon appears once a tray exists.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "tests/ui/MenuFixture.h"
#include "ui/TrayMenu.h"

using namespace kibblet;

namespace {

// "title" per action, "---" for separators, "[off]" when disabled, "> title: a | b" for a
// submenu, the shortcut in braces.
QStringList outline(const QMenu& menu) {
  QStringList lines;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      lines << "---";
    } else if (const QMenu* sub = action->menu()) {
      QStringList children;
      for (const QAction* child : sub->actions()) children << child->text();
      lines << "> " + action->text() + ": " + children.join(" | ");
    } else {
      const QString keys = action->shortcut().toString(QKeySequence::PortableText);
      lines << action->text() + (action->isEnabled() ? "" : " [off]") +
                   (keys.isEmpty() ? "" : " {" + keys + "}");
    }
  }
  return lines;
}

QAction* actionTitled(const QMenu& menu, const QString& title) {
  for (QAction* action : menu.actions()) {
    if (action->text() == title) return action;
    if (action->menu())
      if (QAction* child = actionTitled(*action->menu(), title)) return child;
  }
  return nullptr;
}

struct TrayMenuTest : ::testing::Test, kibblet::testing::MenuFixture {
  bool trayAvailable = false;
  TrayMenu tray{content, scheduler, [this] { return trayAvailable; }};

  void choose(const QString& title) {
    QAction* action = actionTitled(tray.menu(), title);
    ASSERT_NE(action, nullptr) << title.toStdString();
    action->trigger();
  }
};

}  // namespace

TEST_F(TrayMenuTest, TheMenuShowsTheModelAndFollowsItsChanges) {
  const QStringList idle{"Happiness Meter…",
                         "---",
                         "Hide Pet",
                         "---",
                         "> Start Focus Timer: 25 Minutes | 50 Minutes",
                         "---",
                         "Settings… {Ctrl+,}",
                         "Check for Updates… [off]",
                         "---",
                         "Quit Kibblet {Ctrl+Q}"};
  EXPECT_EQ(outline(tray.menu()), idle);

  // Choosing an item acts at once; the menu catches up on the next turn.
  choose("50 Minutes");
  EXPECT_TRUE(timer.endDate().has_value());
  EXPECT_EQ(outline(tray.menu()), idle);
  scheduler.drain();
  QStringList running = idle;
  running.replace(4, "Focus ends at 10:50 [off]");
  running.insert(5, "Stop Focus Timer");
  EXPECT_EQ(outline(tray.menu()), running);

  choose("Hide Pet");
  scheduler.drain();
  EXPECT_FALSE(settings.isPetVisible());
  running.replace(2, "Show Pet");
  EXPECT_EQ(outline(tray.menu()), running);

  choose("Stop Focus Timer");
  scheduler.drain();
  QStringList hidden = idle;
  hidden.replace(2, "Show Pet");
  EXPECT_EQ(outline(tray.menu()), hidden);
  EXPECT_EQ(timer.completedCount(), 0);

  // Running out brings the lengths back too.
  choose("25 Minutes");
  pass(25 * 60);
  EXPECT_EQ(outline(tray.menu()), hidden);
  EXPECT_EQ(timer.completedCount(), 1);
}

TEST_F(TrayMenuTest, UpdateChecksTurnOnWhileTheMenuIsOpen) {
  tray.menu().popup(QPoint(10, 10));
  ASSERT_TRUE(tray.menu().isVisible());
  QAction* check = actionTitled(tray.menu(), "Check for Updates…");
  ASSERT_NE(check, nullptr);
  EXPECT_FALSE(check->isEnabled());
  choose("Check for Updates…");  // disabled: nothing happens
  EXPECT_TRUE(calls.isEmpty());

  canCheckForUpdates.set(true);
  scheduler.drain();
  // The same action, now enabled, in the menu that stayed open.
  EXPECT_EQ(actionTitled(tray.menu(), "Check for Updates…"), check);
  EXPECT_TRUE(check->isEnabled());
  EXPECT_TRUE(tray.menu().isVisible());
  choose("Check for Updates…");
  choose("Settings…");
  choose("Happiness Meter…");
  choose("Quit Kibblet");
  EXPECT_EQ(calls, QStringList({"update check", "settings", "happiness", "quit"}));
  tray.menu().hide();
}

TEST_F(TrayMenuTest, TheIconAppearsOnceATrayExists) {
  EXPECT_EQ(tray.trayIcon(), nullptr);
  scheduler.advance(TrayMenu::kTrayCheckInterval * 3);
  EXPECT_EQ(tray.trayIcon(), nullptr);

  trayAvailable = true;
  scheduler.advance(TrayMenu::kTrayCheckInterval);
  QSystemTrayIcon* icon = tray.trayIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->isVisible());
  EXPECT_EQ(icon->contextMenu(), &tray.menu());
  EXPECT_FALSE(icon->icon().pixmap(22).isNull());

  // Gone and back: still the one icon, shown again.
  trayAvailable = false;
  scheduler.advance(TrayMenu::kTrayCheckInterval);
  trayAvailable = true;
  scheduler.advance(TrayMenu::kTrayCheckInterval);
  EXPECT_EQ(tray.trayIcon(), icon);
  EXPECT_TRUE(icon->isVisible());
}

TEST(TrayIcon, TheSilhouetteIsFilledWithTheTintAndRingedWithTheHalo) {
  const QImage image = TrayMenu::iconTinted(QColor(250, 240, 10), QColor(10, 20, 200))
                           .pixmap(22)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(22, 22));
  int body = 0;
  int ring = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() == 255 && c.rgb() == qRgb(250, 240, 10)) ++body;
      // The ring's outer edge is smoothed: count what is mostly opaque and mostly halo-coloured.
      if (c.alpha() >= 128 && c.blue() > c.red()) ++ring;
    }
  // A body, not a speck, and not the whole square; a ring around it, thinner than the body.
  EXPECT_GT(body, 22 * 22 / 8);
  EXPECT_LT(body + ring, 22 * 22 * 3 / 4);
  EXPECT_GT(ring, 22);
  EXPECT_LT(ring, body);
}

TEST(TrayIcon, StandsOutOnDarkAndOnLightPanels) {
  // Drawn for a light scheme (black on white), the icon must still show on a black panel.
  const QPixmap icon = TrayMenu::iconTinted(Qt::black, Qt::white).pixmap(22);
  for (const QColor panel : {QColor(Qt::black), QColor(Qt::white), QColor(40, 40, 40)}) {
    QImage shown(22, 22, QImage::Format_ARGB32);
    shown.fill(panel);
    QPainter painter(&shown);
    painter.drawPixmap(0, 0, icon);
    painter.end();
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QColor c = shown.pixelColor(x, y);
        if (std::abs(c.lightness() - panel.lightness()) > 100) ++differing;
      }
    EXPECT_GT(differing, 22) << qPrintable(panel.name());
  }
}

TEST_F(TrayMenuTest, RendersBothShapes) {
  // Pictures of the menu for a person to look at; kept in the temporary folder.
  const auto render = [this](const QString& name) {
    tray.menu().popup(QPoint(0, 0));
    const QImage image = tray.menu().grab().toImage();
    tray.menu().hide();
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
    image.save(QDir::temp().filePath(name));
  };
  render("kibblet-tray-menu-idle.png");
  timer.start(50);
  canCheckForUpdates.set(true);
  scheduler.drain();
  render("kibblet-tray-menu-focus.png");
}
