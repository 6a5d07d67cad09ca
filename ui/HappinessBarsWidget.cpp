/*
 * Lays out and paints the chart from two pieces of state, the bars and the label of the selected
 * one. Pointer and arrow-key handlers turn their input into a label and hand it to setSelected,
 * which schedules a repaint when the label differs. Painting and hit testing both start from
 * plotRect and divide it into equal slots, so the slot found under the pointer is the one drawn
 * there. The selection is looked up by label on each use, which lets it survive a new set of bars.
 */
#include "ui/HappinessBarsWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/DiaryStyle.h"

namespace kibblet {

namespace {
constexpr double kAxisLabelWidth = 40;  // the y labels, right of the plot
constexpr double kXLabelHeight = 22;    // the x labels, below it
}  // namespace

HappinessBarsWidget::HappinessBarsWidget(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends move events only while a button is held, and hovering would select
  // nothing.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(kChartHeight + kTopPadding);
  setAccessibleName(QStringLiteral("Happiness by day"));
}

void HappinessBarsWidget::setBars(std::vector<HappinessBar> bars) {
  bars_ = std::move(bars);
  // Must follow the assignment, since selectedIndex searches the new bars; a label that is gone
  // from them is dropped.
  if (selected_ && !selectedIndex()) selected_.reset();
  update();
}

void HappinessBarsWidget::setSelected(std::optional<QString> label) {
  if (label == selected_) return;
  selected_ = std::move(label);
  update();
}

// The first match wins, so labels need to be unique within one set of bars.
std::optional<int> HappinessBarsWidget::selectedIndex() const {
  if (!selected_) return std::nullopt;
  for (int i = 0; i < int(bars_.size()); ++i)
    if (bars_[size_t(i)].label == *selected_) return i;
  return std::nullopt;
}

QRectF HappinessBarsWidget::plotRect() const {
  // Room above the 100 % line for the selected bar's bubble, so it never covers a bar.
  const double top = kTopPadding + bubbleHeight() + 4;
  // The plot takes what the labels leave: at a height of 220 with a bubble of 28, top is 42 and
  // the plot is 220 - 42 - 22 = 156 high.
  return QRectF(0, top, std::max(0.0, width() - kAxisLabelWidth),
                std::max(0.0, height() - top - kXLabelHeight));
}

QRectF HappinessBarsWidget::slotRect(int index) const {
  const QRectF plot = plotRect();
  // barRect relies on this null rectangle to reject a bad index before it reads bars_.
  if (bars_.empty() || index < 0 || index >= int(bars_.size())) return {};
  const double w = plot.width() / double(bars_.size());
  return QRectF(plot.left() + w * index, plot.top(), w, plot.height());
}

QRectF HappinessBarsWidget::barRect(int index) const {
  const QRectF slot = slotRect(index);
  if (slot.isNull() || !bars_[size_t(index)].happiness) return {};
  // Happiness is a fraction: 0.75 in a slot 156 high gives a bar of 117, measured up from the
  // slot's bottom.
  const double h = std::clamp(*bars_[size_t(index)].happiness, 0.0, 1.0) * slot.height();
  return QRectF(slot.center().x() - kBarWidth / 2, slot.bottom() - h, kBarWidth, h);
}

std::optional<int> HappinessBarsWidget::slotAt(double x) const {
  const QRectF plot = plotRect();
  // A plot of zero width fails this test for every x, so the division below never meets a zero
  // slot width.
  if (bars_.empty() || x < plot.left() || x >= plot.right()) return std::nullopt;
  const int i = int((x - plot.left()) / (plot.width() / double(bars_.size())));
  return std::clamp(i, 0, int(bars_.size()) - 1);
}

QString HappinessBarsWidget::annotationText() const {
  const auto i = selectedIndex();
  return i ? barAnnotation(bars_[size_t(*i)]) : QString();
}

QRectF HappinessBarsWidget::annotationRect() const {
  const auto i = selectedIndex();
  if (!i) return {};
  const QFontMetricsF fm(diaryStyle::caption(font()));
  const QSizeF size(fm.horizontalAdvance(annotationText()) + 12, bubbleHeight());
  const QRectF plot = plotRect();
  double left = slotRect(*i).center().x() - size.width() / 2;
  // The upper bound is floored at 0 because std::clamp needs its bounds in order; a bubble wider
  // than the widget starts at the left edge.
  left = std::clamp(left, 0.0, std::max(0.0, width() - size.width()));  // kept inside the chart
  return QRectF(QPointF(left, plot.top() - size.height() - 4), size);
}

// Used by both plotRect and annotationRect, so the room kept free and the bubble placed in it stay
// equal.
double HappinessBarsWidget::bubbleHeight() const {
  return QFontMetricsF(diaryStyle::caption(font())).height() + 12;
}

void HappinessBarsWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  const QRectF plot = plotRect();
  const QFont caption = diaryStyle::caption(font());
  p.setFont(caption);

  // Grid lines and y labels at 0, 50 and 100 %.
  for (int mark : {0, 50, 100}) {
    const double y = plot.bottom() - plot.height() * mark / 100.0;
    p.setPen(QPen(diaryStyle::quaternary(pal), 1));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(diaryStyle::secondary(pal));
    p.drawText(QRectF(plot.right() + 6, y - 10, kAxisLabelWidth - 6, 20),
               Qt::AlignLeft | Qt::AlignVCenter, QString::number(mark) + u'%');
  }

  // Bars, dimmed but the selected one while a bar is selected.
  const auto chosen = selectedIndex();
  for (int i = 0; i < int(bars_.size()); ++i) {
    const QRectF bar = barRect(i);
    if (bar.isEmpty()) continue;
    // A bar lower than the corner radius gets a smaller one, or its curves would start below its
    // bottom: a height of 2 gives a radius of 2.
    const double r = std::min({kCornerRadius, bar.height(), bar.width() / 2});
    QPainterPath path;
    path.moveTo(bar.bottomLeft());
    path.lineTo(bar.left(), bar.top() + r);
    path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
    path.lineTo(bar.right() - r, bar.top());
    path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
    path.lineTo(bar.bottomRight());
    path.closeSubpath();
    // While a slot without a value is selected, no drawn bar matches and all of them dim.
    p.fillPath(path, diaryStyle::pink(!chosen || *chosen == i ? 0.9 : 0.4));
  }

  // X labels; with many slots only every other one fits.
  p.setPen(diaryStyle::secondary(pal));
  const QFontMetricsF fm(caption);
  double widest = 0;
  for (const HappinessBar& b : bars_) widest = std::max(widest, fm.horizontalAdvance(b.label));
  const double slotWidth = bars_.empty() ? 0 : plot.width() / double(bars_.size());
  // The step grows with the labels: slots 17.3 wide and a widest label of 30 give int(34 / 17.3) +
  // 1 = 2, a widest label of 60 gives 4.
  const int step = slotWidth > 0 && widest + 4 > slotWidth ? int((widest + 4) / slotWidth) + 1 : 1;
  for (int i = 0; i < int(bars_.size()); i += step) {
    const QRectF slot = slotRect(i);
    p.drawText(QRectF(slot.center().x() - 40, plot.bottom() + 4, 80, kXLabelHeight - 4),
               Qt::AlignHCenter | Qt::AlignTop, bars_[size_t(i)].label);
  }

  // The bubble over the selected slot, on a soft shadow.
  if (chosen) {
    const QRectF bubble = annotationRect();
    // Three translucent layers, the largest and faintest first, with alphas 21, 28 and 42; they
    // overlap, so the shadow darkens towards the bubble.
    for (int k = 3; k >= 1; --k) {
      QColor shadow(0, 0, 0, int(0.33 * 255 / (k + 1)));
      p.setPen(Qt::NoPen);
      p.setBrush(shadow);
      p.drawRoundedRect(bubble.adjusted(-k * 0.7, -k * 0.7, k * 0.7, k * 0.7), 6 + k * 0.7,
                        6 + k * 0.7);
    }
    p.setBrush(pal.color(QPalette::Window));
    p.drawRoundedRect(bubble, 6, 6);
    p.setPen(diaryStyle::text(pal));
    p.drawText(bubble, Qt::AlignCenter, annotationText());
  }
}

// Only x counts, so the space above and below a slot selects it too, while the y labels clear the
// selection.
void HappinessBarsWidget::selectAt(double x) {
  const auto i = slotAt(x);
  setSelected(i ? std::optional<QString>(bars_[size_t(*i)].label) : std::nullopt);
}

void HappinessBarsWidget::mouseMoveEvent(QMouseEvent* event) { selectAt(event->position().x()); }
void HappinessBarsWidget::mousePressEvent(QMouseEvent* event) { selectAt(event->position().x()); }
void HappinessBarsWidget::leaveEvent(QEvent*) { setSelected(std::nullopt); }

void HappinessBarsWidget::keyPressEvent(QKeyEvent* event) {
  if (bars_.empty() || (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int last = int(bars_.size()) - 1;
  const auto now = selectedIndex();
  // Without a selection Left starts at the last slot and Right at the first. At the ends the clamp
  // holds the selection: Left on slot 0 gives -1, then 0.
  int next = event->key() == Qt::Key_Left ? (now ? *now - 1 : last) : (now ? *now + 1 : 0);
  next = std::clamp(next, 0, last);
  setSelected(bars_[size_t(next)].label);
}

}  // namespace kibblet
