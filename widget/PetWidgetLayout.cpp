/*
 * Computes the widget's geometry without painting. make measures the hearts row at the origin
 * first, because the arrangement for each family needs its size, then hands over to one of three
 * functions that place the picture, move the hearts row and add texts and buttons. Small and large
 * stack their items through Column, while medium sets two columns side by side. The finished
 * layout also answers which button or link lies at a point, so hits and drawing share the same
 * rectangles.
 */
#include "widget/PetWidgetLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "widget/KibbletWidget.h"

namespace kibblet {

int filledHearts(int64_t percent) {
  // The clamp comes before the conversion to int, so even a huge percent stays in range. 50 gives
  // 2.5 and so 3 hearts; -30 gives -2 and so none.
  const double count = std::round(double(percent) / 20.0);
  return int(std::clamp(count, 0.0, 5.0));
}

QString heartsAccessibilityLabel(int64_t percent) {
  return QCoreApplication::translate("PetWidgetView", "Happiness %1 percent").arg(percent);
}

QColor widgetTextColor() { return QColor::fromRgbF(0.25f, 0.16f, 0.08f); }
QColor widgetGradientTop() { return QColor::fromRgbF(0.55f, 0.78f, 0.98f); }
QColor widgetGradientBottom() { return QColor::fromRgbF(0.98f, 0.93f, 0.84f); }
QColor heartColor() { return QColor(255, 45, 85); }

namespace {

// Text sizes in logical pixels, after the system's text styles.
constexpr double kHeadline = 17;
constexpr double kCaption = 12;
constexpr double kCaption2 = 11;

constexpr double kMargin = 16;        // between the widget's edge and its content
constexpr double kCornerRadius = 22;  // of the widget's rounded corners
constexpr double kPictureMaxWidth = 96;
constexpr double kIconButtonSide = 30;
constexpr double kIconButtonSymbol = 13;
constexpr double kButtonPadding = 7;  // above and below a labelled button's label
constexpr double kLabelSpacing = 5;   // between a label's symbol and its title

QFont font(double pixels, QFont::Weight weight = QFont::Normal) {
  QFont f;
  // Sizes are set in pixels, not points, so that text keeps step with the other distances here,
  // which are logical pixels too.
  f.setPixelSize(int(std::lround(pixels)));
  f.setWeight(weight);
  return f;
}

// A symbol drawn with text of `pixels` gets an em square a fifth larger, so that the icon itself
// (five sixths of its em square) is as tall as the text.
double symbolSize(double pixels) { return std::round(pixels * 1.2); }

// The text colour at three quarters opacity, for the wish and the day's line, so the gradient
// shows through a little.
QColor secondary() {
  QColor c = widgetTextColor();
  c.setAlphaF(0.75f);
  return c;
}

// The hearts row, laid out with its top-left corner at the origin.
void layOutHeartsRow(PetWidgetLayout& l, int64_t percent) {
  const double spacing = 2;
  const QFont rowFont = font(kCaption2, QFont::DemiBold);
  // 11 times 1.2 is 13.2, rounded to 13; the visible heart is then five sixths of that, about 10.8
  // pixels.
  l.heartSize = symbolSize(kCaption2);
  const double side = l.heartSize * 5.0 / 6.0;
  // The width of a million pixels is there so that the percent is never wrapped or cut.
  l.percent = TextBlock::layout(QString::number(percent) + QLatin1Char('%'), rowFont, 1e6, 1);
  // The row is as tall as the taller of heart and text, and each is centred in that height.
  const double height = std::max(side, l.percent.size.height());
  const int filled = filledHearts(percent);
  double x = 0;
  for (int i = 0; i < 5; ++i) {
    l.hearts[i] = {QRectF(x, (height - side) / 2, side, side), i < filled};
    x += side + spacing;
  }
  // x has already moved past the fifth heart and its gap, so the percent starts 2 pixels after the
  // last heart.
  l.percentOrigin = QPointF(x, (height - l.percent.size.height()) / 2);
  l.heartsRow = QRectF(0, 0, x + l.percent.size.width(), height);
  l.heartsLabel = heartsAccessibilityLabel(percent);
}

// Moves the hearts row so that its top-left corner is at `topLeft`.
void placeHeartsRow(PetWidgetLayout& l, QPointF topLeft) {
  // Moving by the difference from the present corner, rather than to fixed places, keeps the parts
  // in step. A new part of the row must be moved here as well.
  const QPointF by = topLeft - l.heartsRow.topLeft();
  l.heartsRow.translate(by);
  for (auto& h : l.hearts) h.box.translate(by);
  l.percentOrigin += by;
}

QSizeF pictureSize(double aspect, double availableWidth) {
  const double w = std::min(kPictureMaxWidth, availableWidth);
  // An aspect of 1.5 at the full 96 pixels gives a height of 64. Without a positive aspect the
  // picture's place is a square, which avoids dividing by zero.
  return {w, aspect > 0 ? w / aspect : w};
}

PetWidgetLayout::Text text(WidgetTextRole role, const QString& s, const QFont& f, double width,
                           int lines, Qt::Alignment alignment, QColor color) {
  // The origin stays at zero here, since the caller can place a block only after its measured
  // height is known.
  return {role, TextBlock::layout(s, f, width, lines, alignment), {}, color};
}

// The stacked items of a vertical stack centred on `centerX`, from `top` down.
struct Column {
  double centerX;
  double y;
  double spacing;
  bool first = true;
  // Returns the top of the next item and moves y to its bottom; the gap goes before every item but
  // the first, so none trails the last. With spacing 4 and y at 0, heights 64 and 15 give tops 0
  // and 68 and leave y at 83.
  double advance(double height) {
    if (!first) y += spacing;
    first = false;
    const double top = y;
    y += height;
    return top;
  }
  double left(double width) const { return centerX - width / 2; }
};

void layOutSmall(PetWidgetLayout& l, const WidgetSnapshot& s, double aspect, QRectF content) {
  const QSizeF picture = pictureSize(aspect, content.width());
  auto mood = text(WidgetTextRole::mood, s.mood, font(kCaption2), content.width(), 2,
                   Qt::AlignHCenter, widgetTextColor());
  const double spacing = 4;
  // This sum must match the advances below, gaps included, or the stack sits off centre. An empty
  // mood adds neither height nor gap, and is then not placed either.
  const double total = picture.height() + spacing + l.heartsRow.height() +
                       (mood.block.lines.empty() ? 0 : spacing + mood.block.size.height());
  Column c{content.center().x(), content.top() + (content.height() - total) / 2, spacing};
  l.picture = QRectF(QPointF(c.left(picture.width()), c.advance(picture.height())), picture);
  placeHeartsRow(l, {c.left(l.heartsRow.width()), c.advance(l.heartsRow.height())});
  if (!mood.block.lines.empty()) {
    mood.origin = {c.left(mood.block.size.width()), c.advance(mood.block.size.height())};
    l.texts.push_back(std::move(mood));
  }
}

void layOutMedium(PetWidgetLayout& l, const WidgetSnapshot& s, double aspect, QRectF content) {
  // Left: the picture over the hearts, centred in the height.
  const QSizeF picture = pictureSize(aspect, content.width());
  // The wider of picture and hearts row sets the column's width, and both are centred on its
  // middle.
  const double leftWidth = std::max(picture.width(), l.heartsRow.width());
  const double leftHeight = picture.height() + 6 + l.heartsRow.height();
  Column left{content.left() + leftWidth / 2, content.top() + (content.height() - leftHeight) / 2,
              6};
  l.picture = QRectF(QPointF(left.left(picture.width()), left.advance(picture.height())), picture);
  placeHeartsRow(l, {left.left(l.heartsRow.width()), left.advance(l.heartsRow.height())});

  // Right: the mood and the wish (or the day's line) from the top, the buttons at the bottom.
  const double x = content.left() + leftWidth + 12;
  // What remains after the left column and a gap of 12, so a wider hearts row leaves less room for
  // the texts.
  const double width = content.right() - x;
  double y = content.top();
  auto mood = text(WidgetTextRole::mood, s.mood, font(kHeadline, QFont::DemiBold), width, 2,
                   Qt::AlignLeft, widgetTextColor());
  mood.origin = {x, y};
  y += mood.block.size.height() + 6;
  l.texts.push_back(std::move(mood));
  // There is room for one line of information under the mood, so a wish takes the place of the
  // day's line; the large widget shows both.
  auto second = s.wish ? text(WidgetTextRole::wish, *s.wish, font(kCaption), width, 3,
                              Qt::AlignLeft, secondary())
                       : text(WidgetTextRole::today, s.today, font(kCaption), width, 3,
                              Qt::AlignLeft, secondary());
  second.origin = {x, y};
  l.texts.push_back(std::move(second));

  l.buttonIconSize = symbolSize(kIconButtonSymbol);
  double bx = x;
  for (WidgetAction a : kWidgetActions) {
    // Buttons start 38 pixels apart, 30 for the button and 8 for the gap, so four of them take
    // 144. They hang from the bottom edge whatever the texts' height.
    const QRectF frame(bx, content.bottom() - kIconButtonSide, kIconButtonSide, kIconButtonSide);
    // The icon box is the whole frame, which centres the symbol, and the missing title is what
    // makes the view draw a circle.
    l.buttons.push_back({a, frame, frame, std::nullopt, {}});
    bx += kIconButtonSide + 8;
  }
}

void layOutLarge(PetWidgetLayout& l, const WidgetSnapshot& s, double aspect, QRectF content) {
  const double w = content.width();
  Column c{content.center().x(), content.top(), 10};
  const QSizeF picture = pictureSize(aspect, w);
  l.picture = QRectF(QPointF(c.left(picture.width()), c.advance(picture.height())), picture);
  placeHeartsRow(l, {c.left(l.heartsRow.width()), c.advance(l.heartsRow.height())});

  std::vector<PetWidgetLayout::Text> texts;
  texts.push_back(text(WidgetTextRole::mood, s.mood, font(kHeadline, QFont::DemiBold), w, 2,
                       Qt::AlignHCenter, widgetTextColor()));
  if (s.wish)
    texts.push_back(
        text(WidgetTextRole::wish, *s.wish, font(kCaption), w, 2, Qt::AlignLeft, secondary()));
  texts.push_back(
      text(WidgetTextRole::today, s.today, font(kCaption), w, 2, Qt::AlignHCenter, secondary()));
  // The order in the vector is the order on the widget, and the one a screen reader follows. All
  // texts share the column that already holds the picture and hearts, so each starts 10 pixels
  // below the item before.
  for (auto& t : texts) {
    t.origin = {c.left(t.block.size.width()), c.advance(t.block.size.height())};
    l.texts.push_back(std::move(t));
  }

  // The two-by-two grid of labelled buttons at the bottom.
  const QFont labelFont = font(kCaption, QFont::DemiBold);
  const double labelHeight = QFontMetricsF(labelFont).lineSpacing();
  const double buttonHeight = labelHeight + 2 * kButtonPadding;
  const double columnWidth = (w - 8) / 2;
  // Measured up from the bottom: two rows and the gap of 8 between them. The texts above do not
  // affect it.
  const double gridTop = content.bottom() - (2 * buttonHeight + 8);
  l.buttonIconSize = symbolSize(kCaption);
  const double iconSide = l.buttonIconSize * 5.0 / 6.0;
  for (size_t i = 0; i < kWidgetActions.size(); ++i) {
    const WidgetAction a = kWidgetActions[i];
    // The remainder picks the column and the quotient the row: index 2 is the left button of the
    // second row, index 3 the right one.
    const QRectF frame(content.left() + double(i % 2) * (columnWidth + 8),
                       gridTop + double(i / 2) * (buttonHeight + 8), columnWidth, buttonHeight);
    // The title gets the width left beside the icon and its gap, on one line, so that icon and
    // title together fit the frame.
    TextBlock title =
        TextBlock::layout(kibblet::title(a), labelFont, columnWidth - iconSide - kLabelSpacing, 1);
    const double labelWidth = iconSide + kLabelSpacing + title.size.width();
    // Icon, gap and title are centred as one group, so a short title brings its icon nearer the
    // middle.
    const double lx = frame.center().x() - labelWidth / 2;
    const QRectF iconBox(lx, frame.center().y() - iconSide / 2, iconSide, iconSide);
    const QPointF titleOrigin(lx + iconSide + kLabelSpacing,
                              frame.center().y() - title.size.height() / 2);
    l.buttons.push_back({a, frame, iconBox, std::move(title), titleOrigin});
  }
}

}  // namespace

PetWidgetLayout PetWidgetLayout::make(WidgetFamily family, const WidgetSnapshot& snapshot,
                                      double pictureAspect, QSizeF size) {
  PetWidgetLayout l;
  l.family = family;
  l.size = size;
  l.cornerRadius = kCornerRadius;
  // Must run before the family's function, which reads the row's size and then moves it.
  layOutHeartsRow(l, snapshot.percent);
  // The content keeps 16 pixels from each edge: a widget 170 wide has content from 16 to 154.
  const QRectF content = QRectF(QPointF(0, 0), size).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  switch (family) {
    case WidgetFamily::medium:
      layOutMedium(l, snapshot, pictureAspect, content);
      break;
    case WidgetFamily::large:
      layOutLarge(l, snapshot, pictureAspect, content);
      break;
    case WidgetFamily::small:
      layOutSmall(l, snapshot, pictureAspect, content);
      break;
  }
  return l;
}

// The pointer leads into texts, so it lasts only as long as this layout and that vector stay
// unchanged.
const PetWidgetLayout::Text* PetWidgetLayout::text(WidgetTextRole role) const {
  for (const Text& t : texts)
    if (t.role == role) return &t;
  return nullptr;
}

const PetWidgetLayout::Button* PetWidgetLayout::buttonAt(QPointF point) const {
  // Tests the rectangular frame, so the corners outside a drawn circle or capsule answer too.
  for (const Button& b : buttons)
    if (b.frame.contains(point)) return &b;
  return nullptr;
}

QUrl PetWidgetLayout::linkAt(QPointF point) const {
  if (const Button* b = buttonAt(point)) return url(b->action);
  // A point outside the widget also gets this link; a caller that cares must check the bounds
  // itself.
  return KibbletWidget::widgetUrl();
}

}  // namespace kibblet
