/*
 * Shows one of four diary pages below a header that picks the period and steps through time.
 * Clicks change only period_ and offset_ and then call refresh(), which runs build() inside
 * platform::track. build() turns what the stores hold into a model for the chosen page, then sets
 * the title and the arrows to match. A change in what was read posts one refresh() through the
 * scheduler, and that starts the next round of tracking. The four pages are made once in the
 * constructor, so switching period hides one and shows another.
 */
#include "ui/DiaryView.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include "core/PetDay.h"
#include "platform/Symbols.h"
#include "ui/DiaryStyle.h"

namespace kibblet {

namespace {

// Draws the symbol at 1x and 2x for sharpness on both kinds of screen, and in a fainter colour for
// the disabled state, which Later shows at offset 0. The colours are fixed from the palette at the
// time of the call.
QIcon symbolIcon(const QString& symbol, const QPalette& palette) {
  QIcon icon;
  const platform::Symbols& symbols = platform::Symbols::shared();
  for (double scale : {1.0, 2.0}) {
    icon.addPixmap(QPixmap::fromImage(symbols.image(symbol, diaryStyle::text(palette), 18, scale)),
                   QIcon::Normal);
    icon.addPixmap(
        QPixmap::fromImage(symbols.image(symbol, diaryStyle::secondary(palette, 0.3), 18, scale)),
        QIcon::Disabled);
  }
  return icon;
}

QToolButton* chevron(QWidget* parent, const char* symbol, const char* help) {
  auto* button = new QToolButton(parent);
  button->setIcon(symbolIcon(QString::fromLatin1(symbol), parent->palette()));
  button->setIconSize(QSize(18, 18));
  button->setToolTip(QString::fromLatin1(help));
  button->setAccessibleName(QString::fromLatin1(help));
  button->setAutoRaise(true);
  return button;
}

// The picker's look: joined segments, the chosen one filled.
QString segmentStyle(const QPalette& p) {
  // %1 is the border, %2 the resting fill and %3 the chosen fill, used twice. HexArgb keeps the
  // alpha of these colours, which a plain name() would drop. Middle and last segments have no left
  // border, so neighbours share one line instead of drawing two.
  return QStringLiteral(
             "QToolButton { border: 1px solid %1; padding: 3px 14px; background: %2; }"
             "QToolButton:checked { background: %3; color: white; border-color: %3; }"
             "QToolButton#first { border-top-left-radius: 6px; border-bottom-left-radius: 6px; }"
             "QToolButton#middle, QToolButton#last { border-left: none; }"
             "QToolButton#last { border-top-right-radius: 6px; border-bottom-right-radius: 6px; }")
      .arg(diaryStyle::secondary(p, 0.3).name(QColor::HexArgb),
           diaryStyle::boxFill(p).name(QColor::HexArgb),
           diaryStyle::pink(0.9).name(QColor::HexArgb));
}

}  // namespace

DiaryView::DiaryView(PetDiary& diary, PetStatsStore& stats, SettingsStore& settings,
                     const platform::WallClock& clock, platform::Scheduler& scheduler,
                     QWidget* parent)
    : QWidget(parent),
      diary_(diary),
      stats_(stats),
      settings_(settings),
      clock_(clock),
      scheduler_(scheduler),
      alive_(std::make_shared<DiaryView*>(this)) {
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(20, 20, 20, 20);
  root->setSpacing(16);

  auto* header = new QHBoxLayout;
  auto* picker = new QWidget(this);
  picker->setAccessibleName(QStringLiteral("Period"));
  picker->setMaximumWidth(320);
  picker->setStyleSheet(segmentStyle(palette()));
  auto* segments = new QHBoxLayout(picker);
  segments->setContentsMargins(0, 0, 0, 0);
  segments->setSpacing(0);
  periods_ = new QButtonGroup(this);
  periods_->setExclusive(true);
  const auto& all = allDiaryPeriods();
  for (size_t i = 0; i < all.size(); ++i) {
    auto* segment = new QToolButton(picker);
    segment->setText(toString(all[i]));
    segment->setCheckable(true);
    segment->setChecked(all[i] == period_);
    segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The style sheet selects on these names to round only the outer corners of the row.
    segment->setObjectName(i == 0                ? QStringLiteral("first")
                           : i + 1 == all.size() ? QStringLiteral("last")
                                                 : QStringLiteral("middle"));
    // The button's id is the enum value, so a click casts straight back to a DiaryPeriod and
    // periodButton() can look a button up by period.
    periods_->addButton(segment, int(all[i]));
    segments->addWidget(segment);
  }
  // idClicked comes from user clicks and not from setChecked(), so the setChecked() in setPeriod()
  // does not call back into here.
  connect(periods_, &QButtonGroup::idClicked, this, [this](int id) { setPeriod(DiaryPeriod(id)); });
  header->addWidget(picker, 1);
  header->addStretch(1);
  earlier_ = chevron(this, "chevron.left", "Earlier");
  title_ = new QLabel(this);
  title_->setFont(diaryStyle::headline(font()));
  title_->setMinimumWidth(150);
  title_->setAlignment(Qt::AlignCenter);
  later_ = chevron(this, "chevron.right", "Later");
  connect(earlier_, &QToolButton::clicked, this, [this] { earlier(); });
  connect(later_, &QToolButton::clicked, this, [this] { later(); });
  header->addWidget(earlier_);
  header->addWidget(title_);
  header->addWidget(later_);
  root->addLayout(header);

  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // One page shows at a time; the hidden ones take no room, so the scroll area is as tall as
  // the page shown.
  pages_ = new QWidget;
  auto* stack = new QVBoxLayout(pages_);
  stack->setContentsMargins(0, 0, 0, 0);
  today_ = new TodayPageWidget(pages_);
  week_ = new WeekPageWidget(pages_);
  month_ = new MonthPageWidget(pages_);
  year_ = new YearPageWidget(pages_);
  for (QWidget* page : {static_cast<QWidget*>(today_), static_cast<QWidget*>(week_),
                        static_cast<QWidget*>(month_), static_cast<QWidget*>(year_)}) {
    // All pages start hidden; showPage() reveals the first one during the refresh() below.
    page->hide();
    stack->addWidget(page);
  }
  // pages_ was made without a parent; the scroll area takes ownership of it here.
  scroll_->setWidget(pages_);
  root->addWidget(scroll_, 1);

  // Comes last because build() uses the pages, the title and both arrows.
  refresh();
}

DiaryView::~DiaryView() { watch_.cancel(); }

QAbstractButton& DiaryView::periodButton(DiaryPeriod period) const {
  return *periods_->button(int(period));
}

// The button is checked even if the period is unchanged, so calls from code keep the picker right
// too. Choosing the shown period again keeps the offset: three weeks back stays three weeks back.
void DiaryView::setPeriod(DiaryPeriod period) {
  periods_->button(int(period))->setChecked(true);
  if (period == period_) return;
  period_ = period;
  offset_ = 0;
  refresh();
}

void DiaryView::earlier() {
  ++offset_;
  refresh();
}

void DiaryView::later() {
  if (offset_ == 0) return;
  --offset_;
  refresh();
}

QString DiaryView::todayKey() const { return petDayKey(clock_.now(), clock_.zone()); }

void DiaryView::refresh() {
  // Drops the previous round first, so one watch at most is live however refresh() was reached.
  watch_.cancel();
  std::weak_ptr<DiaryView*> weak = alive_;
  watch_ = platform::track([this] { build(); },
                           [this, weak] {
                             // The weak handle is tested first because refreshPosted_ is read
                             // through this, which must not be touched once the view is gone. The
                             // flag folds a burst of changes into one posted refresh.
                             if (weak.expired() || refreshPosted_) return;
                             // Cleared in the posted task just before it refreshes, so a change
                             // that arrives during that rebuild can post another.
                             refreshPosted_ = true;
                             scheduler_.post([weak] {
                               if (const auto view = weak.lock()) {
                                 (*view)->refreshPosted_ = false;
                                 (*view)->refresh();
                               }
                             });
                           });
}

void DiaryView::build() {
  // Taken once, so the page and its title agree even if the pet day turns over during the build.
  const QString today = todayKey();
  // The page and the title both read the stores, so a change of any of them rebuilds.
  const QString petName = diaryPetName(settings_.squad(), settings_.petNames());
  (void)diary_.days();
  (void)stats_.stats();
  switch (period_) {
    case DiaryPeriod::today:
      today_->setModel(TodayModel::of(diary_.dayRecord(today), stats_.stats().decayed(clock_.now()),
                                      diary_.streak(today), petName));
      showPage(today_);
      break;
    case DiaryPeriod::week:
      week_->setModel(WeekModel::of(diaryRange::weekDays(today, offset_), diary_));
      showPage(week_);
      break;
    case DiaryPeriod::month:
      month_->setModel(MonthModel::of(diaryRange::monthDays(today, offset_), diary_));
      showPage(month_);
      break;
    case DiaryPeriod::year:
      year_->setModel(YearModel::of(diaryRange::yearMonths(today, offset_), diary_,
                                    settings_.adoptedDay(), today));
      showPage(year_);
      break;
  }
  title_->setText(diaryRange::periodTitle(period_, offset_, today));
  updateHeader();
}

void DiaryView::showPage(QWidget* page) {
  // A live rebuild usually lands on the page already shown, and leaving early spares it a hide and
  // show. current_ is null until the first build.
  if (page == current_) return;
  if (current_) current_->hide();
  current_ = page;
  current_->show();
}

void DiaryView::updateHeader() {
  // Today has no earlier or later page, so the arrows and the title are hidden together.
  const bool navigation = period_ != DiaryPeriod::today;
  earlier_->setHidden(!navigation);
  title_->setHidden(!navigation);
  later_->setHidden(!navigation);
  // Matches the guard in later(): at offset 0 the button is disabled, at 1 it leads back to the
  // current period.
  later_->setEnabled(offset_ > 0);
}

}  // namespace kibblet
