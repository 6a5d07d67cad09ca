/*
 * Lays out and paints the parts from which diary pages are put together. The tally grid draws its
 * items itself, and its size hints, item rectangles and painting share the same column and row
 * arithmetic. The box paints a rounded frame behind a child widget whose layout holds the content,
 * while the need row and the summary are assembled from child widgets. Models arrive with their
 * text ready, and the setters pass it on to labels, bars and grids.
 */
#include "ui/DiaryWidgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Symbols.h"
#include "ui/DiaryStyle.h"

namespace kibblet {

namespace {
constexpr int kIconSize = 18;
constexpr int kIconGap = 8;
}  // namespace

QLabel* secondaryLabel(QWidget* parent, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setFont(font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, diaryStyle::secondary(pal));
  label->setPalette(pal);
  return label;
}

// Only a missing value hides the label; a present but empty string leaves it visible and blank.
void setOptionalText(QLabel* label, const std::optional<QString>& text) {
  label->setText(text.value_or(QString()));
  label->setHidden(!text);
}

// Tally grid.

TallyGridWidget::TallyGridWidget(QWidget* parent) : QWidget(parent) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void TallyGridWidget::setItems(Tallies items) {
  // Equal items change nothing, so a rebuild with the same counts causes no new layout or repaint.
  if (items == items_) return;
  items_ = std::move(items);
  // The number of rows may have changed, so the parent layout has to ask for the height again;
  // update() covers the case where the size stays the same.
  updateGeometry();
  update();
}

int TallyGridWidget::columnsFor(int width) const {
  // One gap is added to the width because the last column has none after it. 544 pixels give 552 /
  // 138 = 4 columns, 543 give 3. The minimum of 1 keeps very narrow widths from dividing by zero
  // later.
  return std::max(1, (width + kColumnSpacing) / (kMinColumnWidth + kColumnSpacing));
}

int TallyGridWidget::rowHeight() const {
  const QFontMetrics value(diaryStyle::headline(font()));
  const QFontMetrics label(diaryStyle::caption(font()));
  return std::max(kIconSize, value.height() + label.height());
}

int TallyGridWidget::heightForWidth(int width) const {
  // Without this, no rows would give a height of minus one gap, -8.
  if (items_.empty()) return 0;
  const int columns = columnsFor(width);
  // Rounds up: 9 items in 4 columns give 12 / 4 = 3 rows, with 2 gaps between them.
  const int rows = (int(items_.size()) + columns - 1) / columns;
  return rows * rowHeight() + (rows - 1) * kRowSpacing;
}

QSize TallyGridWidget::sizeHint() const {
  // Room for four columns of the least width: 4 * 130 + 3 * 8 = 544 pixels.
  const int w = 4 * kMinColumnWidth + 3 * kColumnSpacing;
  return {w, heightForWidth(w)};
}

QSize TallyGridWidget::minimumSizeHint() const {
  return {kMinColumnWidth, heightForWidth(kMinColumnWidth)};
}

QRect TallyGridWidget::itemRect(int index) const {
  const int columns = columnsFor(width());
  // Columns share the width left after the gaps, and pixels that do not divide evenly stay empty
  // at the right: 546 wide gives 4 columns of 130 and 2 spare. Items fill row by row, so index 5
  // is row 1, column 1.
  const int columnWidth = (width() - (columns - 1) * kColumnSpacing) / columns;
  const int row = index / columns, column = index % columns;
  return QRect(column * (columnWidth + kColumnSpacing), row * (rowHeight() + kRowSpacing),
               columnWidth, rowHeight());
}

void TallyGridWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QPalette& pal = palette();
  const QFont valueFont = diaryStyle::headline(font());
  const QFont labelFont = diaryStyle::caption(font());
  const QFontMetrics valueMetrics(valueFont);
  for (int i = 0; i < int(items_.size()); ++i) {
    const TallyItem& item = items_[size_t(i)];
    const QRect r = itemRect(i);
    const QRect icon(r.left(), r.top() + (r.height() - kIconSize) / 2, kIconSize, kIconSize);
    platform::Symbols::shared().paint(p, icon, item.symbol, diaryStyle::secondary(pal), kIconSize);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 before the gap.
    const int textLeft = icon.right() + 1 + kIconGap;
    const QRect value(textLeft, r.top(), r.right() - textLeft, valueMetrics.height());
    p.setFont(valueFont);
    p.setPen(diaryStyle::text(pal));
    p.drawText(value, Qt::AlignLeft | Qt::AlignVCenter, item.value);
    p.setFont(labelFont);
    p.setPen(diaryStyle::secondary(pal));
    // The label starts on the pixel below the value and takes exactly the rest of the row, as
    // bottom() is inclusive too.
    p.drawText(QRect(textLeft, value.bottom() + 1, value.width(), r.bottom() - value.bottom()),
               Qt::AlignLeft | Qt::AlignTop, item.label);
  }
}

// Group box.

DiaryBox::DiaryBox(const QString& title, QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(6);
  title_ = new QLabel(title, this);
  title_->setFont(diaryStyle::headline(font()));
  title_->setHidden(title.isEmpty());
  outer->addWidget(title_);
  // Has no painting of its own; paintEvent() draws the box at this widget's geometry, which leaves
  // the title outside the outline.
  frame_ = new QWidget(this);
  content_ = new QVBoxLayout(frame_);
  content_->setContentsMargins(14, 12, 14, 12);  // the box's own inset plus 6 of padding
  outer->addWidget(frame_);
}

void DiaryBox::setTitle(const QString& title) {
  title_->setText(title);
  title_->setHidden(title.isEmpty());
}

QString DiaryBox::title() const { return title_->text(); }

void DiaryBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset centres the 1-pixel pen on pixel centres, keeping the outline crisp and
  // inside the frame.
  const QRectF box = QRectF(frame_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(diaryStyle::secondary(palette(), 0.14), 1));
  p.setBrush(diaryStyle::boxFill(palette()));
  p.drawRoundedRect(box, 8, 8);
}

// Need row.

NeedRowWidget::NeedRowWidget(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  title_ = new QLabel(this);
  // Fixed widths here and on the percentage make the bars of stacked rows line up at both ends.
  title_->setFixedWidth(60);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 1000);
  bar_->setTextVisible(false);
  bar_->setFixedHeight(6);
  QColor track = diaryStyle::secondary(palette(), 0.18);
  bar_->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 3px; "
                                     "background: %1; } QProgressBar::chunk { border-radius: 3px; "
                                     "background: %2; }")
                          .arg(track.name(QColor::HexArgb), diaryStyle::pink().name()));
  percent_ = secondaryLabel(this, font());
  percent_->setWordWrap(false);
  percent_->setFixedWidth(44);
  percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(title_);
  row->addWidget(bar_, 1);
  row->addWidget(percent_);
}

void NeedRowWidget::setModel(const NeedRowModel& model) {
  title_->setText(model.title);
  // The bar counts in thousandths: 0.634 becomes 634. Values outside 0 to 1 are clamped for the
  // bar only; the percentage text is shown as the model gives it.
  bar_->setValue(int(std::lround(std::clamp(model.value, 0.0, 1.0) * 1000)));
  percent_->setText(model.percent);
  setAccessibleName(model.title + u' ' + model.percent);
}

// Summary box.

SummaryBoxWidget::SummaryBoxWidget(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* box = new DiaryBox({}, this);
  outer->addWidget(box);
  box->content()->setSpacing(10);
  happy_ = new QLabel(box);
  happy_->setFont(diaryStyle::headline(font()));
  care_ = new TallyGridWidget(box);
  auto* divider = new QFrame(box);
  divider->setFrameShape(QFrame::HLine);
  divider->setFixedHeight(1);
  divider->setStyleSheet(QStringLiteral("background: %1; border: none;")
                             .arg(diaryStyle::secondary(palette(), 0.2).name(QColor::HexArgb)));
  habits_ = new TallyGridWidget(box);
  box->content()->addWidget(happy_);
  box->content()->addWidget(care_);
  box->content()->addWidget(divider);
  box->content()->addWidget(habits_);
}

void SummaryBoxWidget::setModel(const SummaryModel& model) {
  // The average line disappears when the model has none, while both grids and the divider stay.
  setOptionalText(happy_, model.happyLine);
  care_->setItems(model.care);
  habits_->setItems(model.habits);
}

}  // namespace kibblet
