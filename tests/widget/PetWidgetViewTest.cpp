/*
 * Exercises the drawn widget through its pixels, mouse events, accessible objects and command
 * line. The rendering tests ask for an image and a layout of the same family and snapshot, then
 * probe the image where the layout says each part lies, so painting that strays from the layout
 * fails. Clicks and accessible presses go to a view whose opener records links instead of opening
 * them. The last test runs the widget program as a separate process and compares its PNG files
 * with images rendered here.
 */
#include "widget/PetWidgetView.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include "WidgetTesting.h"
#include "widget/CorgiPicture.h"
#include "widget/KibbletWidget.h"
#include "widget/SnapshotFile.h"

using namespace kibblet;

namespace {

// Compares red, green and blue separately, the tolerance included: at 12, a channel of 100 matches
// 112 but not 113. Alpha is ignored, so the rounded corner is tested by its alpha instead.
bool near(QColor a, QColor b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Layouts use logical units and images device pixels. At a ratio of 2, the point (10.5, 3) reads
// pixel (21, 6).
QColor at(const QImage& image, QPointF logical) {
  const double s = image.devicePixelRatio();
  return image.pixelColor(int(logical.x() * s), int(logical.y() * s));
}

// How many pixels of `rect` (logical) are within `tolerance` of `color`.
int count(const QImage& image, QRectF rect, QColor color, int tolerance = 30) {
  const double s = image.devicePixelRatio();
  // Rounds outward to whole pixels, then clips to the image so that no pixel outside it is read. A
  // rectangle wholly outside becomes empty and counts 0.
  const QRect r = QRectF(rect.topLeft() * s, rect.size() * s).toAlignedRect() & image.rect();
  int n = 0;
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
  // both loops.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (near(image.pixelColor(x, y), color, tolerance)) ++n;
  return n;
}

// How many pixels of `rect` (logical) are dark like text, at full or three-quarter strength.
int ink(const QImage& image, QRectF rect) {
  const double s = image.devicePixelRatio();
  const QRect r = QRectF(rect.topLeft() * s, rect.size() * s).toAlignedRect() & image.rect();
  // Pixels are judged by lightness alone. A fully transparent black pixel would count as ink too,
  // so the rectangle should stay on the painted part of the widget.
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixelColor(x, y).lightness() < 130) ++n;
  return n;
}

// Keeps the links in the order they were opened, repeats included, and reports success each time.
struct RecordingOpener final : UrlOpener {
  std::vector<QUrl> opened;
  bool open(const QUrl& url) override {
    opened.push_back(url);
    return true;
  }
};

// sendEvent delivers each event before it returns, so the result can be checked at once without an
// event loop. The release lists no buttons as held, because Qt gives the state after the event.
void click(QWidget& w, QPointF at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &press);
  QApplication::sendEvent(&w, &release);
}

}  // namespace

TEST(CorgiPicture, IsTheIdleFrameTrimmedToThePet) {
  const QImage& picture = corgiPicture();
  // Stops here on a null picture, which has no edges to look at below.
  ASSERT_FALSE(picture.isNull()) << "the sprite sheet is not in the resources";
  EXPECT_LE(picture.width(), 138);
  EXPECT_LE(picture.height(), 92);
  EXPECT_GT(picture.width(), 60);
  // Trimmed: every edge has a drawn pixel.
  auto rowHas = [&](int y) {
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y))) return true;
    return false;
  };
  auto columnHas = [&](int x) {
    for (int y = 0; y < picture.height(); ++y)
      if (qAlpha(picture.pixel(x, y))) return true;
    return false;
  };
  EXPECT_TRUE(rowHas(0));
  EXPECT_TRUE(rowHas(picture.height() - 1));
  EXPECT_TRUE(columnHas(0));
  EXPECT_TRUE(columnHas(picture.width() - 1));
  // An unusable sheet gives a null image instead of a wrong cut.
  EXPECT_TRUE(cutCorgiPicture(QImage(100, 100, QImage::Format_ARGB32)).isNull());
}

// Each family drawn off screen: the gradient, the pet, the hearts, the texts and the buttons are
// where the layout puts them.
TEST(PetWidgetView, RendersEachFamily) {
  const QColor pink = heartColor();
  // The second scale exposes any mix-up of logical units and device pixels, which are the same at
  // scale 1.
  for (double scale : {1.0, 2.0})
    for (WidgetFamily family : kWidgetFamilies) {
      SCOPED_TRACE(toString(family).toStdString() + " at " + std::to_string(scale));
      const WidgetSnapshot& s = sampleSnapshot();
      const QImage image = PetWidgetView::render(family, s, scale);
      const PetWidgetLayout l = PetWidgetView::layoutFor(family, s);
      ASSERT_EQ(image.size(), (widgetSize(family) * scale).toSize());

      EXPECT_EQ(at(image, {0.5, 0.5}).alpha(), 0);  // a rounded corner
      const double w = l.size.width(), h = l.size.height();
      // Both probes are halfway across, clear of the rounded corners, and slightly in from the
      // edge. The tolerance of 6 covers the small change the gradient has made by then.
      EXPECT_TRUE(near(at(image, {w / 2, 1}), widgetGradientTop(), 6));
      EXPECT_TRUE(near(at(image, {w / 2, h - 1.5}), widgetGradientBottom(), 6));

      // 82%: four filled hearts and one empty one.
      for (int i = 0; i < 5; ++i) {
        const QColor centre = at(image, l.hearts[size_t(i)].box.center());
        // The centre is pink in a filled heart and must not be in an empty one.
        EXPECT_EQ(near(centre, pink, 20), i < 4) << "heart " << i;
        // An empty heart needs some pink as well, so a heart that was not drawn cannot pass for an
        // empty one.
        EXPECT_GT(count(image, l.hearts[size_t(i)].box, pink, 20), 3) << "heart " << i;
      }
      EXPECT_GT(count(image, QRectF(l.percentOrigin, l.percent.size), widgetTextColor()), 5);

      // The corgi's orange coat.
      EXPECT_GT(count(image, l.picture, QColor(225, 130, 50), 45), 100);

      for (const auto& t : l.texts) EXPECT_GT(ink(image, t.rect()), 20) << int(t.role);
      // Nothing is drawn between the texts and the buttons.
      if (!l.buttons.empty()) {
        const double left = l.buttons.front().frame.left();
        // Starts 4 below the last text and ends 4 above the buttons. With a text ending at 60 and
        // buttons starting at 90, it runs from 64 to 86, a height of 22.
        const QRectF gap(left, l.texts.back().rect().bottom() + 4, w - left,
                         l.buttons.front().frame.top() - l.texts.back().rect().bottom() - 8);
        EXPECT_EQ(ink(image, gap), 0);
      }

      for (const auto& b : l.buttons) {
        EXPECT_GT(count(image, b.iconBox, tint(b.action), 25), 5) << title(b.action).toStdString();
        // Probes the button's pale face near its top edge, away from the icon in the middle: 15
        // across and 3 down in a 30 by 30 button. Going in by half the height also clears a
        // rounded left end on a wide button.
        const QColor face = at(image, {b.frame.left() + b.frame.height() / 2, b.frame.top() + 3});
        EXPECT_GT(face.lightness(), 225) << title(b.action).toStdString();
      }
    }
}

TEST(PetWidgetView, HeartsFollowThePercent) {
  const std::pair<int64_t, int> cases[] = {{0, 0}, {9, 0}, {50, 3}, {90, 5}, {100, 5}};
  for (auto [percent, filled] : cases) {
    SCOPED_TRACE(percent);
    const WidgetSnapshot s{"m", percent, std::nullopt, "t"};
    const QImage image = PetWidgetView::render(WidgetFamily::medium, s);
    const PetWidgetLayout l = PetWidgetView::layoutFor(WidgetFamily::medium, s);
    // Counts pink centres without asking which hearts they belong to; the layout tests check that
    // the filled ones come first.
    int pinkCentres = 0;
    for (const auto& heart : l.hearts)
      if (near(at(image, heart.box.center()), heartColor(), 20)) ++pinkCentres;
    EXPECT_EQ(pinkCentres, filled);
  }
}

TEST(PetWidgetView, ClicksOpenTheButtonsLinksOrTheHappinessMeter) {
  // Declared before the view, which calls it on each click, so that it is destroyed after the
  // view.
  RecordingOpener opener;
  PetWidgetView view(WidgetFamily::medium, {QDateTime(), sampleSnapshot()}, opener);
  const PetWidgetLayout& l = view.widgetLayout();
  // Clicked out of table order, so the recorded list shows that each link belongs to its own
  // click.
  click(view, l.buttons[3].frame.center());
  click(view, l.picture.center());
  click(view, l.buttons[0].frame.center());
  EXPECT_EQ(opener.opened,
            (std::vector<QUrl>{QUrl("kibblet://butterfly"), QUrl("kibblet://happiness"),
                               QUrl("kibblet://treat")}));

  // A press on one button and a release on another opens nothing.
  const QPointF from = l.buttons[1].frame.center(), to = l.buttons[2].frame.center();
  QMouseEvent press(QEvent::MouseButtonPress, from, view.mapToGlobal(from), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, to, view.mapToGlobal(to), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &press);
  QApplication::sendEvent(&view, &release);
  // Still the three links from the clicks above.
  EXPECT_EQ(opener.opened.size(), 3u);

  view.setEntry({QDateTime(), widget_testing::wishful()});
  // Asks the view for its layout again: setEntry must have replaced it already, before any
  // repaint.
  EXPECT_EQ(view.widgetLayout().text(WidgetTextRole::wish)->block.text, "Could use a belly rub");
}

TEST(PetWidgetView, ScreenReadersFindTheHeartsTextsAndButtons) {
  RecordingOpener opener;
  PetWidgetView view(WidgetFamily::large, {QDateTime(), widget_testing::wishful()}, opener);
  // Qt owns the returned interface, so the test does not delete it.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&view);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text(QAccessible::Name), "Kibblet");
  QStringList names;
  for (int i = 0; i < a->childCount(); ++i) names << a->child(i)->text(QAccessible::Name);
  // The reading order is the hearts, then the texts from top to bottom, then the buttons.
  EXPECT_EQ(names, (QStringList{"Happiness 31 percent", "Biscuit is a bit lonely",
                                "Could use a belly rub", "Monday: A quiet day.", "Give a Treat",
                                "Throw a Ball", "Give a Bath", "Call a Butterfly"}));
  // One child for the hearts and three for the texts come first, so the third button is at 1 + 3 +
  // 2 = 6.
  QAccessibleInterface* bath = a->child(6);
  EXPECT_EQ(bath->role(), QAccessible::Link);
  bath->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Pressing the widget itself, not one of its children, opens the Happiness Meter.
  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(opener.opened,
            (std::vector<QUrl>{QUrl("kibblet://bath"), QUrl("kibblet://happiness")}));

  view.setEntry({QDateTime(), sampleSnapshot()});  // no wish: one text fewer
  // One for the hearts, two texts and four buttons. The interface is the one fetched earlier, so
  // its children have to follow the new entry.
  EXPECT_EQ(a->childCount(), 7);
  EXPECT_EQ(a->child(3)->text(QAccessible::Name), "Give a Treat");
}

// The command line draws a family to a PNG file from the shared folder's snapshot.
TEST(KibbletWidgetCommand, RendersAFamilyToPng) {
  QTemporaryDir root;
  ASSERT_TRUE(widget_testing::writeSnapshotFile(root.path() + "/Kibblet/Shared",
                                                widget_testing::wishful().encode()));
  auto run = [&](const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the program at the temporary folder, where the snapshot was just written under
    // Kibblet/Shared.
    env.insert("XDG_DATA_HOME", root.path());
    // Keeps the program from inheriting the platform plugin chosen for the tests; it has to draw
    // without that setting.
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.start(KIBBLET_WIDGET_EXECUTABLE, arguments);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda returns an
    // int.
    EXPECT_TRUE(process.waitForFinished(30000));
    // A crash becomes -1, so it is never taken for the success code 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  };
  const QString out = root.path() + "/medium.png";
  ASSERT_EQ(run({"--render", "medium", "--output", out, "--scale", "2"}), 0);
  const QImage image(out, "PNG");
  // Medium is 364 by 170 logical units, doubled by the scale.
  EXPECT_EQ(image.size(), QSize(728, 340));
  QImage expected = PetWidgetView::render(WidgetFamily::medium, widget_testing::wishful(), 2);
  // Images in different formats do not compare equal, so both are brought to one format first.
  EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
            expected.convertToFormat(QImage::Format_ARGB32));

  const QString preview = root.path() + "/preview.png";
  ASSERT_EQ(run({"--render", "small", "--output", preview, "--preview"}), 0);
  // The preview shows the sample snapshot even though the shared folder holds the wishful one.
  // Without --scale the size matches render()'s default.
  EXPECT_EQ(QImage(preview, "PNG").convertToFormat(QImage::Format_ARGB32),
            PetWidgetView::render(WidgetFamily::small, sampleSnapshot())
                .convertToFormat(QImage::Format_ARGB32));

  // An unknown family and a missing output path must each end with a failure code.
  EXPECT_NE(run({"--render", "huge", "--output", out}), 0);
  EXPECT_NE(run({"--render", "small"}), 0);
}
