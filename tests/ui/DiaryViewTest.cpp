/*
 * Drives the diary's widgets and window through their public methods, Qt events, the accessibility
 * tree and the pixels they paint. ViewWorld fills the diary, needs and pet name first and then
 * builds a DiaryView over them, so the view starts with that data. Later changes reach the pages
 * only through tasks on the virtual scheduler, so a test must call drain() before it looks for
 * them. Page objects are read after choosing their period, and an image is a snapshot that has to
 * be taken again after each switch.
 */
#include "ui/DiaryView.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "tests/ui/DiaryTesting.h"
#include "ui/DiaryWindow.h"

using namespace kibblet;
using namespace kibblet::testing;

namespace {

// The colour of `point` of `widget` drawn inside `top`.
QColor pixelOf(const QImage& image, const QWidget& top, const QWidget& widget, QPointF point) {
  // mapTo needs `top` to be an ancestor of `widget`. The result is used directly as a pixel
  // position, which fits an image with a device pixel ratio of 1.
  const QPoint p = widget.mapTo(&top, point.toPoint());
  return image.pixelColor(p);
}

// White and greys fail because their red and green are equal; the gap of more than 60 is what asks
// for a real tint.
bool isPinkish(const QColor& c) { return c.red() > 200 && c.green() < c.red() - 60; }

// sendEvent delivers before it returns, so the selection can be checked on the next line. With no
// button held, Qt passes a move on only to a widget that has mouse tracking switched on.
void hover(QWidget& widget, QPointF at) {
  QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

// The view is a member of the derived struct, so it is destroyed before the diary, stores and
// scheduler in DiaryWorld that it was given.
struct ViewWorld : DiaryWorld {
  ViewWorld() : DiaryWorld("2026-03-14T12:00", "Europe/London") {
    settings.setPetName("Biscuit", settings.squad().front());
    // Fed 0.2, loved 0.9, played 0.5: the low first need produces the snack wish, and the high
    // second one gives a long pink bar to sample.
    stats.setStats({0.2, 0.9, 0.5, clock.now()});
    add(day("2026-03-09", 60, 1.0, {{"treat", 1}}));
    add(day("2026-03-10", 60, 0.5));
    add(day("2026-03-12", 0, 0, {{"pet", 3}}));
    view = std::make_unique<DiaryView>(diary, stats, settings, clock, scheduler);
    view->resize(660, 700);
  }
  // grab() paints the widget without it being shown, so the pixel tests need no visible window.
  QImage render() { return view->grab().toImage(); }
  std::unique_ptr<DiaryView> view;
};

}  // namespace

TEST(DiaryView, NavigationAndTitles) {
  ViewWorld w;
  DiaryView& v = *w.view;
  EXPECT_EQ(v.period(), DiaryPeriod::today);
  EXPECT_FALSE(v.showsNavigation());
  EXPECT_EQ(v.currentPage(), &v.todayPage());

  v.periodButton(DiaryPeriod::week).click();
  EXPECT_EQ(v.period(), DiaryPeriod::week);
  EXPECT_TRUE(v.showsNavigation());
  EXPECT_EQ(v.titleText(), "This week");
  EXPECT_FALSE(v.laterButton().isEnabled());
  EXPECT_EQ(v.earlierButton().toolTip(), "Earlier");
  EXPECT_EQ(v.laterButton().toolTip(), "Later");
  // The offset counts periods back from the present one. Three steps back and one forward leave 2,
  // so the week of 8 to 14 March moves back 14 days to 22 to 28 February.
  for (int i = 0; i < 3; ++i) v.earlierButton().click();
  EXPECT_EQ(v.offset(), 3);
  EXPECT_TRUE(v.laterButton().isEnabled());
  v.laterButton().click();
  EXPECT_EQ(v.titleText(), "Feb 22 \u2013 Feb 28");

  // Another period starts at the current one.
  v.periodButton(DiaryPeriod::month).click();
  EXPECT_EQ(v.offset(), 0);
  EXPECT_EQ(v.titleText(), "March 2026");
  v.earlier();
  EXPECT_EQ(v.titleText(), "February 2026");
  v.periodButton(DiaryPeriod::year).click();
  EXPECT_EQ(v.offset(), 0);
  EXPECT_EQ(v.titleText(), "2026");
  // Called directly, this does not pass through the disabled button, so the view itself has to
  // refuse an offset below zero.
  v.later();  // unavailable at the current year
  EXPECT_EQ(v.offset(), 0);
  v.periodButton(DiaryPeriod::today).click();
  EXPECT_FALSE(v.showsNavigation());
}

TEST(DiaryView, PagesShowTheDiary) {
  ViewWorld w;
  DiaryView& v = *w.view;
  EXPECT_EQ(v.todayPage().needsBox().title(), "What makes Biscuit happy");
  EXPECT_EQ(v.todayPage().wishText(), "Could use a snack.");
  EXPECT_EQ(v.todayPage().streakText(), QString());  // no care today or yesterday
  v.setPeriod(DiaryPeriod::week);
  // Three lines for two sampled days and one with care only. The average below uses just the
  // sampled ones: (100 + 50) / 2 = 75.
  EXPECT_EQ(v.weekPage().dayTexts().size(), 3);
  EXPECT_EQ(v.weekPage().summary().happyLine(), "Happy 75% of the time, on average");
  v.setPeriod(DiaryPeriod::month);
  EXPECT_EQ(v.monthPage().grid().leadingBlanks(), 6);  // 1 March 2026 is a Sunday
  EXPECT_EQ(v.monthPage().bestDayText(), "Best day: Mar 9");
  v.setPeriod(DiaryPeriod::year);
  // The nouns are fixed plurals, so a single treat still reads "1 treats".
  EXPECT_EQ(v.yearPage().totalsText(), "1 treats, 0 belly rubs and 0 games of fetch in all");
  EXPECT_EQ(v.yearPage().happiestText(), "Happiest day ever: Mar 9");
}

namespace {

// Every name assistive technology reaches from `root`, depth first.
void collectNames(QAccessibleInterface* node, QStringList& names) {
  // A null child ends that branch. Unnamed nodes add an empty string, which does no harm to the
  // searches made on the list.
  if (!node) return;
  names << node->text(QAccessible::Name);
  for (int i = 0; i < node->childCount(); ++i) collectNames(node->child(i), names);
}

}  // namespace

// The month's day cells are painted by hand, yet each is an element with its label; the Today
// header is one element, and the hearts drawn in it are not read out.
TEST(DiaryView, PaintedCellsAndTheHeaderAreExposedToAssistiveTechnology) {
  ViewWorld w;
  DiaryView& v = *w.view;
  // The view is shown because the cell rectangles and childAt() below work in screen coordinates.
  v.resize(600, 800);
  v.show();

  // The page hands out a const reference, while Qt's query takes a non-const QObject pointer; the
  // cast serves only that signature.
  QAccessibleInterface* header = QAccessible::queryAccessibleInterface(
      const_cast<QWidget*>(&v.todayPage().header()));
  ASSERT_TRUE(header);
  // With no children, a screen reader cannot step into the header's parts, so its single name has
  // to carry both the percentage and the mood.
  EXPECT_EQ(header->childCount(), 0);
  EXPECT_EQ(header->text(QAccessible::Name),
            v.todayPage().percentText() + u' ' + v.todayPage().moodText());
  QStringList names;
  collectNames(QAccessible::queryAccessibleInterface(&v.todayPage()), names);
  EXPECT_TRUE(names.contains(header->text(QAccessible::Name)));
  for (const QString& name : names)
    EXPECT_FALSE(name.contains(QChar(0x2665)) || name.contains(QChar(0x2661))) << name.toStdString();

  v.setPeriod(DiaryPeriod::month);
  const MonthGridWidget& grid = v.monthPage().grid();
  QAccessibleInterface* cells =
      QAccessible::queryAccessibleInterface(const_cast<MonthGridWidget*>(&grid));
  ASSERT_TRUE(cells);
  // March has 31 days. The six blanks before the 1st are not children, so a child's index is its
  // day minus one.
  ASSERT_EQ(cells->childCount(), 31);
  for (int i = 0; i < 31; ++i) {
    QAccessibleInterface* cell = cells->child(i);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), grid.cells()[size_t(i)].accessibleName);
    EXPECT_EQ(cell->parent(), cells);
    EXPECT_EQ(cells->indexOfChild(cell), i);
    EXPECT_EQ(cell->rect().size(), grid.cellRect(i).size());
    // The tree must agree in both directions: parent, index and hit test all lead back to the same
    // cell. Pointers are compared, so the grid has to hand out one lasting object per day and not
    // a new one for each call.
    EXPECT_EQ(cells->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  }
  EXPECT_EQ(cells->child(8)->text(QAccessible::Name), grid.cells()[8].accessibleName);
  EXPECT_TRUE(grid.cells()[8].accessibleName.startsWith("Mar 9: "));
}

// A diary change rebuilds the page on the next turn, in place: the chart keeps its selection.
TEST(DiaryView, FollowsTheDiaryLive) {
  ViewWorld w;
  DiaryView& v = *w.view;
  v.setPeriod(DiaryPeriod::week);
  // The selection is held by the bar's label, so it can survive new bars being set as long as that
  // label remains.
  v.weekPage().chart().setSelected(QString("Tue"));
  w.add(day("2026-03-14", 60, 0.25));
  // The change has only queued a refresh, so the page still shows the three old lines. Adding the
  // 14th makes four after the drain.
  EXPECT_EQ(v.weekPage().dayTexts().size(), 3);  // not yet
  w.scheduler.drain();
  EXPECT_EQ(v.weekPage().dayTexts().size(), 4);
  EXPECT_EQ(v.weekPage().chart().selected(), QString("Tue"));
  // And it keeps following.
  w.settings.setPetName("Rex", w.settings.squad().front());
  v.setPeriod(DiaryPeriod::today);
  // By now one refresh has already run, so this change shows that the view is still listening
  // afterwards. With the three needs at 0.9 there is no wish left.
  w.stats.setStats({0.9, 0.9, 0.9, w.clock.now()});
  w.scheduler.drain();
  EXPECT_EQ(v.todayPage().wishText(), QString());
  EXPECT_EQ(v.todayPage().moodText(), "Rex is over the moon");
}

TEST(DiaryView, ViewGoneBeforeItsRefreshRuns) {
  ViewWorld w;
  w.add(day("2026-03-14", 60, 0.25));
  // The refresh queued by add() is still waiting when the view goes, so the task must notice that
  // its view is gone before touching it.
  w.view.reset();
  w.scheduler.drain();  // nothing to touch
  w.add(day("2026-03-13", 60, 0.25));
  // The second add() comes after the view's end. An empty queue shows that nothing is still
  // listening to the diary on its behalf.
  EXPECT_EQ(w.scheduler.pendingPosts(), 0u);
}

TEST(HappinessBars, GeometryAndSelection) {
  HappinessBarsWidget chart;
  // Only the width is chosen here; the chart sets its own height, checked below as 220.
  chart.resize(560, chart.height());
  // The values cover full, missing, zero, half and beyond full. Missing gives a null rectangle,
  // while zero gives a real one of height 0, so the two can be told apart.
  chart.setBars({{"a", "Mon", 1.0},
                 {"b", "Tue", std::nullopt},
                 {"c", "Wed", 0.0},
                 {"d", "Thu", 0.5},
                 {"e", "Fri", 1.5}});
  const QRectF plot = chart.plotRect();
  EXPECT_EQ(chart.height(), 220);
  EXPECT_DOUBLE_EQ(chart.barRect(0).top(), plot.top());  // 100 % reaches the top
  EXPECT_DOUBLE_EQ(chart.barRect(0).width(), 16);
  EXPECT_TRUE(chart.barRect(1).isNull());  // nothing kept: no bar, same slot
  EXPECT_DOUBLE_EQ(chart.barRect(2).height(), 0);
  EXPECT_DOUBLE_EQ(chart.barRect(4).top(), plot.top());  // never above the scale
  EXPECT_NEAR(chart.barRect(3).center().x(), chart.slotRect(3).center().x(), 1e-9);

  // Tuesday has no bar, yet its slot responds to the pointer, so hit testing must use the slots
  // and not the bars.
  hover(chart, chart.slotRect(1).center());
  EXPECT_EQ(chart.selected(), QString("Tue"));
  EXPECT_EQ(chart.annotationText(), "Nothing kept");
  EXPECT_GE(chart.annotationRect().left(), 0);
  hover(chart, chart.slotRect(3).center());
  EXPECT_EQ(chart.annotationText(), "50% happy");

  // The selected bar stays strong, the others dim.
  const QImage image = chart.grab().toImage();
  // Returns the blended colour, not an alpha value. The sample lies 4 pixels above the bar's foot,
  // so it falls inside a bar of any fair height.
  const auto alphaAt = [&](int i) {
    const QRectF bar = chart.barRect(i);
    return image.pixelColor(QPointF(bar.center().x(), bar.bottom() - 4).toPoint());
  };
  // The pointer was last over slot 3, so that bar is the strong one and bar 0 is dimmed.
  const QColor strong = alphaAt(3), dim = alphaAt(0);
  EXPECT_TRUE(isPinkish(strong));
  EXPECT_GT(strong.green(), 0);
  EXPECT_GT(dim.green(), strong.green() + 40);  // pink at 0.4 over the window is paler

  // Leaving the chart must clear the selection itself, not just hide the note, or the other bars
  // would stay dimmed.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&chart, &leave);
  EXPECT_EQ(chart.selected(), std::nullopt);
  EXPECT_TRUE(chart.annotationText().isEmpty());
}

// Each page drawn offscreen shows its data at the places it should.
TEST(DiaryView, RendersEachPage) {
  ViewWorld w;
  DiaryView& v = *w.view;
  QImage image = w.render();
  const NeedRowWidget& loved = *v.todayPage().needRows()[1];
  EXPECT_EQ(loved.percent(), "90%");
  // With loved at 0.9 the filled part reaches past the middle of the row, where the sample is
  // taken.
  EXPECT_TRUE(isPinkish(pixelOf(image, v, loved, {loved.width() * 0.5, loved.height() / 2.0})));

  v.setPeriod(DiaryPeriod::week);
  image = w.render();
  HappinessBarsWidget& chart = v.weekPage().chart();
  // The week runs from Sunday 8 March to Saturday the 14th, so index 1 is Monday the 9th and index
  // 4 is Thursday the 12th.
  const QRectF monday = chart.barRect(1);
  EXPECT_TRUE(isPinkish(pixelOf(image, v, chart, monday.center())));
  const QRectF thursday = chart.slotRect(4);  // care only: an empty slot
  EXPECT_FALSE(isPinkish(pixelOf(image, v, chart, {thursday.center().x(), thursday.bottom() - 5})));

  v.setPeriod(DiaryPeriod::month);
  image = w.render();
  const MonthGridWidget& grid = v.monthPage().grid();
  // Cells 8, 9 and 10 are 9, 10 and 11 March: fully happy, half happy and without a record. The
  // same point is sampled in each, so a difference in colour comes from the fill.
  const QColor full = pixelOf(image, v, grid, grid.cellRect(8).center() + QPointF(8, 8));
  const QColor half = pixelOf(image, v, grid, grid.cellRect(9).center() + QPointF(8, 8));
  const QColor none = pixelOf(image, v, grid, grid.cellRect(10).center() + QPointF(8, 8));
  EXPECT_TRUE(isPinkish(full));
  EXPECT_GT(half.green(), full.green() + 30);  // half as happy, paler
  EXPECT_FALSE(isPinkish(none));

  v.setPeriod(DiaryPeriod::year);
  image = w.render();
  HappinessBarsWidget& year = v.yearPage().chart();
  // March is index 2 and has the two sampled days. January has no records, so its rectangle is
  // null and not merely of zero height.
  EXPECT_TRUE(isPinkish(pixelOf(image, v, year, year.barRect(2).center())));
  EXPECT_TRUE(year.barRect(0).isNull());
}

TEST(DiaryWindow, OneWindowKeptAcrossCloseAndShow) {
  DiaryWorld w;
  DiaryWindow owner(w.diary, w.stats, w.settings, w.clock, w.scheduler);
  // The window is made by the first show(), so until then there is none to return.
  EXPECT_EQ(owner.window(), nullptr);
  owner.show();
  QWidget* window = owner.window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Happiness Meter");
  EXPECT_TRUE(window->isVisible());
  EXPECT_GE(window->width(), 620);
  EXPECT_GE(window->height(), 560);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(w.scheduler.pendingPosts(), 1u);  // the second bringing to the front
  w.scheduler.drain();

  // The month and offset are changed from their defaults so that a rebuilt view would be noticed:
  // it would open at today with offset 0.
  owner.view()->setPeriod(DiaryPeriod::month);
  owner.view()->earlier();
  window->close();
  EXPECT_FALSE(window->isVisible());
  owner.show();
  // The same pointer means that closing only hid the window. If closing deleted it, the earlier
  // isVisible() call would already read freed memory.
  EXPECT_EQ(owner.window(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(owner.view()->period(), DiaryPeriod::month);
  EXPECT_EQ(owner.view()->offset(), 1);
}

TEST(DiaryWindow, FrontingTaskOutlivedByNothing) {
  DiaryWorld w;
  auto owner = std::make_unique<DiaryWindow>(w.diary, w.stats, w.settings, w.clock, w.scheduler);
  owner->show();
  // One task is still queued here, as the test above counts after show(). The scheduler belongs to
  // the world and outlives the owner, so the task will still run and must check for the owner
  // first.
  owner.reset();
  w.scheduler.drain();  // the task finds no owner and does nothing
}
