/*
 * Checks what the widget's layout holds and where it puts things, without painting anything. Each
 * layout test builds a PetWidgetLayout from a family, a snapshot and one fixed picture aspect,
 * then asks it for hearts, text blocks, button frames and links. Positions are checked as
 * relations, such as order, containment and no overlap, rather than as coordinates. The last test
 * calls TextBlock directly, to check the wrapping and cutting of lines by itself.
 */
#include "widget/PetWidgetLayout.h"

#include <gtest/gtest.h>

#include "WidgetTesting.h"
#include "widget/KibbletWidget.h"
#include "widget/SnapshotFile.h"

using namespace kibblet;

namespace {

// Width over height: a picture 96 wide must come out 96 / 1.3, about 73.8, high.
constexpr double kAspect = 1.3;

PetWidgetLayout layOut(WidgetFamily family, const WidgetSnapshot& s) {
  return PetWidgetLayout::make(family, s, kAspect);
}

// A role the layout leaves out gives a null string, which compares equal to an empty one. Tests
// that must tell the two apart ask l.text(role) first.
QString shown(const PetWidgetLayout& l, WidgetTextRole role) {
  const PetWidgetLayout::Text* t = l.text(role);
  return t ? t->block.shownText() : QString();
}

// Has to overflow every line limit it is used with, or the checks for truncation fail. It has no
// ellipsis of its own, so one found at the end of a line comes from the cut.
const QString kLong =
    "Biscuit is a bit lonely and would really love some company after such a very long and quiet "
    "afternoon spent watching the door and waiting for someone to come home and play";

}  // namespace

TEST(Hearts, FilledCountRoundsPercentOverTwentyHalvesUp) {
  // Percent over 20, rounded with halves up and then held to 0..5: 29 / 20 = 1.45 gives 1, 30 / 20
  // = 1.5 gives 2, 90 / 20 = 4.5 gives 5. 1000 would be 50 hearts and stops at 5; -30 stops at 0.
  const std::pair<int64_t, int> cases[] = {{0, 0},    {9, 0},  {10, 1}, {29, 1}, {30, 2},
                                           {50, 3},   {82, 4}, {89, 4}, {90, 5}, {100, 5},
                                           {1000, 5}, {-5, 0}, {-30, 0}};
  for (auto [percent, filled] : cases) {
    SCOPED_TRACE(percent);
    EXPECT_EQ(filledHearts(percent), filled);
    const PetWidgetLayout l = layOut(WidgetFamily::small, {"m", percent, std::nullopt, "t"});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(l.hearts[size_t(i)].filled, i < filled) << i;
    // Only the hearts are held to a range. The number and the spoken label keep the raw value, so
    // 1000 reads "1000%" beside five hearts.
    EXPECT_EQ(l.percent.shownText(), QString::number(percent) + "%");
    EXPECT_EQ(l.heartsLabel, QString("Happiness %1 percent").arg(percent));
  }
}

TEST(PetWidgetLayout, EachFamilyShowsItsTexts) {
  struct Case {
    WidgetFamily family;
    bool withWish;
    std::vector<WidgetTextRole> roles;
  };
  using R = WidgetTextRole;
  // Medium has room for one text under the mood, and a wish takes it from today's line. Large
  // shows both, small neither.
  const Case cases[] = {
      {WidgetFamily::small, true, {R::mood}},
      {WidgetFamily::small, false, {R::mood}},
      {WidgetFamily::medium, true, {R::mood, R::wish}},
      {WidgetFamily::medium, false, {R::mood, R::today}},
      {WidgetFamily::large, true, {R::mood, R::wish, R::today}},
      {WidgetFamily::large, false, {R::mood, R::today}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.family).toStdString() + (c.withWish ? " with wish" : " without"));
    WidgetSnapshot s = widget_testing::wishful();
    if (!c.withWish) s.wish.reset();
    const PetWidgetLayout l = layOut(c.family, s);
    std::vector<R> roles;
    for (const auto& t : l.texts) roles.push_back(t.role);
    // Comparing whole lists catches a wrong order or an extra text as well as a missing one.
    EXPECT_EQ(roles, c.roles);
    // Top to bottom, each below the one before.
    for (size_t i = 1; i < l.texts.size(); ++i)
      EXPECT_GE(l.texts[i].rect().top(), l.texts[i - 1].rect().bottom());
    EXPECT_EQ(shown(l, R::mood), s.mood);
    if (l.text(R::wish)) {
      EXPECT_EQ(shown(l, R::wish), *s.wish);
    }
    if (l.text(R::today)) {
      EXPECT_EQ(shown(l, R::today), s.today);
    }
  }
}

// Long texts are cut at their line limits, and nothing leaves the widget or runs into the buttons.
TEST(PetWidgetLayout, LongTextsStopAtTheirLineLimits) {
  struct Case {
    WidgetFamily family;
    WidgetTextRole role;
    int lines;
  };
  using R = WidgetTextRole;
  const Case cases[] = {
      {WidgetFamily::small, R::mood, 2},  {WidgetFamily::medium, R::mood, 2},
      {WidgetFamily::medium, R::wish, 3}, {WidgetFamily::large, R::mood, 2},
      {WidgetFamily::large, R::wish, 2},  {WidgetFamily::large, R::today, 2},
  };
  // The same long text in all three places makes every text take its full number of lines at once,
  // the tightest case for the space above the buttons.
  const WidgetSnapshot s{kLong, 50, kLong, kLong};
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.family).toStdString() + " " + std::to_string(int(c.role)));
    const PetWidgetLayout l = layOut(c.family, s);
    const PetWidgetLayout::Text* t = l.text(c.role);
    ASSERT_TRUE(t);
    EXPECT_EQ(int(t->block.lines.size()), c.lines);
    EXPECT_TRUE(t->block.truncated);
    EXPECT_TRUE(t->block.lines.back().text.endsWith(QChar(0x2026)));
    // The block keeps the whole text; just its lines are shortened.
    EXPECT_EQ(t->block.text, kLong);
    // The widget's rectangle shrunk by 8 on each side, so a text touching the margin's outer part
    // fails.
    const QRectF inside = QRectF(QPointF(0, 0), l.size).adjusted(8, 8, -8, -8);
    EXPECT_TRUE(inside.contains(t->rect())) << t->rect().x() << "," << t->rect().y();
    for (const auto& b : l.buttons) EXPECT_FALSE(b.frame.intersects(t->rect()));
  }
  WidgetSnapshot today = s;
  // With no wish, today's line moves into the wish's place on medium and gets its three lines,
  // against two on large.
  today.wish.reset();
  const PetWidgetLayout medium = layOut(WidgetFamily::medium, today);
  EXPECT_EQ(medium.text(R::today)->block.lines.size(), 3u);
}

TEST(PetWidgetLayout, ButtonsInOrderAndTheirLinks) {
  const PetWidgetLayout small = layOut(WidgetFamily::small, sampleSnapshot());
  EXPECT_TRUE(small.buttons.empty());

  for (WidgetFamily family : {WidgetFamily::medium, WidgetFamily::large}) {
    SCOPED_TRACE(toString(family).toStdString());
    const PetWidgetLayout l = layOut(family, sampleSnapshot());
    ASSERT_EQ(l.buttons.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      const auto& b = l.buttons[i];
      EXPECT_EQ(b.action, kWidgetActions[i]);
      // A point inside a button gives that button's link; the checks after this loop show that
      // other points fall back to the widget's own link.
      EXPECT_EQ(l.linkAt(b.frame.center()), url(b.action));
      EXPECT_EQ(b.labelled(), family == WidgetFamily::large);
      EXPECT_TRUE(QRectF(QPointF(0, 0), l.size).contains(b.frame));
      if (b.labelled()) {
        EXPECT_EQ(b.title->lines.size(), 1u);
        EXPECT_EQ(b.title->shownText(), title(b.action));
      } else {
        EXPECT_EQ(b.frame.size(), QSizeF(30, 30));
      }
      // Comparing with the earlier buttons alone still covers each pair once, six in all.
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(b.frame.intersects(l.buttons[j].frame));
    }
    EXPECT_EQ(l.linkAt(l.picture.center()), KibbletWidget::widgetUrl());
    EXPECT_EQ(l.linkAt(l.heartsRow.center()), KibbletWidget::widgetUrl());
    EXPECT_EQ(l.linkAt(QPointF(2, 2)), KibbletWidget::widgetUrl());
  }
  const PetWidgetLayout medium = layOut(WidgetFamily::medium, sampleSnapshot());
  EXPECT_EQ(medium.linkAt(medium.buttons[3].frame.center()).toString(), "kibblet://butterfly");

  // The large grid: treat and ball side by side over bath and butterfly.
  const PetWidgetLayout large = layOut(WidgetFamily::large, sampleSnapshot());
  EXPECT_DOUBLE_EQ(large.buttons[0].frame.top(), large.buttons[1].frame.top());
  EXPECT_LT(large.buttons[0].frame.left(), large.buttons[1].frame.left());
  EXPECT_DOUBLE_EQ(large.buttons[0].frame.left(), large.buttons[2].frame.left());
  EXPECT_LT(large.buttons[0].frame.bottom(), large.buttons[2].frame.top());

  // The small widget, having no buttons, opens the Happiness Meter wherever it is clicked.
  for (double x = 0; x < small.size.width(); x += 10)
    for (double y = 0; y < small.size.height(); y += 10)
      EXPECT_EQ(small.linkAt({x, y}), KibbletWidget::widgetUrl());
}

TEST(PetWidgetLayout, PictureIsAtMost96Wide) {
  for (WidgetFamily family : kWidgetFamilies) {
    const PetWidgetLayout l = layOut(family, sampleSnapshot());
    // All three families reach the limit exactly, and the height then follows from the aspect.
    EXPECT_DOUBLE_EQ(l.picture.width(), 96);
    EXPECT_NEAR(l.picture.width() / l.picture.height(), kAspect, 1e-9);
    EXPECT_LE(l.picture.bottom(), l.heartsRow.top());
  }
}

TEST(TextBlock, BreaksAtWordsAndCutsTheLastLine) {
  QFont font;
  // A size in pixels, unlike one in points, does not change with the screen's resolution.
  font.setPixelSize(12);
  const TextBlock one = TextBlock::layout("Short", font, 200, 2);
  EXPECT_EQ(one.lines.size(), 1u);
  EXPECT_FALSE(one.truncated);
  // An empty text makes no line at all, so it takes up no height.
  const TextBlock none = TextBlock::layout("", font, 200, 2);
  EXPECT_TRUE(none.lines.empty());
  EXPECT_EQ(none.size.height(), 0);

  const TextBlock cut = TextBlock::layout(kLong, font, 120, 3, Qt::AlignHCenter);
  ASSERT_EQ(cut.lines.size(), 3u);
  EXPECT_TRUE(cut.truncated);
  for (const TextLine& line : cut.lines) {
    EXPECT_LE(line.rect.width(), 120);
    // Centring is measured against the block's own width, with half a pixel allowed for rounding.
    EXPECT_NEAR(line.rect.center().x(), cut.size.width() / 2, 0.5);
  }
  // Unbroken words are broken anywhere rather than overflow.
  const TextBlock word = TextBlock::layout(QString(60, 'w'), font, 80, 2);
  for (const TextLine& line : word.lines) EXPECT_LE(line.rect.width(), 80);
}
