/*
 * Builds the widgets of the four diary pages once, in the constructors, and fills them later from
 * plain models. Each setModel writes new values into the widgets that already exist; the week page
 * alone also adds or deletes labels, as its number of lines varies. Rows whose value is optional
 * are hidden, and the text accessors in the header read that hidden state back. The month grid has
 * no child widget per day: painting, tooltips and hit testing share one slot geometry, so they
 * agree on where a day lies.
 */
#include "ui/DiaryPages.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/Symbols.h"
#include "ui/DiaryStyle.h"

namespace kibblet {

namespace {

// Passing the page to the layout's constructor installs it there, so callers only add widgets. The
// zero margins leave any outer padding to whatever holds the page.
QVBoxLayout* pageLayout(QWidget* page, int spacing) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

QLabel* wrapping(QWidget* parent, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setFont(font);
  return label;
}

// A small icon drawn from the symbol font.
class SymbolIcon final : public QWidget {
 public:
  SymbolIcon(const QString& symbol, QWidget* parent) : QWidget(parent), symbol_(symbol) {
    setFixedSize(16, 16);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The colour is taken from the palette at each paint rather than stored, so a repaint after a
    // palette change uses the new one. The size 16 matches the fixed widget size.
    platform::Symbols::shared().paint(p, rect(), symbol_, diaryStyle::secondary(palette()), 16);
  }

 private:
  QString symbol_;
};

}  // namespace

// Takes the label over by reparenting it to the row, so callers may create it without a parent.
// Hiding the returned row hides icon and text together.
QWidget* symbolRow(QWidget* parent, const QString& symbol, QLabel* text) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(new SymbolIcon(symbol, row));
  text->setParent(row);
  layout->addWidget(text, 1);
  return row;
}

// Today.

TodayPageWidget::TodayPageWidget(QWidget* parent) : QWidget(parent) {
  auto* page = pageLayout(this, 20);

  // Read out as one element, "72% Happy and full": the hearts beside it are only drawn.
  header_ = new SingleElementRow(this);
  auto* header = new QHBoxLayout(header_);
  header->setContentsMargins(0, 0, 0, 0);
  header->setSpacing(12);
  percent_ = new QLabel(header_);
  // A copy, so the hearts and mood below still start from the page's own font. The diaryStyle
  // helpers scale point sizes, and Qt reports -1 as the point size of a font set in pixels, so
  // this one must not be passed to them.
  QFont big = font();
  big.setPixelSize(44);
  big.setWeight(QFont::DemiBold);
  percent_->setFont(big);
  auto* words = new QVBoxLayout;
  words->setSpacing(2);
  hearts_ = new QLabel(header_);
  hearts_->setFont(diaryStyle::title2(font()));
  QPalette pink = hearts_->palette();
  pink.setColor(QPalette::WindowText, diaryStyle::pink());
  hearts_->setPalette(pink);
  mood_ = secondaryLabel(header_, font());
  words->addWidget(hearts_);
  words->addWidget(mood_);
  header->addWidget(percent_, 0, Qt::AlignBottom);
  header->addLayout(words);
  header->addStretch(1);
  page->addWidget(header_);

  needsBox_ = new DiaryBox({}, this);
  needsBox_->content()->setSpacing(10);
  // Rows are matched to the model's needs by position, so the order in the model is the order on
  // screen.
  for (int i = 0; i < 3; ++i) {
    needs_.push_back(new NeedRowWidget(needsBox_));
    needsBox_->content()->addWidget(needs_.back());
  }
  wish_ = secondaryLabel(needsBox_, diaryStyle::callout(font()));
  needsBox_->content()->addWidget(wish_);
  page->addWidget(needsBox_);

  todayBox_ = new DiaryBox({}, this);
  todayBox_->content()->setSpacing(10);
  diary_ = wrapping(todayBox_, font());
  care_ = new TallyGridWidget(todayBox_);
  streak_ = secondaryLabel(nullptr, font());
  streakRow_ = symbolRow(todayBox_, QStringLiteral("flame.fill"), streak_);
  todayBox_->content()->addWidget(diary_);
  todayBox_->content()->addWidget(care_);
  todayBox_->content()->addWidget(streakRow_);
  page->addWidget(todayBox_);

  auto* habitsBox = new DiaryBox(QStringLiteral("Your day"), this);
  habitsBox->content()->setSpacing(8);
  habits_ = new TallyGridWidget(habitsBox);
  note_ = secondaryLabel(habitsBox, diaryStyle::caption(font()));
  habitsBox->content()->addWidget(habits_);
  habitsBox->content()->addWidget(note_);
  page->addWidget(habitsBox);
  page->addStretch(1);
}

void TodayPageWidget::setModel(const TodayModel& m) {
  percent_->setText(m.percent);
  hearts_->setText(m.hearts);
  mood_->setText(m.moodLine);
  // The accessible name is a separate string, not derived from the labels, so it has to be rebuilt
  // whenever either text changes.
  header_->setAccessibleName(m.percent + u' ' + m.moodLine);
  needsBox_->setTitle(m.needsTitle);
  // Stops at the shorter of the two lists, so neither is indexed past its end.
  for (size_t i = 0; i < needs_.size() && i < m.needs.size(); ++i) needs_[i]->setModel(m.needs[i]);
  setOptionalText(wish_, m.wish);
  todayBox_->setTitle(m.todayTitle);
  diary_->setText(m.diaryLine);
  care_->setItems(m.care);
  streak_->setText(m.streak.value_or(QString()));
  // Hides the whole row, as an empty label would leave the flame icon standing alone.
  streakRow_->setHidden(!m.streak);
  habits_->setItems(m.habits);
  note_->setText(m.habitsNote);
}

// Week.

WeekPageWidget::WeekPageWidget(QWidget* parent) : QWidget(parent) {
  auto* page = pageLayout(this, 16);
  chart_ = new HappinessBarsWidget(this);
  summary_ = new SummaryBoxWidget(this);
  days_ = new DiaryBox(QStringLiteral("Day by day"), this);
  days_->content()->setSpacing(6);
  page->addWidget(chart_);
  page->addWidget(summary_);
  page->addWidget(days_);
  page->addStretch(1);
}

void WeekPageWidget::setModel(const WeekModel& m) {
  chart_->setBars(m.bars);
  summary_->setModel(m.summary);
  QStringList texts = m.dayLines;
  if (m.none) texts.append(*m.none);
  // Labels are reused, and surplus ones are removed or missing ones added at the end only, which
  // keeps lines_ in layout order. Going from 5 texts to 3 deletes two labels; going back creates
  // two. Deleting a label also takes it out of its parent and layout.
  while (int(lines_.size()) > texts.size()) {
    delete lines_.back();
    lines_.pop_back();
  }
  while (int(lines_.size()) < texts.size()) {
    lines_.push_back(wrapping(days_, font()));
    days_->content()->addWidget(lines_.back());
  }
  for (int i = 0; i < texts.size(); ++i) {
    QLabel* line = lines_[size_t(i)];
    line->setText(texts[i]);
    // Starts from the page's palette each time, so a reused label that was dimmed for the "none"
    // text returns to the normal colour when real lines arrive.
    QPalette pal = palette();
    if (m.none) pal.setColor(QPalette::WindowText, diaryStyle::secondary(pal));
    line->setPalette(pal);
  }
}

QStringList WeekPageWidget::dayTexts() const {
  QStringList out;
  for (const QLabel* line : lines_) out.append(line->text());
  return out;
}

// Month grid.

MonthGridWidget::MonthGridWidget(QWidget* parent) : QWidget(parent) {
  installDiaryAccessibility();
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setMouseTracking(true);
}

void MonthGridWidget::setModel(int leadingBlanks, std::vector<MonthCell> cells) {
  blanks_ = leadingBlanks;
  cells_ = std::move(cells);
  // A different number of rows changes the needed height, so the layout must ask again; update()
  // is still needed when the size stays the same but the cells differ.
  updateGeometry();
  update();
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
  }
}

int MonthGridWidget::headerHeight() const {
  return QFontMetrics(diaryStyle::caption(font())).height();
}

// The width is ignored because cells have a fixed height. Rows round up: 2 blanks and 31 days give
// (33 + 6) / 7 = 5 rows, so 5 × 48 = 240 pixels below the header. Each row counts one gap, the one
// above it, as slotRect places them.
int MonthGridWidget::heightForWidth(int) const {
  const int count = blanks_ + int(cells_.size());
  const int rows = (count + 6) / 7;
  return headerHeight() + rows * (kCellHeight + kSpacing);
}

// Slots count from 0 at the top left, blanks included. Both edges are rounded from the exact
// position, so errors don't add up across the row: at width 560 a column is 76.57 wide, column 1
// runs from 81 to 157, and column 6 ends exactly at 560.
QRect MonthGridWidget::slotRect(int slot) const {
  const double columnWidth = (width() - 6.0 * kSpacing) / 7.0;
  const int row = slot / 7, column = slot % 7;
  const int left = int(std::round(column * (columnWidth + kSpacing)));
  const int right = int(std::round(column * (columnWidth + kSpacing) + columnWidth));
  return QRect(left, headerHeight() + kSpacing + row * (kCellHeight + kSpacing), right - left,
               kCellHeight);
}

// With 2 blanks, day index 0 lands in slot 2, under "Wed", and index 5 starts the second row.
QRect MonthGridWidget::cellRect(int index) const { return slotRect(blanks_ + index); }

// Points in the header, the gaps or the blank slots belong to no day and give none.
std::optional<int> MonthGridWidget::cellAt(const QPoint& point) const {
  for (int i = 0; i < int(cells_.size()); ++i)
    if (cellRect(i).contains(point)) return i;
  return std::nullopt;
}

void MonthGridWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  const QFont caption = diaryStyle::caption(font());
  p.setFont(caption);
  p.setPen(diaryStyle::secondary(pal));
  static const char* const kHeaders[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  for (int c = 0; c < 7; ++c) {
    // Only the horizontal extent of the first row's slots is used, which keeps each weekday name
    // centred over its column.
    const QRect slot = slotRect(c);
    p.drawText(QRect(slot.left(), 0, slot.width(), headerHeight()), Qt::AlignCenter,
               QString::fromLatin1(kHeaders[c]));
  }
  for (int i = 0; i < int(cells_.size()); ++i) {
    const MonthCell& cell = cells_[size_t(i)];
    const QRect r = cellRect(i);
    p.setPen(Qt::NoPen);
    // Days without an average use the faded text colour instead of pink, so they can't be mistaken
    // for days with a low one.
    p.setBrush(cell.average ? diaryStyle::pink(cell.fillOpacity)
                            : diaryStyle::secondary(pal, cell.fillOpacity));
    p.drawRoundedRect(QRectF(r), 6, 6);
    // The pen was switched off so that the cell gets no outline; it must be set again or the
    // number would not be drawn.
    p.setPen(diaryStyle::text(pal));
    p.drawText(r.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop, QString::number(cell.day));
  }
}

bool MonthGridWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    // The days are not widgets, so the tooltip is looked up by position. Passing the cell's
    // rectangle lets Qt hide the tip once the mouse leaves that day.
    if (const auto i = cellAt(help->pos()))
      QToolTip::showText(help->globalPos(), cells_[size_t(*i)].tooltip, this, cellRect(*i));
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

// Month.

MonthPageWidget::MonthPageWidget(QWidget* parent) : QWidget(parent) {
  auto* page = pageLayout(this, 16);
  grid_ = new MonthGridWidget(this);
  best_ = secondaryLabel(nullptr, font());
  // The label was made without a parent; symbolRow gives it one.
  bestRow_ = symbolRow(this, QStringLiteral("star.fill"), best_);
  summary_ = new SummaryBoxWidget(this);
  page->addWidget(grid_);
  page->addWidget(bestRow_);
  page->addWidget(summary_);
  page->addStretch(1);
}

void MonthPageWidget::setModel(const MonthModel& m) {
  // The grid takes its cells by value, so it keeps its own copy and does not depend on the model's
  // lifetime.
  grid_->setModel(m.leadingBlanks, m.cells);
  best_->setText(m.bestDay.value_or(QString()));
  bestRow_->setHidden(!m.bestDay);
  summary_->setModel(m.summary);
}

// Year.

YearPageWidget::YearPageWidget(QWidget* parent) : QWidget(parent) {
  auto* page = pageLayout(this, 16);
  chart_ = new HappinessBarsWidget(this);
  summary_ = new SummaryBoxWidget(this);
  auto* story = new DiaryBox(QStringLiteral("All our days"), this);
  story->content()->setSpacing(6);
  together_ = wrapping(story, diaryStyle::headline(font()));
  totals_ = wrapping(story, font());
  happiest_ = secondaryLabel(story, font());
  story->content()->addWidget(together_);
  story->content()->addWidget(totals_);
  story->content()->addWidget(happiest_);
  page->addWidget(chart_);
  page->addWidget(summary_);
  page->addWidget(story);
  page->addStretch(1);
}

// The totals line is set unconditionally, while the lines around it are optional and go through
// setOptionalText.
void YearPageWidget::setModel(const YearModel& m) {
  chart_->setBars(m.bars);
  summary_->setModel(m.summary);
  setOptionalText(together_, m.together);
  totals_->setText(m.totals);
  setOptionalText(happiest_, m.happiest);
}

}  // namespace kibblet
